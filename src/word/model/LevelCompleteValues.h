#pragma once
// What the "level_complete" popup is shown with. The popup service passes
// positional values; this record is the one place that fixes their order:
// the controller fills it and sends ToPopupValues(), the popup reads each
// value at the index named here.

#include <memory>

#include "platform/PopupService.h"
#include "word/model/CatalogueRecords.h"

namespace Lexiweave {

struct LevelCompleteValues {
    enum Index : size_t {
        kLevel,              // std::shared_ptr<ActiveLevel>: the level just completed
        kAlreadyCompleted,   // bool: it was a replay
        kGamePointsBefore,   // int
        kGamePointsAwarded,  // int
        kCategoryCoins,      // int: the category's coins before the multiplier
        kCategoryCoinsFrom,  // int: balance before the category reward
        kCategoryCoinsTo,    // int: balance after it
        kExtraWords,         // int: extra words found
        kExtraCoinsFrom,     // int: balance before the extra-word reward
        kExtraCoinsTo,       // int: balance after it
        kLastLevel,          // bool: the last level of the catalogue
        kCount
    };

    std::shared_ptr<ActiveLevel> level;
    bool alreadyCompleted = false;
    int gamePointsBefore = 0;
    int gamePointsAwarded = 0;
    int categoryCoins = 0;
    int categoryCoinsFrom = 0;
    int categoryCoinsTo = 0;
    int extraWords = 0;
    int extraCoinsFrom = 0;
    int extraCoinsTo = 0;
    bool lastLevel = false;

    Platform::PopupValues ToPopupValues() const {
        return {level,           alreadyCompleted, gamePointsBefore, gamePointsAwarded,
                categoryCoins,   categoryCoinsFrom, categoryCoinsTo, extraWords,
                extraCoinsFrom,  extraCoinsTo,      lastLevel};
    }
};

}  // namespace Lexiweave
