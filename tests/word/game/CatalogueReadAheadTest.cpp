#include <gtest/gtest.h>

#include <string>

#include "engine/core/World.h"
#include "engine/io/ContentFolder.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "word/game/CatalogueFile.h"
#include "word/game/GameController.h"
#include "word/model/LevelData.h"

using namespace Lexiweave;

namespace {

// Two packs of small categories; `ids` says whether the catalogue names each level's id.
std::string Catalogue(bool ids, const char* firstPack = "ONE") {
    auto category = [&](const char* name, std::initializer_list<const char*> levels) {
        std::string files, names;
        for (const char* level : levels) {
            files += std::string(files.empty() ? "" : ",") + "\"word/levels/" + level + ".json\"";
            names += std::string(names.empty() ? "" : ",") + "\"" + level + "\"";
        }
        return std::string(R"({"displayName":")") + name + R"(","coinsAwarded":5,"levelFiles":[)" + files + "]" +
               (ids ? R"(,"levelIds":[)" + names + "]" : "") + "}";
    };
    return std::string(R"({"settings":{"coinsToStart":77},"packs":[{"packName":")") + firstPack + R"(","categories":[)" +
           category("A", {"a1", "a2"}) + "," + category("B", {"b1"}) + R"(]},{"packName":"TWO","categories":[)" +
           category("C", {"c1", "c2", "c3"}) + "]}]}";
}

// Each level's place and numbers, one line per level.
std::string Levels(GameController& game) {
    std::string out;
    for (PackInfo& pack : game.packInfos)
        for (CategoryInfo& category : pack.categoryInfos)
            for (const auto& level : category.LevelDatas)
                out += level->ProgressId() + " " + std::to_string(level->PackIndex) + "/" +
                       std::to_string(level->CategoryIndex) + "/" + std::to_string(level->LevelIndex) + " #" +
                       std::to_string(level->GameLevelNumber) + " pack#" + std::to_string(level->PackLevelNumber) +
                       " cat#" + std::to_string(level->CategoryLevelNumber) + " in " + *level->categoryName + " from " +
                       level->File().Path() + "\n";
    return out;
}

struct CatalogueReadAhead : ::testing::Test {
    Engine::World world;
    TestSupport::TempDir content;
    CatalogueReadAhead() {
        world.Scenes().Register("Main_Grid", 0, [](Engine::World&) {});
        world.Scenes().LoadImmediate("Main_Grid");
        Engine::ContentFolder::SetRoot(content.Path());
        for (const char* level : {"a1", "a2", "b1", "c1", "c2", "c3"})
            content.Write(std::string("word/levels/") + level + ".json",
                          std::string(R"({"id":")") + level + R"(","letters":"AB","words":[]})");
    }
    ~CatalogueReadAhead() override { Engine::ContentFolder::SetRoot({}); }
    // The controller woken over the catalogue as the scene applies it.
    GameController& Woken(const Engine::TextAsset& catalogue) {
        Engine::SceneObject& o = Engine::SceneObject::Create("game");
        o.SetActive(false);
        GameController& game = o.AddComponent<GameController>();
        game.wordFile = Engine::TextAsset();
        EXPECT_TRUE(CatalogueFile::Apply(catalogue, game));
        o.SetActive(true);
        return game;
    }
};

}  // namespace

// Read ahead or at the scene, with or without ids in the catalogue: the same
// settings, packs, and levels numbered the same way.
TEST_F(CatalogueReadAhead, GivesTheControllerWhatReadingItThenGives) {
    const Engine::TextAsset file("word/catalogue.json");
    for (bool ids : {true, false}) {
        SCOPED_TRACE(ids ? "with ids" : "without ids");
        content.Write("word/catalogue.json", Catalogue(ids));
        const std::string atTheScene = Levels(Woken(file));
        CatalogueFile::ReadAhead(file);
        GameController& game = Woken(file);
        EXPECT_EQ(Levels(game), atTheScene);
        EXPECT_EQ(game.coinsToStart, 77);
        ASSERT_EQ(game.packInfos.size(), 2u);
        EXPECT_EQ(game.packInfos[1].packName, "TWO");
        EXPECT_NE(atTheScene.find("c3 1/0/2 #6 pack#3 cat#3 in C from word/levels/c3.json"), std::string::npos)
            << atTheScene;
    }
}

// What was read ahead is not what the scene asks for when the content folder
// moved or the file is another: the scene reads its own. A catalogue that is
// not JSON is read again at the scene, so the log names the fault there.
TEST_F(CatalogueReadAhead, IsLeftForAnotherFolderOrFileAndRefusedWhenNotJson) {
    const Engine::TextAsset file("word/catalogue.json");
    content.Write("word/catalogue.json", Catalogue(true, "OLD"));
    content.Write("word/other.json", Catalogue(true, "OTHER"));
    CatalogueFile::ReadAhead(file);
    EXPECT_EQ(Woken(Engine::TextAsset("word/other.json")).packInfos[0].packName, "OTHER");

    TestSupport::TempDir moved;
    moved.Write("word/catalogue.json", Catalogue(true, "NEW"));
    CatalogueFile::ReadAhead(file);
    Engine::ContentFolder::SetRoot(moved.Path());
    EXPECT_EQ(Woken(file).packInfos[0].packName, "NEW");
    Engine::ContentFolder::SetRoot(content.Path());

    content.Write("word/catalogue.json", R"({"packs":[)");
    CatalogueFile::ReadAhead(file);
    Engine::SceneObject& o = Engine::SceneObject::Create("game");
    o.SetActive(false);
    GameController& game = o.AddComponent<GameController>();
    TestSupport::LogCapture log;
    EXPECT_FALSE(CatalogueFile::Apply(file, game));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "[CatalogueFile] The catalogue is not valid JSON"));
}
