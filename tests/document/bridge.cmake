kalidora_add_test(bridge QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/bridge_test.cpp DEPENDS kalidora_document)
