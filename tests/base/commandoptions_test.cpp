/*
 * Checks how command words are sorted into options, values and positional words under a table of
 * rules, and how values then become numbers. Parsing comes first and settles only the form; a
 * value's content is judged later, when a number is asked for. Messages are compared word for
 * word.
 */
#include "base/commandoptions.h"

#include <gtest/gtest.h>

#include <sstream>

namespace kalidora {
namespace {

const OptionRules kRules{.valued = {"--output", "--width"},
                         .flags = {"--layers"},
                         .aliases = {{"-o", "--output"}},
                         .maxPositional = 1};

TEST(CommandOptions, ReadsEveryFormAndRefusesWhatItDoesNotKnow) {
    struct Case {
        std::vector<std::string> args;
        std::string error; // empty: accepted
    };
    // Errors quote the word as typed: "-o" is not replaced by its long name, and a flag given a
    // value is reported as unknown. The last case exceeds the single positional word allowed by
    // kRules.
    const std::vector<Case> cases = {
        {{"map.kmap", "-o", "out.png", "--layers"}, ""},
        {{"--output=out.png", "map.kmap"}, ""},
        {{"-o"}, "Falta el valor de -o"},
        {{"--widht", "3"}, "Opción desconocida: --widht"},
        {{"--layers=yes"}, "Opción desconocida: --layers=yes"},
        {{"a.kmap", "b.kmap"}, "Sobra un argumento: b.kmap"},
    };
    for (const Case& c : cases) {
        CommandOptions o;
        std::string error;
        EXPECT_EQ(o.parse(c.args, kRules, &error), c.error.empty()) << c.args.front();
        EXPECT_EQ(error, c.error);
    }
}

TEST(CommandOptions, ValuesAliasesAndNumbers) {
    CommandOptions o;
    std::string error;
    // A value may look like an option or a negative number; a bare "-5" is a positional word.
    ASSERT_TRUE(o.parse({"-o", "first.png", "--width", "-12", "--output", "--odd", "-5"}, kRules, &error))
        << error;
    EXPECT_EQ(o.value("--output"), "--odd"); // the last one counts
    EXPECT_EQ(o.positional(), std::vector<std::string>{"-5"});
    EXPECT_FALSE(o.has("--layers"));
    EXPECT_EQ(o.value("--missing", "fallback"), "fallback");

    double width = 7;
    EXPECT_TRUE(o.number("--width", &width, &error));
    EXPECT_EQ(width, -12);
    double untouched = 3;
    // An absent option counts as success and leaves the target alone, so callers can put the
    // default in the variable beforehand.
    EXPECT_TRUE(o.number("--height", &untouched, &error));
    EXPECT_EQ(untouched, 3);

    CommandOptions bad;
    // parse accepts "12px" because it does not look into values; number refuses it.
    ASSERT_TRUE(bad.parse({"--width", "12px"}, kRules, &error));
    EXPECT_FALSE(bad.number("--width", &width, &error));
    EXPECT_EQ(error, "El valor de --width no es un número: 12px");
}

TEST(CommandOptions, NumberTexts) {
    EXPECT_EQ(parseNumberText(" 1200 "), 1200);
    EXPECT_EQ(parseNumberText("+0.85"), 0.85);
    EXPECT_EQ(parseNumberText("1e3"), 1000);
    // The whole text must be a finite decimal number: "1e999" overflows, "12px" has a tail, and
    // "0x10" is refused here.
    for (const char* text : {"", "  ", "nan", "inf", "1e999", "0x10", "12px", "++1"})
        EXPECT_FALSE(parseNumberText(text)) << text;
}

TEST(CommandOptions, UsageFailureShowsTheForm) {
    std::ostringstream err;
    // The result, 2, is meant to serve as the exit code.
    EXPECT_EQ(usageFailure("Falta el archivo", "sample -o ARCHIVO", err), 2);
    EXPECT_EQ(err.str(), "Falta el archivo\nUso: kalidora-maps sample -o ARCHIVO\n");
}

} // namespace
} // namespace kalidora
