// Text from outside that ends up in a log line or an error is cut at 200
// characters: a 10 MB bad token in a save, a level map, a catalogue, a
// question file or a file name must not be copied whole into the log.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "platform/LevelMapProgress.h"
#include "platform/SaveManager.h"
#include "quiz/QuestionXmlReader.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "word/game/CatalogueFile.h"
#include "word/game/GameController.h"

namespace {

const std::string kHuge(1'000'000, 't');

TEST(EchoedInput, EveryLogLineQuotesAtMost200CharactersOfAnInput) {
    TestSupport::TempDir dir;
    Engine::DataFolder::SetRoot(dir.Path());
    Engine::World world;
    world.Scenes().Register("Main_Grid", 0, [](Engine::World&) {});
    world.Scenes().LoadImmediate("Main_Grid");
    struct Case {
        const char* name;
        std::function<std::string()> run;  // answers an error it returned, if any
    };
    const Case cases[] = {
        {"a save file", [&] {
             dir.Write("save.json", "{\"save\":\"" + kHuge);  // a string that never ends
             auto& saves = Engine::SceneObject::Create("saves").AddComponent<Platform::SaveManager>();
             saves.GetSaveData("save");
             return std::string();
         }},
        {"a level map", [&] {
             dir.Write("levelmap.json", "{\"Level1\":\"" + kHuge);
             Platform::LevelMapProgress map({"Level1"});
             return std::string();
         }},
        {"a catalogue", [&] {
             Engine::SceneObject& o = Engine::SceneObject::Create("game");
             o.SetActive(false);
             auto& game = o.AddComponent<Lexiweave::GameController>();
             Lexiweave::CatalogueFile::ApplyText("{\"packs\":[{\"packName\":\"" + kHuge + "\",\"color\":\"" + kHuge + "\"}]}", game);
             Lexiweave::CatalogueFile::ApplyText("{\"packs\":\"" + kHuge, game);
             return std::string();
         }},
        {"a question file", [&] {
             Brainfair::QuestionXmlReader reader(4, nullptr);
             std::string bonus(60'000, '7');
             return reader.Read("<q><record><Bonus>" + bonus + "x</Bonus></record></q>").error;
         }},
        {"a file name", [&] {
             Engine::DataFolder::ReadAllText("../" + kHuge);
             return std::string();
         }},
        {"a scene name", [&] {
             world.Scenes().Load(kHuge);
             return std::string();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::LogCapture log;
        std::string error = c.run();
        EXPECT_LT(error.size(), 1000u);
        bool cut = error.find("…") != std::string::npos;
        for (const auto& line : log.Lines()) {
            EXPECT_LT(line.text.size(), 1000u) << line.text.substr(0, 300);
            cut = cut || line.text.find("…") != std::string::npos;
        }
        EXPECT_TRUE(cut) << "the input is quoted, cut short";
    }
    Engine::DataFolder::SetRoot({});
}

}  // namespace
