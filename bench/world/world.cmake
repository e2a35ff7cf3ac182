kalidora_add_bench(world SOURCES ${CMAKE_CURRENT_LIST_DIR}/world_bench.cpp DEPENDS kalidora_world)
