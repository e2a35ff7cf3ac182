kalidora_add_bench(frame SOURCES ${CMAKE_CURRENT_LIST_DIR}/frame_bench.cpp DEPENDS kalidora_shell)
