# Towns, campaigns, adventures and hybrid worlds, with the generator tests' table of pack images.
kalidora_add_test(campaign QT
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/campaign_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/campaignvalidation_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/adventureworld_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/hybridworld_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/campaignplayer_test.cpp
    ${KALIDORA_ROOT}/tests/generate/testassets.cpp ${KALIDORA_ROOT}/tests/generate/testassets.h
  DEPENDS kalidora_scenes)
target_include_directories(test_campaign PRIVATE ${KALIDORA_ROOT}/tests/generate)
