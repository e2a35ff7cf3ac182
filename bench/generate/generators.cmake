# Each theme and dungeon style at 1920 x 1280 and 4096 x 4096 (density 1.4, 6 buildings), timed
# against one paintEllipse pass over the whole map's masks ("passes" = generation / that pass).
kalidora_add_bench(generators
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/generators_bench.cpp
    ${KALIDORA_ROOT}/tests/generate/testassets.cpp ${KALIDORA_ROOT}/tests/generate/testassets.h
  DEPENDS kalidora_generate)
target_include_directories(bench_generators PRIVATE ${KALIDORA_ROOT}/tests/generate)
