// A word-puzzle level file: any text parses (or is refused) without a crash,
// the words come out shortest first and in the culture's order, the three
// look-ups agree with the words, and a fresh saved record for the level
// reads back to itself.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Culture.h"
#include "platform/JsonReader.h"
#include "platform/Record.h"
#include "support/FuzzCheck.h"
#include "support/QuietLog.h"
#include "word/model/LevelData.h"
#include "word/model/LevelSaveData.h"

using Lexiweave::LevelData;
using Lexiweave::LevelSaveData;
using Lexiweave::WordData;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::QuietLog();
    LevelData level(std::string(reinterpret_cast<const char*>(data), size));
    const std::vector<WordData>& words = level.Words();
    if (!level.ParseError().empty()) {
        LX_FUZZ_CHECK(words.empty() && level.Id().empty());
        return 0;
    }
    for (size_t i = 1; i < words.size(); ++i) {
        const WordData& a = words[i - 1];
        const WordData& b = words[i];
        LX_FUZZ_CHECK(a.Length() <= b.Length());
        if (a.Length() == b.Length()) LX_FUZZ_CHECK(Platform::Culture::Compare(a.Word(), b.Word()) <= 0);
    }
    for (const WordData& word : words) {
        const WordData* found = level.GetLevelWordData(word.Word());
        LX_FUZZ_CHECK(found != nullptr);
        LX_FUZZ_CHECK(Platform::Culture::ToLower(found->Word()) == Platform::Culture::ToLower(word.Word()));
    }
    // Only Grid levels have a board to look cells up on.
    const bool grid = level.LevelType() == LevelData::Type::Grid;
    const int rows = grid ? std::min(level.BoardRows(), 40) : -2, cols = std::min(level.BoardCols(), 40);
    for (int r = -1; r <= rows; ++r)
        for (int c = -1; c <= cols; ++c) {
            int letter = -1;
            if (const WordData* w = level.GetLevelWordData(r, c, letter)) {
                LX_FUZZ_CHECK(w->Covers(r, c));
                LX_FUZZ_CHECK(letter >= 0 && letter < w->Length());
            } else {
                LX_FUZZ_CHECK(letter == 0);
            }
            for (bool vertical : {false, true})
                if (const WordData* w = level.GetLevelWordData(vertical, r, c))
                    LX_FUZZ_CHECK(w->IsVerticalOnBoard() == vertical && w->Covers(r, c));
        }

    LevelSaveData fresh(level);
    std::string saved = Platform::WriteJson(fresh.Save());
    std::optional<Platform::JsonNode> back = Platform::JsonReader::Parse(saved);
    LX_FUZZ_CHECK(back.has_value());
    LX_FUZZ_CHECK(Platform::WriteJson(LevelSaveData(*back).Save()) == saved);
    return 0;
}
