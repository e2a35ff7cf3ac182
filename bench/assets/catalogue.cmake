kalidora_add_bench(catalogue SOURCES ${CMAKE_CURRENT_LIST_DIR}/catalogue_bench.cpp DEPENDS kalidora_assets Qt6::Gui)
