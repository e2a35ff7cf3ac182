kalidora_add_test(buildings SOURCES ${CMAKE_CURRENT_LIST_DIR}/buildings_test.cpp DEPENDS kalidora_assets)
kalidora_add_test(buildingthumbnails QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/buildingthumbnails_test.cpp DEPENDS kalidora_assets)
