kalidora_add_test(platformlevel SOURCES ${CMAKE_CURRENT_LIST_DIR}/platformlevel_test.cpp DEPENDS kalidora_scenes)
