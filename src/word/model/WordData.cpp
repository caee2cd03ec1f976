/*
 * Reads one word entry of a level file; a List level stops after the word, its length and the coin
 * flag.
 */
#include "word/model/WordData.h"

#include <algorithm>
#include <climits>

#include "platform/Utf8Letters.h"

namespace Lexiweave {
namespace {

// The level file's whole numbers as int; absurd values are clamped rather than wrapped.
int AsInt(const Platform::JsonNode& node) { return int(std::clamp<int64_t>(node.Int(), INT_MIN / 2, INT_MAX / 2)); }

}  // namespace

WordData::WordData(const Platform::JsonNode& levelWordJson, LevelType levelType)
    : word_(levelWordJson["word"].Text()),
      length_(int(Platform::Utf8::Length(word_))),
      awardCoins_(levelWordJson["awardCoins"].Bool()) {
    if (levelType != LevelType::Grid) return;
    isVertical_ = levelWordJson["vertical"].Bool();
    // Clamping to half the int range leaves room to add the word's length below.
    rowStart_ = AsInt(levelWordJson["rowIndex"]);
    colStart_ = AsInt(levelWordJson["colIndex"]);
    // The end cell is inclusive: five letters from column 2 end at column 6. An empty word ends
    // before its start, so Covers matches no cell.
    rowEnd_ = isVertical_ ? rowStart_ + length_ - 1 : rowStart_;
    colEnd_ = isVertical_ ? colStart_ : colStart_ + length_ - 1;
    coinIndices_.emplace();
    for (const Platform::JsonNode& index : levelWordJson["coinIndices"].Array()) coinIndices_->push_back(AsInt(index));
}

}  // namespace Lexiweave
