kalidora_add_test(platformlevel SOURCES ${CMAKE_CURRENT_LIST_DIR}/platformlevel_test.cpp DEPENDS kalidora_scenes)
kalidora_add_test(platformediting QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/platformediting_test.cpp DEPENDS kalidora_scenes)
