kalidora_add_bench(scenes SOURCES ${CMAKE_CURRENT_LIST_DIR}/scenes_bench.cpp DEPENDS kalidora_scenes)
