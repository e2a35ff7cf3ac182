kalidora_add_bench(sceneart SOURCES ${CMAKE_CURRENT_LIST_DIR}/platformpainter_bench.cpp DEPENDS kalidora_sceneart)
