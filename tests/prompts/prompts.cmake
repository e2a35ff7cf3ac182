# The art prompt composer: schemas, prompts, the guide picture and its sidecar, and the command.
kalidora_add_test(artprompts SOURCES ${CMAKE_CURRENT_LIST_DIR}/artprompt_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/artschema_test.cpp DEPENDS kalidora_prompts)
kalidora_add_test(artguide QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/artguide_test.cpp DEPENDS kalidora_prompts)
kalidora_add_test(artcli QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/artcli_test.cpp DEPENDS kalidora_prompts TIMEOUT 120)
target_compile_definitions(test_artcli PRIVATE KALIDORA_MAPS_BINARY="$<TARGET_FILE:kalidora-maps>")
add_dependencies(test_artcli kalidora-maps)
