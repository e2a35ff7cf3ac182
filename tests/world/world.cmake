kalidora_add_test(worldfile SOURCES ${CMAKE_CURRENT_LIST_DIR}/worldfile_test.cpp DEPENDS kalidora_world)
kalidora_add_test(projectstore QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/projectstore_test.cpp DEPENDS kalidora_world)
kalidora_add_test(worldcommands SOURCES ${CMAKE_CURRENT_LIST_DIR}/worldcommands_test.cpp DEPENDS kalidora_world)
kalidora_add_test(newscene SOURCES ${CMAKE_CURRENT_LIST_DIR}/newscene_test.cpp DEPENDS kalidora_world)
