kalidora_add_bench(zip SOURCES ${CMAKE_CURRENT_LIST_DIR}/zip_bench.cpp DEPENDS kalidora_export)
