# The build's translation check: a complete table passes; unfinished, missing and mismatched
# entries are each reported.
set(i18n_data ${KALIDORA_ROOT}/tests/data/shell/i18n)
add_test(NAME i18ncheck_complete COMMAND kalidora-i18ncheck ${i18n_data}/extracted.ts ${i18n_data}/complete.ts)
add_test(NAME i18ncheck_gaps COMMAND kalidora-i18ncheck ${i18n_data}/extracted.ts ${i18n_data}/complete.ts
  ${i18n_data}/gaps.ts)
set_tests_properties(i18ncheck_gaps PROPERTIES WILL_FAIL TRUE)
add_test(NAME i18ncheck_gaps_listed COMMAND kalidora-i18ncheck ${i18n_data}/extracted.ts ${i18n_data}/gaps.ts)
set_tests_properties(i18ncheck_gaps_listed PROPERTIES PASS_REGULAR_EXPRESSION
  "no translation for \"Hola\".*no translation for \"Uno\".*placeholders differ for \"Adiós {name}\".*3 problem")
# The two real tables hold the same keys, so French never falls back to Spanish for a key English has.
add_test(NAME i18n_tables_agree_en_fr COMMAND kalidora-i18ncheck ${KALIDORA_ROOT}/resources/i18n/kalidora_en.ts
  ${KALIDORA_ROOT}/resources/i18n/kalidora_fr.ts)
add_test(NAME i18n_tables_agree_fr_en COMMAND kalidora-i18ncheck ${KALIDORA_ROOT}/resources/i18n/kalidora_fr.ts
  ${KALIDORA_ROOT}/resources/i18n/kalidora_en.ts)
