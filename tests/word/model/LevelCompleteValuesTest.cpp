/*
 * Fills a LevelCompleteValues, turns it into the untyped array that popups receive, and reads each
 * entry back by its named index.
 */
#include <gtest/gtest.h>

#include <any>

#include "word/model/LevelCompleteValues.h"

using namespace Lexiweave;
using V = LevelCompleteValues;

// Every field lands at the index the popup reads it from, with its type.
TEST(LevelCompleteValues, EachFieldSitsAtItsNamedIndex) {
    auto level = std::make_shared<ActiveLevel>();
    // The eight numbers all differ, so two swapped fields cannot pass unnoticed.
    V values{level, true, 10, 11, 12, 13, 14, 15, 16, 17, true};
    Platform::PopupValues array = values.ToPopupValues();
    ASSERT_EQ(array.size(), size_t(V::kCount));
    // any_cast throws when the stored type differs, so each read checks the type along with the
    // value.
    EXPECT_EQ(std::any_cast<std::shared_ptr<ActiveLevel>>(array[V::kLevel]), level);
    EXPECT_TRUE(std::any_cast<bool>(array[V::kAlreadyCompleted]));
    EXPECT_TRUE(std::any_cast<bool>(array[V::kLastLevel]));
    const std::pair<V::Index, int> ints[] = {
        {V::kGamePointsBefore, 10}, {V::kGamePointsAwarded, 11}, {V::kCategoryCoins, 12},
        {V::kCategoryCoinsFrom, 13}, {V::kCategoryCoinsTo, 14},  {V::kExtraWords, 15},
        {V::kExtraCoinsFrom, 16},    {V::kExtraCoinsTo, 17},
    };
    for (auto [index, expected] : ints) EXPECT_EQ(std::any_cast<int>(array[index]), expected) << index;
}
