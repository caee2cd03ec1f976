/*
 * Runs the settings store against a temporary data folder and checks what survives a simulated
 * restart. Values live in memory with their type and reach the JSON file only through Save or
 * SaveChanges; dropping the instance and asking for it again makes a new store read that file. A
 * file that does not parse, or holds a value that does not fit its type, is renamed and the store
 * starts empty. The tests share one path: SetUp points the data folder at the temporary directory
 * before the first access, and Restart stands for closing and reopening the game.
 */
#include "engine/io/SettingsStore.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using Engine::DataFolder;
using Engine::LogLevel;
using Engine::SettingsStore;
namespace fs = std::filesystem;

class SettingsStoreTest : public ::testing::Test {
protected:
    // The root is set before the instance is dropped, so whichever access comes next finds the
    // test's own folder.
    void SetUp() override {
        DataFolder::SetRoot(dir.Path());
        SettingsStore::ResetInstance();
    }
    void TearDown() override {
        SettingsStore::ResetInstance();
        DataFolder::SetRoot({});
    }
    // As if the game started again: the next access reads the file.
    SettingsStore& Restart() {
        // Unsaved values are lost with the old instance. Tests go on with the reference returned
        // here, not with one taken earlier.
        SettingsStore::ResetInstance();
        return SettingsStore::Instance();
    }
    TestSupport::TempDir dir;
    // Declared after dir and so destroyed before it, while the folder still exists.
    Engine::World world;  // holds the store Instance() answers
};

TEST_F(SettingsStoreTest, ValuesKeepTheirTypesThroughTheFile) {
    auto& store = SettingsStore::Instance();
    store.SetInt("lastlevel", 3);
    store.SetFloat("HighScore", 12.5f);
    // 0.3 has no exact binary form, so the equality check below holds only if the file keeps
    // enough digits to give back the same float; 12.5 is exact and would not show a loss.
    store.SetFloat("SoundVolume", 0.3f);
    store.SetString("name", "Ștefan");
    store.SetInt("count", -7);
    ASSERT_TRUE(store.Save());

    auto& again = Restart();
    EXPECT_EQ(again.GetInt("lastlevel"), 3);
    EXPECT_EQ(again.GetFloat("HighScore"), 12.5f);
    EXPECT_EQ(again.GetFloat("SoundVolume"), 0.3f);
    EXPECT_EQ(again.GetString("name"), "Ștefan");
    EXPECT_EQ(again.GetInt("count"), -7);
    // An int is not a float, nor a float an int.
    EXPECT_EQ(again.GetFloat("lastlevel", -1.0f), -1.0f);
    // A type mismatch answers the caller's default, as a missing key does; 12.5 is not cut down to
    // 12.
    EXPECT_EQ(again.GetInt("HighScore", -1), -1);
    EXPECT_EQ(again.GetInt("name", -1), -1);

    // The file's form is pinned as well: each value sits under a letter for its type, so a
    // whole-numbered float can still be told from an int.
    auto text = dir.Read(SettingsStore::FileName);
    EXPECT_NE(text.find("\"lastlevel\":{\"i\":3}"), std::string::npos) << text;
    EXPECT_NE(text.find("\"HighScore\":{\"f\":12.5}"), std::string::npos) << text;
}

