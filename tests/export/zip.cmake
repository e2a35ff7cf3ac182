# The canonical ZIP writer and reader, and its command-line check.
kalidora_add_test(zip QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/zip_test.cpp DEPENDS kalidora_export)
kalidora_add_test(zipcheck QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/zipcheck_test.cpp DEPENDS kalidora_export TIMEOUT 120)
target_compile_definitions(test_zipcheck PRIVATE KALIDORA_MAPS_BINARY="$<TARGET_FILE:kalidora-maps>")
add_dependencies(test_zipcheck kalidora-maps)
