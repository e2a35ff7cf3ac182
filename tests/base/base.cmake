kalidora_add_test(base SOURCES ${CMAKE_CURRENT_LIST_DIR}/numeric_test.cpp ${CMAKE_CURRENT_LIST_DIR}/base64_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/commandoptions_test.cpp ${CMAKE_CURRENT_LIST_DIR}/seededrandom_test.cpp DEPENDS kalidora_base)
