kalidora_add_test(platformpainter QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/platformpainter_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sceneartfixtures.h DEPENDS kalidora_sceneart)
kalidora_add_test(rendercommand QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/rendercommand_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sceneartfixtures.h DEPENDS kalidora_sceneart TIMEOUT 300)
target_compile_definitions(test_rendercommand PRIVATE KALIDORA_MAPS_BINARY="$<TARGET_FILE:kalidora-maps>")
add_dependencies(test_rendercommand kalidora-maps)
kalidora_add_test(rendercommand_map GUI SOURCES ${CMAKE_CURRENT_LIST_DIR}/rendercommand_map_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/sceneartfixtures.h DEPENDS kalidora_world TIMEOUT 300)
target_compile_definitions(test_rendercommand_map PRIVATE KALIDORA_MAPS_BINARY="$<TARGET_FILE:kalidora-maps>")
add_dependencies(test_rendercommand_map kalidora-maps)
