kalidora_add_test(buildings SOURCES ${CMAKE_CURRENT_LIST_DIR}/buildings_test.cpp DEPENDS kalidora_assets)
