// The three files the game keeps in its data folder (the save file, the
// settings, the level map) under attack from outside:
//   - there but unreadable (an I/O error, a folder in the file's place): the
//     file is left exactly as it is, the game plays on in memory, an error
//     names the file, and no write replaces it, not even once it reads again;
//   - a FIFO or a device in the file's place: nothing blocks, and it is moved
//     aside like a file that is not JSON, so the next write starts afresh;
//   - one bad file after another: every one of them is kept.
//
// As root, permission bits do not stop a read, so "cannot be read" is made
// with a symbolic link to /proc/self/mem, whose first page is never mapped:
// opening it works and reading it fails with EIO, just as a failing disk does.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/io/SettingsStore.h"
#include "platform/LevelMapProgress.h"
#include "platform/SaveManager.h"
#include "support/FifoWatchdog.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using Engine::DataFolder;
using Engine::LogLevel;

class CoinsSaveable : public Platform::Saveable {
public:
    std::string SaveId() const override { return "save"; }
    Platform::Record Save() override {
        Platform::Record r = Platform::Record::Dictionary();
        r.Add("coins", coins);
        return r;
    }
    int coins = 0;
};

// One store, opened from the data folder: `Change` sets its value in memory,
// `Value` reads it back from memory, `Write` puts it on disk.
class Store {
public:
    virtual ~Store() = default;
    virtual void Change(int value) = 0;
    virtual int Value() = 0;  // -1 when the store has none
    virtual bool Write() = 0;
};

class SaveStore : public Store {
public:
    explicit SaveStore(Engine::World& world) : world_(world) {
        manager_ = &Engine::SceneObject::Create("save_manager").AddComponent<Platform::SaveManager>();
        manager_->Register(game_);
        auto saved = manager_->GetSaveData("save");
        game_.coins = saved ? int((*saved)["coins"].Int()) : -1;
    }
    ~SaveStore() override {
        manager_->Unregister(game_);
        world_.Destroy(manager_->Owner());
        world_.Step(0.0f);
    }
    void Change(int value) override { game_.coins = value; }
    int Value() override { return game_.coins; }
    bool Write() override { return manager_->Write(); }

private:
    Engine::World& world_;
    Platform::SaveManager* manager_ = nullptr;
    CoinsSaveable game_;
};

class SettingsStore : public Store {
public:
    SettingsStore() { Engine::SettingsStore::ResetInstance(); }
    ~SettingsStore() override { Engine::SettingsStore::ResetInstance(); }
    void Change(int value) override { Engine::SettingsStore::Instance().SetInt("coins", value); }
    int Value() override { return Engine::SettingsStore::Instance().GetInt("coins", -1); }
    bool Write() override { return Engine::SettingsStore::Instance().Save(); }
};

class LevelMapStore : public Store {
public:
    void Change(int value) override { map_.SetLevelText("Level1", "coins", std::to_string(value)); }
    int Value() override {
        std::string text = map_.GetLevelText("Level1", "coins");
        return text.empty() ? -1 : std::stoi(text);
    }
    bool Write() override {
        // Every change writes at once; a change that repeats the value writes it again.
        Change(Value());
        return true;
    }

private:
    Platform::LevelMapProgress map_{{"Level1", "Level2"}};
};

struct StoreKind {
    const char* file;
    std::string holding7;  // the file's text when it holds the value 7
    std::function<std::unique_ptr<Store>(Engine::World&)> open;
};

const StoreKind kStores[] = {
    {"save.json", R"({"save":{"coins":7}})", [](Engine::World& w) { return std::make_unique<SaveStore>(w); }},
    {"settings.json", R"({"coins":{"i":7}})", [](Engine::World&) { return std::make_unique<SettingsStore>(); }},
    {"levelmap.json", R"({"Level1":{"completed":false,"bools":{},"texts":{"coins":"7"}}})",
     [](Engine::World&) { return std::make_unique<LevelMapStore>(); }},
};

struct AttackedDataFiles : ::testing::Test {
    TestSupport::TempDir dir;
    Engine::World world;
    AttackedDataFiles() {
        world.Scenes().Register("Main_Grid", 0, [](Engine::World&) {});
        world.Scenes().LoadImmediate("Main_Grid");
        DataFolder::SetRoot(dir.Path());
    }
    ~AttackedDataFiles() override {
        Engine::SettingsStore::ResetInstance();
        DataFolder::SetRoot({});
    }
    fs::path PathOf(const char* name) const { return dir.Path() / name; }
    void Clear() {
        for (auto& entry : fs::directory_iterator(dir.Path())) fs::remove_all(entry.path());
    }
};

// What stands in the file's place, and how to tell it is still there untouched.
struct Unreadable {
    const char* name;
    std::function<void(const fs::path&)> make;
    std::function<bool(const fs::path&)> untouched;
};

