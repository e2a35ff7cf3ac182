kalidora_add_test(seededrandom SOURCES ${CMAKE_CURRENT_LIST_DIR}/seededrandom_test.cpp DEPENDS kalidora_generate)
