kalidora_add_test(catalogue QT
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/imagehelpers_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/assetpreparation_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/assetcatalog_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sceneartstore_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/assetscommand_test.cpp
  DEPENDS kalidora_assets)
