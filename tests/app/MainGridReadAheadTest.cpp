#include <gtest/gtest.h>

#include "MainGridFixture.h"
#include "engine/io/AtomicFile.h"
#include "word/game/GameController.h"
#include "word/model/LevelData.h"

namespace Lexiweave::App {
namespace {

// The hub reads the word game's catalogue and save while it shows; the word
// game entered from it must see the save as it is when the word game starts.
struct MainGridReadAhead : MainGridFixture, ::testing::WithParamInterface<bool> {};

constexpr const char* kFirstDone =
    R"({"save":{"levels":[{"id":"lvl-001","data":{"completed":true,"found_words":[]}}],"coins":321,"game_points":40,"num_levels_till_ad_shown":2}})";
constexpr const char* kNothingDone = R"({"save":{"levels":[],"coins":123,"game_points":7,"num_levels_till_ad_shown":1}})";

TEST_P(MainGridReadAhead, TheWordGameFromTheHubPlaysTheSaveAsItIsThen) {
    const bool replaced = GetParam();
    data.Write("save.json", kFirstDone);
    SceneOptions options;
    options.advertsAvailable = false;
    RegisterScenes(world, options);
    world.Scenes().LoadImmediate(kDefaultScene);
    Frames(1);
    // Another run's progress lands while the hub shows (a backup restored, say).
    if (replaced) {
        ASSERT_TRUE(Engine::AtomicFile::Write(data.Path() / "save.json", kNothingDone));
    }
    world.Scenes().LoadImmediate("Main_Grid");
    Frames(2);
    GameController* game = GameController::Instance();
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(game->Coins(), replaced ? 123 : 321);
    EXPECT_EQ(game->GamePoints(), replaced ? 7 : 40);
    EXPECT_EQ(game->NextLevelIndex(), replaced ? 0 : 1);
    EXPECT_EQ(game->GetLevelData(0, 0, 1)->GameLevelNumber, 2);
    PauseAndSave();
    const std::string saved = data.Read("save.json");
    EXPECT_NE(saved.find(replaced ? R"("coins":123)" : R"("coins":321)"), std::string::npos) << saved;
    EXPECT_EQ(saved.find(R"({"id":"lvl-001","data":{"completed":true,"found_words":[]}})") != std::string::npos,
              !replaced)
        << saved;
}

INSTANTIATE_TEST_SUITE_P(Save, MainGridReadAhead, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "ReplacedWhileTheHubShows" : "Unchanged"; });

}  // namespace
}  // namespace Lexiweave::App
