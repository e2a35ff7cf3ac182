# A campaign of 6 zones × 6 buildings at 4096 × 4096 against one themed map of that size.
kalidora_add_bench(campaign
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/campaign_bench.cpp
    ${KALIDORA_ROOT}/tests/generate/testassets.cpp ${KALIDORA_ROOT}/tests/generate/testassets.h
  DEPENDS kalidora_scenes)
target_include_directories(bench_campaign PRIVATE ${KALIDORA_ROOT}/tests/generate)
