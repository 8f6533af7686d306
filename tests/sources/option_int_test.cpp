#include "sources_core.h"

#include <gtest/gtest.h>

namespace {

struct conversion_case
{
    const char* text;
    std::uint32_t expected;
};

const conversion_case conversion_cases[] = {
    {"1", 1},
    {" 1", 1},
    {"\t\n\v\f\r 5", 5},
    {"1 ", 0},
    {"1x", 0},
    {"", 0},
    {" ", 0},
    {"+", 0},
    {"-", 0},
    {"+-1", 0},
    {"+7", 7},
    {"007", 7},
    {"0x10", 0},
    {"-0", 0},
    {"-1", 4294967295u},
    {"4294967295", 4294967295u},
    {"4294967296", 0},
    {"-4294967295", 1},
    {"-4294967296", 0},
    // would wrap around a 64-bit reader back into range
    {"18446744073709551617", 0},
    {"99999999999999999999999", 0},
    {"000000000000000000004294967295", 4294967295u},
};

}

TEST(option_int_test, ConvertsOptionTexts)
{
    for (const conversion_case& c : conversion_cases) {
        SCOPED_TRACE(testing::Message() << "text \"" << c.text << "\"");
        EXPECT_EQ(option_text_to_uint32(c.text), c.expected);
    }
}

TEST(option_int_test, OnlyAsciiDigitsCount)
{
    // Digits of other scripts would pass a locale-aware digit test.
    EXPECT_EQ(option_text_to_uint32(wxString::FromUTF8("\xd9\xa3")), 0u);     // Arabic-Indic three
    EXPECT_EQ(option_text_to_uint32(wxString::FromUTF8("\xef\xbc\x91")), 0u); // fullwidth one
    EXPECT_EQ(option_text_to_uint32(wxString::FromUTF8("\xc2\xa0" "1")), 0u); // no-break space
}
