kalidora_add_test(mapdocument SOURCES ${CMAKE_CURRENT_LIST_DIR}/mapdocument_test.cpp DEPENDS kalidora_document)
kalidora_add_test(mapfile SOURCES ${CMAKE_CURRENT_LIST_DIR}/mapfile_test.cpp DEPENDS kalidora_document)
