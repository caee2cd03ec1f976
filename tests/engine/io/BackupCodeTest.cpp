/*
 * Encodes a payload into a text code, spoils the code in known ways and checks that decoding names
 * the right problem. A code is a run of fields split by dots: the mark with its version, then the
 * payload's length, and at the end a checksum and the packed data. WithRawLength and Resealed
 * forge codes from that layout; the first leaves the checksum stale and the second makes it match,
 * which separates a failed checksum from a failed length check.
 */
#include "engine/io/BackupCode.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace Engine {
namespace {

using Problem = BackupCode::Problem;

const std::string kPayload =
    R"({"save.json":{"game":{"coins":125,"levels":["ȘARPE","MARE"]}},"settings.json":{"MusicOn":{"i":1}}})";

// Replaces the first field of `code` after the mark and version.
std::string WithRawLength(const std::string& code, const std::string& raw) {
    // The field runs from just after the first dot to the next one. The tail is copied from that
    // next dot on, so the new text may be shorter or longer than the old.
    const std::size_t start = code.find('.') + 1;
    return code.substr(0, start) + raw + code.substr(code.find('.', start));
}

// `code` with its raw length replaced and its checksum made again to match, as
// only someone making codes on purpose would.
std::string Resealed(const std::string& code, const std::string& raw) {
    std::string changed = WithRawLength(code, raw);
    // Searches from the end, so the new length's digit count does not matter: the last dot stands
    // before the data and the one before it before the checksum. The inner search starts one
    // character earlier, or it would find the last dot again.
    const std::size_t crcAt = changed.rfind('.', changed.rfind('.') - 1) + 1;
    const std::string head = changed.substr(0, crcAt), data = changed.substr(changed.rfind('.') + 1);
    char hex[9];
    // The checksum covers the header first and then the data, with the first result seeding the
    // second, so a change to either shows. Eight hex digits and the terminator fill the nine
    // chars.
    std::snprintf(hex, sizeof hex, "%08lx", BackupCode::Crc32(data, BackupCode::Crc32(head)));
    return head + hex + "." + data;
}

TEST(BackupCode, ACodeGivesBackItsPayloadByteForByte) {
    const std::string code = BackupCode::Encode(kPayload);
    ASSERT_EQ(code.rfind("LXW1.", 0), 0u) << code;
    BackupCode::Decoded decoded = BackupCode::Decode(code);
    EXPECT_EQ(decoded.problem, Problem::None);
    EXPECT_EQ(decoded.payload, kPayload);
    EXPECT_EQ(code.find_first_of("+/= "), std::string::npos) << "only URL-safe characters";
}

TEST(BackupCode, EachBadCodeIsRefusedForWhatIsWrongWithIt) {
    const std::string good = BackupCode::Encode(kPayload);
    // The pieces meet at 20 and at 20 + 30 = 50, so no character is lost or repeated and only
    // whitespace is added.
    const std::string wrapped = good.substr(0, 20) + "\r\n  " + good.substr(20, 30) + "\n" + good.substr(50) + "\n";
    std::string changed = good;
    changed[good.size() / 2] = changed[good.size() / 2] == 'A' ? 'B' : 'A';
    std::string tooLongAText(BackupCode::kMaxCodeChars + 1, 'A');
    // Some rows also fix the order of the checks. The run of As has no mark yet must answer
    // Oversized, not Foreign, and the length past the cap must answer Oversized although its
    // checksum is stale.
    struct Case {
        const char* what;
        std::string code;
        Problem problem;
    } cases[] = {
        {"good", good, Problem::None},
        {"wrapped over lines by a mail program", wrapped, Problem::None},
        {"empty", "  \n", Problem::Empty},
        {"cut in the data", good.substr(0, good.size() - 5), Problem::Truncated},
        {"cut to its header", good.substr(0, good.rfind('.') + 1), Problem::Truncated},
        {"cut in the checksum", good.substr(0, good.rfind('.') - 3), Problem::Truncated},
        {"cut in the lengths", good.substr(0, 7), Problem::Truncated},
        {"one character changed", changed, Problem::Altered},
        {"a character added", good + "A", Problem::Altered},
        {"foreign prefix", "ABC1" + good.substr(4), Problem::Foreign},
        {"a web address", "https://example.com/?code=" + good, Problem::Foreign},
        {"wrong version", "LXW2" + good.substr(4), Problem::Version},
        {"a payload past the cap", WithRawLength(good, std::to_string(BackupCode::kMaxPayloadBytes + 1)),
         Problem::Oversized},
        {"a text past the cap", tooLongAText, Problem::Oversized},
        {"its length changed", WithRawLength(good, "3"), Problem::Altered},
        {"its length changed and the checksum made again", Resealed(good, "3"), Problem::Damaged},
    };
    for (const Case& c : cases) {
        BackupCode::Decoded decoded = BackupCode::Decode(c.code);
        EXPECT_EQ(decoded.problem, c.problem) << c.what << ": " << BackupCode::Describe(decoded.problem);
        if (c.problem != Problem::None) EXPECT_TRUE(decoded.payload.empty()) << c.what;
        else EXPECT_EQ(decoded.payload, kPayload) << c.what;
    }
}

TEST(BackupCode, EveryOneCharacterChangeAnywhereIsRefused) {
    const std::string good = BackupCode::Encode(kPayload);
    for (std::size_t i = 0; i < good.size(); ++i) {
        for (char replacement : {'A', '7', '_', '.'}) {
            // Putting in the character already there would leave a good code, which must decode.
            if (good[i] == replacement) continue;
            std::string code = good;
            code[i] = replacement;
            EXPECT_FALSE(BackupCode::Decode(code).Ok()) << "character " << i << " made '" << replacement << "'";
        }
    }
}

TEST(BackupCode, APayloadPastTheCapMakesNoCode) {
    EXPECT_TRUE(BackupCode::Encode(std::string(BackupCode::kMaxPayloadBytes + 1, '{')).empty());
    // The cap itself is fine, and a player's JSON packs far below it.
    const std::string atCap(BackupCode::kMaxPayloadBytes, ' ');
    // Repeated spaces pack to under a hundredth of their size, so a short code can unpack to a
    // very large payload. That is why the payload has a cap besides the one on the code's text.
    const std::string code = BackupCode::Encode(atCap);
    ASSERT_FALSE(code.empty());
    EXPECT_LT(code.size(), atCap.size() / 100);
    EXPECT_EQ(BackupCode::Decode(code).payload.size(), atCap.size());
}

}  // namespace
}  // namespace Engine
