kalidora_add_bench(renderer SOURCES ${CMAKE_CURRENT_LIST_DIR}/renderer_bench.cpp DEPENDS kalidora_export)
