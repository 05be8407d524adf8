/*
 * Checks PosNth, which returns the position of the n-th occurrence of one string in another, or 0
 * if there is none. Positions start at 1, count bytes and refer to the whole text, even when the
 * search starts further on.
 */
#include "components/numio/Qel_stringl.h"

#include <gtest/gtest.h>

namespace qel {
namespace {

struct PosNthCase {
    const char* sub;
    const char* text;
    int start;
    int n;
    bool ignoreCase;
    int expected;
};

// After a match the search goes on behind it: in "aaaa" the second "aa" is at 3, while "aaa" has
// no second one. An empty search string or an n below 1 gives 0.
TEST(PosNth, FindsTheNthNonOverlappingOccurrence) {
    const PosNthCase cases[] = {
        {".", "a.b.c", 1, 1, true, 2},
        {".", "a.b.c", 3, 1, true, 4},
        {".", "a.b.c", 1, 2, true, 4},
        {".", "a.b.c", 1, 3, true, 0},
        {"aa", "aaaa", 1, 2, false, 3},
        {"aa", "aaa", 1, 2, false, 0},
        {"AB", "xxabyyab", 1, 2, false, 0},
        {"AB", "xxabyyab", 1, 2, true, 7},
        {"ab", "xxABYYAB", 1, 1, true, 3},
        {"b", "abc", 2, 1, false, 2}, // an occurrence at the start position counts
        {"b", "abc", 0, 1, false, 2}, // a start below 1 counts as 1
        {"b", "abc", -5, 1, false, 2},
        {"c", "abc", 4, 1, false, 0}, // start past the end
        {".", "a.b.c", 1, 0, false, 0},
        {".", "a.b.c", 1, -1, false, 0},
        {"", "abc", 1, 1, false, 0},
        {"abcd", "abc", 1, 1, false, 0},
        {"\xc3\xa9", "x\xc3\xa9", 1, 1, true, 2}, // bytes beyond ASCII compare as they are
    };
    for (const auto& c : cases)
        EXPECT_EQ(PosNth(c.sub, c.text, c.start, c.n, c.ignoreCase), c.expected)
            << '"' << c.sub << "\" in \"" << c.text << "\" from " << c.start << ", n=" << c.n
            << (c.ignoreCase ? ", ignoring case" : "");
}

} // namespace
} // namespace qel
