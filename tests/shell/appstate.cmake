kalidora_add_test(localisation QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/localisation_test.cpp DEPENDS kalidora_appstate)
# A French table with gaps, to see keys only the English table has fall back to Spanish.
qt_add_lrelease(test_localisation TS_FILES ${KALIDORA_ROOT}/tests/data/shell/i18n/partial_fr.ts
  QM_FILES_OUTPUT_VARIABLE partial_fr_qm NO_GLOBAL_TARGET)
target_compile_definitions(test_localisation PRIVATE KALIDORA_PARTIAL_FR_QM="${partial_fr_qm}")
kalidora_add_test(appstore QT SOURCES ${CMAKE_CURRENT_LIST_DIR}/appstore_test.cpp DEPENDS kalidora_appstate)
