#include "environment_expansion.h"

#include "log_capture.h"

#include <gtest/gtest.h>

#include <wx/config.h>

#include <cstdlib>

namespace {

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
        wxLogNull its_warning;
        EXPECT_EQ(expand_environment_variables(c.text), wxExpandEnvVars(c.text));
    }
}

// Guards against the toolkit's warning, a modal window in the program, for
// an unclosed "${" or "$(" in a tip or hint.
TEST_F(environment_expansion_test, UnclosedBracketsReachNoLog)
{
    log_capture log;
    for (const expansion_case& c : expansion_cases)
        expand_environment_variables(c.text);
    EXPECT_TRUE(log.records().empty());
}

TEST_F(environment_expansion_test, LongTextsExpandWhole)
{
    wxString text;
    wxString expected;
    for (int i = 0; i < 16000; ++i) {
        text << "${" << (i % 2 ? "$VYX_SET" : "$(VYX_UNSET)");
        expected << "${" << (i % 2 ? "value" : "$(VYX_UNSET)");
    }
    EXPECT_EQ(expand_environment_variables(text), expected);
}
