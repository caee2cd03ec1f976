// A save written for a level whose board has since changed, through the real
// scene and the shipped catalogue: lvl-587 was a board of GEMURU on 6 × 7
// cells; its record (two words found, a letter hinted, an extra word, the
// level completed) must not meet the new board as it was saved.

#include <gtest/gtest.h>

#include <algorithm>

#include "app/MainGridFixture.h"
#include "platform/JsonReader.h"
#include "support/LogCapture.h"
#include "word/game/GameController.h"
#include "word/model/LevelData.h"
#include "word/model/LevelSaveData.h"

namespace Lexiweave::App {
namespace {

constexpr const char* kRecordForTheEarlierBoard =
    R"({"found_words":["MUGUR","MURE","RUM"],"hint_indices":[{"key":"MUGUR","value":[false,false,false,false,false]},)"
    R"({"key":"GREU","value":[true,false,false,false]},{"key":"URME","value":[false,false,false,false]},)"
    R"({"key":"MERG","value":[false,false,false,false]},{"key":"MURE","value":[false,false,false,false]},)"
    R"({"key":"RUG","value":[false,false,false]},{"key":"GER","value":[false,false,false]},)"
    R"({"key":"GEM","value":[false,false,false]}],"character_grid":[[0,0,0,77,85,82,69],[71,32,32,85,0,0,0],)"
    R"([32,0,0,71,0,0,32],[32,0,0,85,32,32,32],[0,32,32,82,0,0,32],[0,0,0,0,32,32,32]],"completed":true,"extra_words":1})";

TEST_F(MainGridFixture, ARecordMadeForALevelsEarlierBoardStartsAgainAndStaysCompleted) {
    data.Write("save.json", std::string(R"({"save":{"levels":[{"id":"lvl-587","data":)") + kRecordForTheEarlierBoard +
                                R"(}],"coins":300,"game_points":12,"num_levels_till_ad_shown":5}})");
    TestSupport::LogCapture log;
    Open();
    GameController& game = *GameController::Instance();
    int pack = -1, category = -1, level = -1;
    for (size_t p = 0; p < game.packInfos.size() && level < 0; ++p)
        for (size_t c = 0; c < game.packInfos[p].categoryInfos.size() && level < 0; ++c) {
            const auto& levels = game.packInfos[p].categoryInfos[c].LevelDatas;
            for (size_t l = 0; l < levels.size(); ++l)
                if (levels[l]->ProgressId() == "lvl-587") pack = int(p), category = int(c), level = int(l);
        }
    ASSERT_GE(level, 0);
    game.StartLevel(pack, category, level);
    Frames(2);
    LevelData& data = *game.CurrentActiveLevel()->levelData;
    ASSERT_FALSE(data.GetLevelWordData("MUGUR")) << "the board of lvl-587 is the earlier one again";
    const LevelSaveData& record = *game.CurrentActiveLevel()->levelSaveData;
    EXPECT_TRUE(record.completed);
    EXPECT_EQ(record.extraWords, 1);
    EXPECT_EQ(record.foundWords, std::vector<std::string>{"RUM"});
    ASSERT_EQ(int(record.characterGrid.size()), data.BoardRows());
    for (const std::u16string& row : record.characterGrid) {
        ASSERT_EQ(int(row.size()), data.BoardCols());
        EXPECT_TRUE(std::all_of(row.begin(), row.end(), [](char16_t code) { return code == 0 || code == ' '; }));
    }
    EXPECT_EQ(record.hintIndicesUsed.size(), data.Words().size());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "lvl-587"));
    // Hints work on the new board, and the completion is written back.
    game.ShowHint();
    EXPECT_EQ(game.Coins(), 300 - game.CoinCostPerHint());
    world.SendPause(true);
    auto root = Platform::JsonReader::Parse(this->data.Read("save.json"));
    ASSERT_TRUE(root);
    EXPECT_TRUE((*root)["save"]["levels"][size_t(0)]["data"]["completed"].Bool());
}

}  // namespace
}  // namespace Lexiweave::App
