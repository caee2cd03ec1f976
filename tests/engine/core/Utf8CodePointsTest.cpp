/*
 * Checks that UTF-8 text decodes to the right code points, that counting agrees with decoding, and
 * that encoding gives the same bytes back. A table pairs each text, well formed or broken, with
 * its expected code points.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Utf8CodePoints.h"

using namespace Engine;

TEST(Utf8, DecodesRomanianAndSpanishLettersAsOneCharacterEach) {
    struct Case {
        std::string text;
        std::vector<char32_t> codePoints;
    };
    const Case cases[] = {
        {"", {}},
        {"ȘARPE", {0x218, 'A', 'R', 'P', 'E'}},
        {"ăâîșț", {0x103, 0xE2, 0xEE, 0x219, 0x21B}},
        {"¿Año?", {0xBF, 'A', 0xF1, 'o', '?'}},
        {"€😀", {0x20AC, 0x1F600}},
        // Malformed input: one replacement per bad byte, never a read past the end.
        {"\xC8", {Utf8::kReplacement}},
        {"A\xE2\x82", {'A', Utf8::kReplacement, Utf8::kReplacement}},
        {"\xC0\xAF", {Utf8::kReplacement, Utf8::kReplacement}},  // overlong '/'
        {"\xED\xA0\x80", {Utf8::kReplacement, Utf8::kReplacement, Utf8::kReplacement}},  // surrogate
        {"\x80Z", {Utf8::kReplacement, 'Z'}},
    };
    for (const Case& c : cases) {
        std::vector<char32_t> out;
        Utf8::Decode(c.text, out);
        EXPECT_EQ(out, c.codePoints) << c.text;
        // Length has to count replacements as Decode emits them: "A" followed by a cut-off
        // three-byte sequence gives 3.
        EXPECT_EQ(Utf8::Length(c.text), c.codePoints.size()) << c.text;
    }
}

TEST(Utf8, AppendEncodesWhatDecodeReads) {
    std::string text;
    // The four code points take one, two, three and four bytes, so each encoded length is covered.
    for (char32_t cp : {char32_t('a'), char32_t(0x218), char32_t(0x20AC), char32_t(0x1F600)}) Utf8::Append(text, cp);
    EXPECT_EQ(text, "aȘ€😀");
}
