# The map building operations, the themed maps and the dungeons and caves. The full grid of
# requests (20 seeds per combination) runs only with KALIDORA_GENERATE_FULL_GRID=1.
kalidora_add_test(generators QT TIMEOUT 900
  SOURCES ${CMAKE_CURRENT_LIST_DIR}/testassets.cpp ${CMAKE_CURRENT_LIST_DIR}/testassets.h
    ${CMAKE_CURRENT_LIST_DIR}/mapchecks.cpp ${CMAKE_CURRENT_LIST_DIR}/mapchecks.h
    ${CMAKE_CURRENT_LIST_DIR}/stablemath_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/mapbuilding_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/themedmap_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/dungeonmap_test.cpp
  DEPENDS kalidora_generate)
