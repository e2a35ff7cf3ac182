kalidora_add_test(maprenderer GUI SOURCES ${CMAKE_CURRENT_LIST_DIR}/maprenderer_test.cpp DEPENDS kalidora_render)
