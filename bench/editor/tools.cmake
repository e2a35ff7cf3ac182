kalidora_add_bench(tools SOURCES ${CMAKE_CURRENT_LIST_DIR}/tools_bench.cpp DEPENDS kalidora_editor)
