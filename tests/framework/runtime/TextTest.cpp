/*
 * Checks the text helpers Right, Str, Chr and stringCompare against tables of cases, each run in a
 * loop that reports the failing input beside the result.
 */
#include "framework/runtime/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// Right counts UTF-8 characters, not bytes: "añob€" is five characters in eight bytes, so n of 4
// drops only the "a" and n of 5 already gives the whole text.
TEST(Right, CountsCharactersNotBytes) {
    struct Case {
        const char* text;
        int32_t n;
        const char* expected;
    };
    const Case cases[] = {
        {"report.txt", 4, ".txt"},
        // a three-byte last character, a two-byte one inside, a four-byte one
        {"añob€", 1, "€"},
        {"añob€", 3, "ob€"},
        {"añob€", 4, "ñob€"},
        {"añob€", 5, "añob€"},
        {"a😀b", 2, "😀b"},
        {"€€€", 2, "€€"},
        // n at or past the length gives the whole text; n of 0 or less gives nothing
        {"no.TXT", 6, "no.TXT"},
        {"añob€", 6, "añob€"},
        {"añob€", 1000, "añob€"},
        {"", 3, ""},
        {"añob€", 0, ""},
        {"añob€", -1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fw::Right(c.text, c.n), c.expected) << c.text << " " << c.n;
}

// The two int32_t extremes check the sign and every digit at both ends of the range, where a
// negation of INT32_MIN cannot be held in an int32_t.
TEST(Str, GivesThePlainDecimalText) {
    struct Case {
        int32_t number;
        const char* expected;
    };
    const Case cases[] = {
        {0, "0"},
        {7, "7"},
        {-1, "-1"},
        {-42, "-42"},
        {100000, "100000"},
        {INT32_MAX, "2147483647"},
        {INT32_MIN, "-2147483648"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fw::Str(c.number), c.expected) << c.number;
}

// Expected values are std::string so that code 0 can expect a one-byte string holding a NUL, which
// a const char* would end at; 0x7F, 0xE9, 0x20AC and 0x1F600 take the one-, two-, three- and
// four-byte UTF-8 forms.
TEST(Chr, GivesTheUtf8OfOneCharacter) {
    struct Case {
        uint32_t code;
        std::string expected;
    };
    const Case cases[] = {
        {13, "\r"},     {10, "\n"},  {'A', "A"},    {0, std::string(1, '\0')},
        {0x7F, "\x7F"}, {0xE9, "é"}, {0x20AC, "€"}, {0x1F600, "😀"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fw::Chr(c.code), c.expected) << c.code;
}

// Letter case is ignored beyond ASCII: both "σίσυφος", ending in the final sigma, and "σίσυφοσ"
// must match the capital form, and the titlecase "ǅ" must match the lowercase "ǆ".
TEST(StringCompare, EqualIgnoringCaseGivesZero) {
    struct Case {
        const char* a;
        const char* b;
    };
    const Case cases[] = {
        {"", ""},       {".txt", ".txt"},       {".txt", ".TXT"},       {"TxT", "tXt"},
        {"ÉTÉ", "été"}, {"ΣΊΣΥΦΟΣ", "σίσυφος"}, {"ΣΊΣΥΦΟΣ", "σίσυφοσ"}, {"ПРИВЕТ", "привет"},
        {"ǅ", "ǆ"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(fw::stringCompare(c.a, c.b), 0) << c.a << " vs " << c.b;
}

// Each pair is compared in both orders, so a result of zero in either order fails; "ete" against
// "été" shows that accents are not ignored, and "txt " that a trailing space counts.
TEST(StringCompare, UnequalTextsGiveNonZero) {
    struct Case {
        const char* a;
        const char* b;
    };
    const Case cases[] = {
        {".txt", ".doc"}, {".txt", "txt"}, {"", "a"},
        {"abc", "abd"},   {"ete", "été"},  {"txt", "txt "},
    };
    for (const Case& c : cases) {
        EXPECT_NE(fw::stringCompare(c.a, c.b), 0) << c.a << " vs " << c.b;
        EXPECT_NE(fw::stringCompare(c.b, c.a), 0) << c.b << " vs " << c.a;
    }
}

} // namespace
