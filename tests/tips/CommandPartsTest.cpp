#include "TipTargetBase.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase
{
    const char* command;
    const char* target;
    const char* action;
};

// The tokenizer's results: empty first token for a leading backslash, empty
// token between doubled backslashes, nothing after a trailing one.
const SplitCase kSplitCases[] = {
    {"", "", ""},
    {"main", "main", ""},
    {"main\\particular", "main", "particular"},
    {"options\\show", "options", "show"},
    {"main\\particular\\extra", "main", "particular"},
    {"main\\", "main", ""},
    {"main\\\\particular", "main", ""},
    {"\\particular", "", "particular"},
    {"\\", "", ""},
    {"\\\\", "", ""},
    {"main\\exit\\", "main", "exit"},
};

}

TEST(CommandPartsTest, SplitsAtTheFirstTwoBackslashes)
{
    for (const SplitCase& c : kSplitCases) {
        SCOPED_TRACE(c.command);
        const CommandParts result = CommandParts::Split(c.command);
        EXPECT_EQ(wxString(c.target), result.target);
        EXPECT_EQ(wxString(c.action), result.action);
    }
}
