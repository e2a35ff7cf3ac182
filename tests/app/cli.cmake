kalidora_add_test(cli SOURCES ${CMAKE_CURRENT_LIST_DIR}/cli_test.cpp DEPENDS kalidora_document Qt6::Core Qt6::Gui TIMEOUT 120)
target_compile_definitions(test_cli PRIVATE KALIDORA_MAPS_BINARY="$<TARGET_FILE:kalidora-maps>")
add_dependencies(test_cli kalidora-maps)
kalidora_add_test(hostwindow GUI SOURCES ${CMAKE_CURRENT_LIST_DIR}/hostwindow_test.cpp DEPENDS kalidora_hostwindow Qt6::Test)
