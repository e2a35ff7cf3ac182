kalidora_add_bench(pngencode SOURCES ${CMAKE_CURRENT_LIST_DIR}/pngencode_bench.cpp DEPENDS kalidora_render)
