# cmake -DLUPDATE=… -DCHECKER=… -DSOURCES=src -DEXTRACTED=….ts -DTABLES="a.ts;b.ts" -DSTAMP=… -P i18ncheck.cmake
# Extracts the marked keys with lupdate (ktr as a tr alias) and checks them against the tables.
# lupdate's notes about free functions having no Q_OBJECT context are expected and not shown:
# the tables use one context for all keys.
file(REMOVE ${EXTRACTED} ${STAMP})
execute_process(
  COMMAND ${LUPDATE} -silent -no-obsolete -locations none -tr-function-alias tr+=ktr -extensions cpp,h
    ${SOURCES} -ts ${EXTRACTED}
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
string(REGEX REPLACE "[^\n]*lacks Q_OBJECT macro\n?" "" out "${out}")
if(out)
  message("${out}")
endif()
if(NOT status EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${status})")
endif()
execute_process(COMMAND ${CHECKER} ${EXTRACTED} ${TABLES} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "Interface texts without an English or French translation (see above)")
endif()
file(TOUCH ${STAMP})
