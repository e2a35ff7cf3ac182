kalidora_add_bench(boardpainters SOURCES ${CMAKE_CURRENT_LIST_DIR}/boardpainters_bench.cpp DEPENDS kalidora_sceneart)