TEST_F(SettingsStoreTest, FloatsWithoutAJsonNumberSurviveTheFile) {
    auto& store = SettingsStore::Instance();
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.SetFloat("up", std::numeric_limits<float>::infinity());
    store.SetFloat("down", -std::numeric_limits<float>::infinity());
    store.SetInt("kept", 1);
    ASSERT_TRUE(store.Save());

    // Capturing starts after the save, so only warnings from reading the file back are counted. A
    // file taken for broken would log one and lose "kept" too.
    TestSupport::LogCapture log;
    auto& again = Restart();
    EXPECT_TRUE(std::isnan(again.GetFloat("nan")));
    EXPECT_EQ(again.GetFloat("up"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(again.GetFloat("down"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(again.GetInt("kept"), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(SettingsStoreTest, ChangesReachTheFileOnlyOnSave) {
    auto& store = SettingsStore::Instance();
    store.SetInt("lastlevel", 1);
    EXPECT_FALSE(fs::exists(dir.Path() / SettingsStore::FileName));
    // The 0 is the default: the 1 was only in the instance that Restart dropped.
    EXPECT_EQ(Restart().GetInt("lastlevel", 0), 0);
}

// What the app runs when it pauses: a pause with nothing changed (a window
// event at start-up, say) writes nothing; a change is written once, and
// again after a write that failed.
TEST_F(SettingsStoreTest, SaveChangesWritesOnlyWhatChanged) {
    auto& store = SettingsStore::Instance();
    EXPECT_EQ(store.GetInt("lastlevel"), 0);
    EXPECT_TRUE(store.SaveChanges());
    EXPECT_FALSE(fs::exists(dir.Path() / SettingsStore::FileName));
    store.SetInt("lastlevel", 1);
    EXPECT_TRUE(store.SaveChanges());
    // Marker text in place of the real file: any write by the store would replace it, so finding
    // it intact proves that nothing was written.
    dir.Write(SettingsStore::FileName, "left alone");
    EXPECT_TRUE(store.SaveChanges());
    EXPECT_EQ(dir.Read(SettingsStore::FileName), "left alone");

    dir.Write("file", "not a folder");
    // The root now lies under a regular file, where no folder or file can be made, so the write
    // must fail.
    DataFolder::SetRoot(dir.Path() / "file");
    auto& failing = Restart();
    failing.SetInt("count", 2);
    TestSupport::LogCapture log;
    EXPECT_FALSE(failing.SaveChanges());
    DataFolder::SetRoot(dir.Path());
    // The same store now succeeds, so the folder is looked up at each save and the failed write
    // left the change pending. Had it been marked as written, this call would still answer true,
    // but the restart below would not find the 2.
    EXPECT_TRUE(failing.SaveChanges());
    EXPECT_EQ(Restart().GetInt("count"), 2);
}

TEST_F(SettingsStoreTest, MissingKeysAnswerTheDefault) {
    auto& store = SettingsStore::Instance();
    EXPECT_EQ(store.GetInt("lastlevel"), 0);
    EXPECT_EQ(store.GetInt("lastlevel", 5), 5);
    EXPECT_EQ(store.GetFloat("HighScore"), 0.0f);
    EXPECT_EQ(store.GetString("name", "none"), "none");
    // Asking for a key with a default does not create it.
    EXPECT_FALSE(store.HasKey("lastlevel"));
}

TEST_F(SettingsStoreTest, DeletedKeysStayDeletedAfterSave) {
    auto& store = SettingsStore::Instance();
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetFloat("c", 3);
    store.DeleteKey("a");
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_TRUE(store.HasKey("b"));
    ASSERT_TRUE(store.Save());
    auto& again = Restart();
    EXPECT_FALSE(again.HasKey("a"));
    EXPECT_EQ(again.GetInt("b"), 2);

    again.DeleteAll();
    EXPECT_FALSE(again.HasKey("b"));
    ASSERT_TRUE(again.Save());
    // An empty store still writes its file; otherwise the old keys would come back at the next
    // start.
    EXPECT_EQ(dir.Read(SettingsStore::FileName), "{}");
}

TEST_F(SettingsStoreTest, UnreadableFileIsMovedAsideAndTheStoreStartsEmpty) {
    // One bad value condemns the whole file. An int ends at 2147483647, well below 99999999999,
    // and a float at about 3.4e38, far below 1e300.
    const char* broken[] = {
        "{\"lastlevel\":{\"i\":3",            // cut off mid-write
        "[1,2,3]",                            // JSON, but not an object
        "{\"lastlevel\":3}",                  // value without its type
        "{\"lastlevel\":{\"x\":3}}",          // unknown type
        "{\"lastlevel\":{\"i\":1.5}}",        // "int" that is not one
        "{\"lastlevel\":{\"i\":99999999999}}",  // out of range for an int
        "{\"lastlevel\":{\"f\":1e300}}",       // out of range for a float
        "",
    };
    for (const char* text : broken) {
        SCOPED_TRACE(text);
        dir.Write(SettingsStore::FileName, text);
        TestSupport::LogCapture log;
        auto& store = Restart();
        EXPECT_FALSE(store.HasKey("lastlevel"));
        EXPECT_EQ(store.GetInt("lastlevel", 0), 0);
        auto aside = (dir.Path() / "settings.json.corrupt").string();
        EXPECT_TRUE(log.Contains(LogLevel::Warning, aside));
        // The folder is shared by all passes of the loop, so from the second one on the move has
        // to replace the copy set aside before.
        EXPECT_EQ(dir.Read("settings.json.corrupt"), text);
        EXPECT_FALSE(fs::exists(dir.Path() / SettingsStore::FileName));

        // Saving afresh leaves the broken copy alone.
        store.SetInt("lastlevel", 1);
        ASSERT_TRUE(store.Save());
        EXPECT_EQ(dir.Read("settings.json.corrupt"), text);
        // The fresh file is read normally; the copy set aside plays no part in loading.
        EXPECT_EQ(Restart().GetInt("lastlevel"), 1);
    }
}

TEST_F(SettingsStoreTest, FailedSaveAnswersFalseAndKeepsTheValues) {
    dir.Write("file", "not a folder");
    DataFolder::SetRoot(dir.Path() / "file");
    // Restarted under the unusable root, so the store has no file to read and begins empty.
    auto& store = Restart();
    store.SetInt("count", 2);
    TestSupport::LogCapture log;
    EXPECT_FALSE(store.Save());
    EXPECT_GE(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(store.GetInt("count"), 2);

    DataFolder::SetRoot(dir.Path());
    // Saved again without setting the value a second time: what reaches the file is what the store
    // kept in memory through the failure.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(Restart().GetInt("count"), 2);
}

}  // namespace
