#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/core/World.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolder.h"
#include "platform/SaveManager.h"
#include "platform/SaveReadAhead.h"
#include "support/TempDir.h"

using namespace Platform;

namespace {

// The member's text as the reader saw it, on the reading thread.
SaveReadAhead::Reader CopyingReader() {
    return [](JsonScanner& scan, const std::shared_ptr<const std::string>&) {
        scan.Peek();
        const size_t start = scan.Offset();
        scan.SkipValue();
        return std::any(std::string(scan.Since(start)));
    };
}

void WriteInPlace(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// A saveable that answers what it read, as the word game's controller does.
class EchoSaveable : public Saveable {
public:
    std::string SaveId() const override { return "save"; }
    Record Save() override { return Record::Shared(SharedJson::Of(std::make_shared<const std::string>(text))); }
    std::string text;
};

struct SaveManagerReadAhead : ::testing::Test {
    TestSupport::TempDir dir;
    std::filesystem::path path = dir.Path() / "save.json";
    SaveManagerReadAhead() { Engine::DataFolder::SetRoot(dir.Path()); }
    ~SaveManagerReadAhead() override {
        SaveReadAhead::Take(path);  // nothing waits for the next test
        Engine::DataFolder::SetRoot({});
    }
};

}  // namespace

// What happens to the file between the reading and the scene decides whether
// the reading is taken: only the very file that was read is.
TEST_F(SaveManagerReadAhead, IsTakenOnlyForTheFileItRead) {
    const std::string saved = R"({"save":{"coins":5},"sound":{"music_on":true}})";
    struct Case {
        const char* name;
        std::string first;                                      // the file when the reading starts
        std::function<void(const std::filesystem::path&)> then;  // before the scene takes it
        bool taken;
        const char* member;  // what the reader made of "save", when taken
    };
    const Case cases[] = {
        {"unchanged", saved, nullptr, true, R"({"coins":5})"},
        {"replaced by an atomic write", saved,
         [](const std::filesystem::path& p) { Engine::AtomicFile::Write(p, R"({"save":{"coins":6}})"); }, false, ""},
        {"rewritten in place, another size", saved,
         [](const std::filesystem::path& p) { WriteInPlace(p, R"({"save":{"coins":75}})"); }, false, ""},
        {"deleted", saved, [](const std::filesystem::path& p) { std::filesystem::remove(p); }, false, ""},
        {"not JSON", R"({"save":{"coins":5})", nullptr, false, ""},
        {"no such member", R"({"sound":{}})", nullptr, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteInPlace(path, c.first);
        SaveReadAhead::Start(path, "save", CopyingReader());
        EXPECT_TRUE(SaveReadAhead::Waiting(path));
        if (c.then) c.then(path);
        std::optional<SaveReadAhead::Result> result = SaveReadAhead::Take(path);
        EXPECT_FALSE(SaveReadAhead::Waiting(path));
        ASSERT_EQ(result.has_value(), c.taken);
        if (!c.taken) continue;
        EXPECT_EQ(*result->file.text, c.first);
        EXPECT_EQ(result->member.has_value(), *c.member != '\0');
        if (result->member.has_value()) {
            EXPECT_EQ(std::any_cast<std::string>(result->member), c.member);
        }
    }
}

TEST_F(SaveManagerReadAhead, WaitsForNoFileAndKeepsItsReadingForItsOwnFile) {
    SaveReadAhead::Start(path, "save", CopyingReader());
    EXPECT_FALSE(SaveReadAhead::Waiting(path));  // no save yet: nothing to read
    WriteInPlace(path, R"({"save":{}})");
    SaveReadAhead::Start(path, "save", CopyingReader());
    EXPECT_FALSE(SaveReadAhead::Take(dir.Path() / "Level1.json"));
    EXPECT_TRUE(SaveReadAhead::Waiting(path));
    EXPECT_TRUE(SaveReadAhead::Take(path));
}

// The scene's registry takes the file read ahead: its saveable gets what the
// reader made, the members nobody claims are written back as they were, and
// a file replaced in between is read again, its progress and not the old one.
TEST_F(SaveManagerReadAhead, TheRegistryTakesTheReadingOrReadsTheNewFile) {
    const std::string saved = R"({"save":{"coins":5},"ads":{"shown":3}})";
    for (bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "replaced" : "unchanged");
        Engine::World world;
        world.Scenes().Register("Main_Grid", 101, [](Engine::World&) {});
        world.Scenes().LoadImmediate("Main_Grid");
        WriteInPlace(path, saved);
        SaveReadAhead::Start(path, "save", CopyingReader());
        if (replaced) Engine::AtomicFile::Write(path, R"({"save":{"coins":6},"ads":{"shown":4}})");
        SaveManager& saves = Engine::SceneObject::Create("save_manager").AddComponent<SaveManager>();
        EchoSaveable game;
        saves.Register(game);
        std::any ahead = saves.TakeReadAhead("save");
        EXPECT_EQ(ahead.has_value(), !replaced);
        if (ahead.has_value()) {
            game.text = std::any_cast<std::string>(ahead);
        } else {
            ASSERT_TRUE(saves.ReadSaveData("save", [&](JsonScanner& scan, const std::shared_ptr<const std::string>&) {
                scan.Peek();
                const size_t start = scan.Offset();
                scan.SkipValue();
                game.text = std::string(scan.Since(start));
            }));
        }
        EXPECT_FALSE(saves.TakeReadAhead("save").has_value());  // once
        EXPECT_TRUE(saves.Write());
        saves.WaitForSavePoints();
        EXPECT_EQ(dir.Read("save.json"), replaced ? R"({"save":{"coins":6},"ads":{"shown":4}})" : saved);
        saves.Release(game);
        world.DestroyImmediate(saves.Owner());
    }
}
