// The dictionary loader's question about each line: can it be kept as it
// is, already lower-case with no white space anywhere in it?
#include <gtest/gtest.h>

#include "platform/Culture.h"

using Platform::Culture;

TEST(Culture, LowerCaseWithoutWhiteSpace) {
    struct Case {
        const char* locale;
        const char* text;
        bool expected;
    } cases[] = {
        {"ro", "", true},
        {"ro", "mere", true},
        {"ro", "șarpe", true},
        {"ro", "țară-mâine'1", true},
        {"ro", "straße", true},
        {"ro", "\xE1\xB8\x81", true},    // a three-byte small letter
        {"ro", "a\x1F" "b", true},        // a control character that is not white space
        {"ro", "Mere", false},
        {"ro", "Șa", false},
        {"ro", "\xC7\x85", false},        // title-case ǅ
        {"ro", "\xE1\xB8\x80", false},    // a three-byte capital
        {"ro", "İ", false},               // needs the full mapping
        {"ro", "ΟΔΟΣ", false},
        {"ro", "ma re", false},
        {"ro", "mare\r", false},
        {"ro", "\tx", false},
        {"ro", "în\xC2\xA0" "doi", false},  // no-break space
        {"ro", "x\xC2\x85", false},         // next line
        {"ro", "a\xE2\x80\x83", false},     // em space
        {"ro", "a\xC8", false},             // a sequence cut off at the end
        {"ro", "\x83" "a", false},          // a continuation byte on its own
        {"ro", "\xC3\xC3\xA2", false},      // a lead byte followed by another
        {"ro", "\xC0\xAF", false},          // an overlong form
        {"tr", "ığdır", true},
        {"tr", "IĞDIR", false},
    };
    for (const Case& c : cases) {
        Culture::SetLocale(c.locale);
        EXPECT_EQ(Culture::IsLowerCaseWithoutWhiteSpace(c.text), c.expected) << c.locale << " [" << c.text << "]";
    }
    Culture::SetLocale("ro");
}
