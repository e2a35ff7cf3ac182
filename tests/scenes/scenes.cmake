kalidora_add_test(platformlevel SOURCES ${CMAKE_CURRENT_LIST_DIR}/platformlevel_test.cpp DEPENDS kalidora_scenes)
kalidora_add_test(platformediting QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/platformediting_test.cpp DEPENDS kalidora_scenes)
kalidora_add_test(trackscene SOURCES ${CMAKE_CURRENT_LIST_DIR}/trackscene_test.cpp DEPENDS kalidora_scenes)
kalidora_add_test(boardediting QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/boardediting_test.cpp DEPENDS kalidora_scenes)
