kalidora_add_test(boardpainter QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/boardpainter_test.cpp DEPENDS kalidora_sceneart)
