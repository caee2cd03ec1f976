// The pack list's cards count the levels completed in their category, from
// the records of the save, in whatever order the player completed them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/MainGridFixture.h"
#include "engine/ui/Text.h"
#include "platform/ScreenService.h"
#include "word/menus/CategoryItemUI.h"

namespace Lexiweave::App {
namespace {

std::string CompletedRecord(const std::string& id) {
    return R"({"id":")" + id + R"(","data":{"completed":true}})";
}

TEST_F(MainGridFixture, EachCategoryCardCountsItsCompletedLevels) {
    // Seven of the first category's levels, and one of the second's, out of order and with a gap.
    std::string levels;
    for (const char* id : {"lvl-001", "lvl-002", "lvl-003", "lvl-004", "lvl-005", "lvl-007", "lvl-009", "lvl-040"})
        levels += (levels.empty() ? "" : ",") + CompletedRecord(id);
    data.Write("save.json", R"({"save":{"levels":[)" + levels + R"(],"coins":100}})");
    SceneOptions noAdverts;
    noAdverts.advertsAvailable = false;
    Open(noAdverts);
    Tap("Canvas/Screens/home/PacksButton");
    Frames(20);
    ASSERT_EQ(Platform::ScreenService::Instance()->CurrentScreenId(), "pack");

    std::vector<CategoryItemUI*> all, shown;
    world.ActiveSceneRoot().GetComponentsInChildren(all);
    for (CategoryItemUI* c : all)
        if (c->Owner().ActiveInHierarchy()) shown.push_back(c);
    ASSERT_GE(shown.size(), 5u);
    std::vector<std::string> progress;
    for (size_t i = 0; i < 5; ++i) {
        ASSERT_TRUE(shown[i]->progressText) << i;
        progress.push_back(shown[i]->progressText->GetText());
    }
    EXPECT_EQ(progress, (std::vector<std::string>{"7/25", "1/25", "0/25", "0/25", "0/25"}));
}

}  // namespace
}  // namespace Lexiweave::App
