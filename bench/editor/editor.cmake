kalidora_add_bench(editor SOURCES ${CMAKE_CURRENT_LIST_DIR}/editor_bench.cpp DEPENDS kalidora_editor)
