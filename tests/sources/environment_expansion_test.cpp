/*
 * Tests expand_environment_variables against a table of inputs. Each input is checked against a
 * fixed result and against wxExpandEnvVars, and unclosed brackets must reach no log. A long text
 * must expand in full, and values must decode in the user's locale. The fixture sets VYX_SET to
 * "value", sets VYX_EMPTY to an empty string and removes VYX_UNSET before each test.
 */
#include "environment_expansion.h"

#include "log_capture.h"
#include "scoped_environment.h"

#include <gtest/gtest.h>

#include <wx/config.h>

#include <cstdlib>
#include <string>

namespace {

// VYX_UNSET is removed in SetUp as well, so a value inherited from the shell cannot change the
// unset cases.
class environment_expansion_test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setenv("VYX_SET", "value", 1);
        setenv("VYX_EMPTY", "", 1);
        unsetenv("VYX_UNSET");
    }
    void TearDown() override
    {
        unsetenv("VYX_SET");
        unsetenv("VYX_EMPTY");
    }
};

struct expansion_case
{
    const char* text;
    const char* expanded;
};

// As the rows show, a bare $NAME ends at the first non-name character ("a$VYX_SET.b"), unset names
// stay as written, a backslash keeps the next $ or % literal, %NAME% is never expanded, and empty
// or lone $ stay.
const expansion_case expansion_cases[] = {
    {"$VYX_SET ${VYX_SET} $(VYX_SET)", "value value value"},
    {"a$VYX_SET.b", "avalue.b"},
    {"${VYX_EMPTY}|", "|"},
    {"$VYX_UNSET ${VYX_UNSET} $(VYX_UNSET)", "$VYX_UNSET ${VYX_UNSET} $(VYX_UNSET)"},
    {"\\$VYX_SET \\%", "$VYX_SET %"},
    {"\\n \\\\$VYX_SET", "\\n \\$VYX_SET"},
    {"%VYX_SET% 100%", "%VYX_SET% 100%"},
    {"$ $$ ${} $() a$", "$ $$ ${} $() a$"},
    {"${VYX_SET)", "value)"},
    {"$(VYX_UNSET}", "$(VYX_UNSET}"},
    // Unclosed brackets, where the toolkit warns.
    {"${", "${"},
    {"$(", "$("},
    {"x${VYX_SET", "xvalue"},
    {"${VYX_UNSET tail", "${VYX_UNSET tail"},
    {"${${${", "${${${"},
};

}

TEST_F(environment_expansion_test, ExpandsAsTheToolkitDoes)
{
    for (const expansion_case& c : expansion_cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(expand_environment_variables(c.text), c.expanded);
        // Silences only the toolkit's own warning in the comparison call; the first call above
        // runs with the log live.
        wxLogNull its_warning;
        EXPECT_EQ(expand_environment_variables(c.text), wxExpandEnvVars(c.text));
    }
}

// Guards against the toolkit's warning, a modal window in the program, for
// an unclosed "${" or "$(" in a tip or hint.
TEST_F(environment_expansion_test, UnclosedBracketsReachNoLog)
{
    // Replaces the active log target for this scope, so any record produced by an expansion is
    // kept and fails the check.
    log_capture log;
    for (const expansion_case& c : expansion_cases)
        expand_environment_variables(c.text);
    EXPECT_TRUE(log.records().empty());
}

TEST_F(environment_expansion_test, LongTextsExpandWhole)
{
    wxString text;
    wxString expected;
    // Even steps add "${$(VYX_UNSET)", which stays as written; odd steps add "${$VYX_SET", which
    // becomes "${value"; all 16000 pieces must come out.
    for (int i = 0; i < 16000; ++i) {
        text << "${" << (i % 2 ? "$VYX_SET" : "$(VYX_UNSET)");
        expected << "${" << (i % 2 ? "value" : "$(VYX_UNSET)");
    }
    EXPECT_EQ(expand_environment_variables(text), expected);
}

namespace {

// One locale row: installed is what set_locale must return, and values chooses whether characters
// missing from Windows-1251 become '?' or are kept.
struct locale_case
{
    const char* rule;
    const char* locale; // LC_ALL
    bool installed;     // false: a name the system lacks
    std::string value;  // the bytes of $VYX_VALUE
    expanded_values values;
    const char* expanded; // UTF-8
};

const locale_case locale_cases[] = {
    {"Cyrillic in C.UTF-8", "C.UTF-8", true, "Пётр", expanded_values::windows_1251, "[Пётр]"},
    {"Cyrillic in ru_RU.UTF-8", "ru_RU.UTF-8", true, "Пётр", expanded_values::windows_1251, "[Пётр]"},
    {"Cyrillic in KOI8-R", "ru_RU.KOI8-R", true, "\xF0\xA3\xD4\xD2", expanded_values::windows_1251, "[Пётр]"},
    {"a character the code page lacks becomes '?', one for each", "ru_RU.UTF-8", true, "Zoë €№ 😀",
     expanded_values::windows_1251, "[Zo? €№ ?]"},
    {"an option's value keeps every character", "C.UTF-8", true, "Zoë €№ 😀", expanded_values::any_character,
     "[Zoë €№ 😀]"},
    {"bytes that do not decode, one '?' each", "C.UTF-8", true, "a\xFF\xD0" "b\xD0",
     expanded_values::windows_1251, "[a??b?]"},
    {"the C locale knows no byte above 127", "C", true, "Пё", expanded_values::windows_1251, "[????]"},
    {"a locale the system lacks reads UTF-8", "xx_XX.UTF-8", false, "Пётр", expanded_values::windows_1251,
     "[Пётр]"},
};

}

// Guards against the toolkit's look-up, which decodes in the program's C
// locale: a value with any byte above 127 expanded to nothing.
TEST(environment_expansion_locale_test, ValuesAreReadInTheUsersLocale)
{
    for (const locale_case& c : locale_cases) {
        SCOPED_TRACE(c.rule);
        // A fresh scoped_environment for each row, ending with the loop iteration.
        scoped_environment environment;
        // A missing locale fails here with the hint about generating it, and a locale meant to be
        // missing fails if it is found.
        ASSERT_EQ(environment.set_locale(c.locale), c.installed)
            << c.locale << (c.installed ? " is not installed: scripts/install-deps generates it" : " is installed");
        environment.set("VYX_VALUE", c.value);
        // The bare and braced forms must decode the value the same way.
        EXPECT_EQ(expand_environment_variables("[$VYX_VALUE]", c.values), wxString::FromUTF8(c.expanded));
        EXPECT_EQ(expand_environment_variables("[${VYX_VALUE}]", c.values), wxString::FromUTF8(c.expanded));
    }
}
