kalidora_add_bench(brush SOURCES ${CMAKE_CURRENT_LIST_DIR}/brush_bench.cpp DEPENDS kalidora_document)
