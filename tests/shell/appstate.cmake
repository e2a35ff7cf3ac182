kalidora_add_test(localisation QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/localisation_test.cpp DEPENDS kalidora_appstate)
kalidora_add_test(appstore QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/appstore_test.cpp DEPENDS kalidora_appstate)
