kalidora_add_test(buildings SOURCES ${CMAKE_CURRENT_LIST_DIR}/buildings_test.cpp DEPENDS kalidora_assets)
kalidora_add_test(buildingthumbnails QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/buildingthumbnails_test.cpp DEPENDS kalidora_assets)
# Over the real packs; needs the catalogue's implementation, which lands on its own branch.
if(EXISTS ${KALIDORA_ROOT}/src/assets/assetcatalog.cpp)
  kalidora_add_test(buildingassets QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/buildingassets_test.cpp DEPENDS kalidora_assets)
endif()
