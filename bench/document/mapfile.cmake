kalidora_add_bench(mapfile SOURCES ${CMAKE_CURRENT_LIST_DIR}/mapfile_bench.cpp DEPENDS kalidora_document)