const Unreadable kUnreadable[] = {
    {"an I/O error on reading", [](const fs::path& p) { fs::create_symlink("/proc/self/mem", p); },
     [](const fs::path& p) { return fs::is_symlink(p) && fs::read_symlink(p) == "/proc/self/mem"; }},
    {"a folder in the file's place",
     [](const fs::path& p) {
         fs::create_directory(p);
         std::FILE* f = std::fopen((p / "keep.txt").c_str(), "w");
         std::fputs("kept", f);
         std::fclose(f);
     },
     [](const fs::path& p) { return fs::is_directory(p) && fs::exists(p / "keep.txt"); }},
};

TEST_F(AttackedDataFiles, AFileThatCannotBeReadIsNeverWrittenOverEvenOnceItReadsAgain) {
    for (const StoreKind& kind : kStores) {
        for (const Unreadable& fault : kUnreadable) {
            SCOPED_TRACE(std::string(kind.file) + ", " + fault.name);
            fs::path file = PathOf(kind.file);
            fault.make(file);
            {
                TestSupport::LogCapture log;
                std::unique_ptr<Store> store = kind.open(world);
                store->Value();  // the settings are read on first use
                EXPECT_TRUE(log.Contains(LogLevel::Error, file.string())) << "the error names the file";
                store->Change(3);
                EXPECT_EQ(store->Value(), 3) << "the game plays on in memory";
                store->Write();
                EXPECT_TRUE(fault.untouched(file));

                // The fault mends: the file reads again, and holds progress this run never loaded.
                fs::remove_all(file);
                dir.Write(kind.file, kind.holding7);
                store->Change(4);
                store->Write();
                EXPECT_EQ(dir.Read(kind.file), kind.holding7);
            }
            // The next run finds it.
            EXPECT_EQ(kind.open(world)->Value(), 7);
            Clear();
        }
    }
}

TEST_F(AttackedDataFiles, AFileThatIsGoneWhenItReadsAgainIsWrittenAfresh) {
    for (const StoreKind& kind : kStores) {
        SCOPED_TRACE(kind.file);
        fs::path file = PathOf(kind.file);
        fs::create_symlink("/proc/self/mem", file);
        std::unique_ptr<Store> store = kind.open(world);
        store->Change(5);
        store->Write();
        EXPECT_TRUE(fs::is_symlink(file));
        fs::remove(file);
        EXPECT_TRUE(store->Write());
        store.reset();
        EXPECT_EQ(kind.open(world)->Value(), 5);
        Clear();
    }
}

// Not regular files: nothing waits on them, and each is moved aside like a file that is not JSON.
struct NotAFile {
    const char* name;
    std::function<void(const fs::path&)> make;
};

const NotAFile kNotFiles[] = {
    {"a FIFO", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }},
    {"a device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
};

TEST_F(AttackedDataFiles, AFifoOrADeviceInTheFilesPlaceIsMovedAsideWithoutWaiting) {
    for (const StoreKind& kind : kStores) {
        for (const NotAFile& notFile : kNotFiles) {
            SCOPED_TRACE(std::string(kind.file) + ", " + notFile.name);
            fs::path file = PathOf(kind.file);
            notFile.make(file);
            TestSupport::LogCapture log;
            TestSupport::FifoWatchdog watchdog(file);
            std::unique_ptr<Store> store = kind.open(world);
            EXPECT_EQ(store->Value(), -1) << "the store starts afresh";
            EXPECT_TRUE(fs::exists(fs::symlink_status(fs::path(file.string() + ".corrupt"))))
                << "moved aside, as a file that cannot be parsed is";
            EXPECT_TRUE(log.Contains(LogLevel::Warning, file.string() + ".corrupt"));
            store->Change(6);
            EXPECT_TRUE(store->Write());
            store.reset();
            EXPECT_EQ(kind.open(world)->Value(), 6);
            EXPECT_FALSE(watchdog.Unblocked()) << "the store waited on the file";
            Clear();
        }
    }
}

TEST_F(AttackedDataFiles, EveryBadFileIsKeptNotJustTheLastOne) {
    for (const StoreKind& kind : kStores) {
        SCOPED_TRACE(kind.file);
        for (const char* bad : {"{\"first bad\"", "{\"second bad\""}) {
            dir.Write(kind.file, bad);
            std::unique_ptr<Store> store = kind.open(world);
            EXPECT_EQ(store->Value(), -1);
            store->Change(1);
            EXPECT_TRUE(store->Write());
        }
        EXPECT_EQ(dir.Read(std::string(kind.file) + ".corrupt"), "{\"second bad\"");
        EXPECT_EQ(dir.Read(std::string(kind.file) + ".corrupt.1"), "{\"first bad\"");
        Clear();
    }
}

}  // namespace
