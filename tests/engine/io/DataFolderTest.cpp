/*
 * Checks where the data folder lies and how files are read, written, deleted and moved aside in it
 * by name. The root is static state shared by all tests, so it is set for a test and cleared again
 * afterwards. Names that would lead out of the folder are refused by each operation tried here.
 */
#include "engine/io/DataFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/LogCapture.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace {

using Engine::DataFolder;
using Engine::LogLevel;
namespace fs = std::filesystem;

// The root is a subfolder that does not exist yet. The first write therefore has to create it, and
// the temporary folder around it leaves room for files outside the root.
class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override { DataFolder::SetRoot(dir.Path() / "data"); }
    // An empty path removes the override, so the next test does not inherit a root whose folder is
    // gone.
    void TearDown() override { DataFolder::SetRoot({}); }
    TestSupport::TempDir dir;
};

TEST(DataFolderLocation, OverrideWinsOverEnvironmentWhichWinsOverTheUserFolder) {
    TestSupport::TempDir dir;
    // SDL puts the per-user folder under XDG_DATA_HOME on desktop Linux.
    TestSupport::ScopedEnv xdg("XDG_DATA_HOME", (dir.Path() / "xdg").c_str());
    TestSupport::ScopedEnv env(DataFolder::EnvironmentVariable, nullptr);
    DataFolder::SetRoot({});
    // Both sides are normalised, so a difference in the spelling of the path does not count.
    EXPECT_EQ(fs::path(DataFolder::Root()).lexically_normal(),
              (dir.Path() / "xdg" / "Lexiweave" / "Lexiweave" / "").lexically_normal());

    // The root changes without another SetRoot call, so the environment has to be consulted again
    // on each lookup rather than remembered.
    env.Set((dir.Path() / "from-env").c_str());
    EXPECT_EQ(DataFolder::Root(), dir.Path() / "from-env");

    DataFolder::SetRoot(dir.Path() / "from-option");
    EXPECT_EQ(DataFolder::Root(), dir.Path() / "from-option");
    EXPECT_EQ(DataFolder::FullPath("save.json"), (dir.Path() / "from-option" / "save.json").string());

    DataFolder::SetRoot({});
    EXPECT_EQ(DataFolder::Root(), dir.Path() / "from-env");
}

TEST_F(DataFolderTest, WriteCreatesTheFolderAndTheFileReadsBack) {
    EXPECT_FALSE(DataFolder::Exists("save.json"));
    EXPECT_EQ(DataFolder::ReadAllText("save.json"), std::nullopt);
    ASSERT_TRUE(DataFolder::WriteAllText("save.json", "{\"coins\":500}"));
    EXPECT_TRUE(DataFolder::Exists("save.json"));
    EXPECT_EQ(DataFolder::ReadAllText("save.json"), "{\"coins\":500}");
    // Reads past the class under test to show that the file really lies in the folder that was
    // set.
    EXPECT_EQ(dir.Read("data/save.json"), "{\"coins\":500}");
}

TEST_F(DataFolderTest, DeleteRemovesTheFileAndAnswersTrueWhenAlreadyGone) {
    ASSERT_TRUE(DataFolder::WriteAllText("Main_Grid.json", "{}"));
    EXPECT_TRUE(DataFolder::Delete("Main_Grid.json"));
    EXPECT_FALSE(DataFolder::Exists("Main_Grid.json"));
    // The second call finds nothing to remove and still succeeds: what counts is that the file is
    // absent afterwards.
    EXPECT_TRUE(DataFolder::Delete("Main_Grid.json"));
}

TEST_F(DataFolderTest, MoveAsideKeepsTheBrokenFileAsCorrupt) {
    ASSERT_TRUE(DataFolder::WriteAllText("save.json", "{nope"));
    TestSupport::LogCapture log;
    EXPECT_TRUE(DataFolder::MoveAside("save.json"));
    EXPECT_FALSE(DataFolder::Exists("save.json"));
    EXPECT_EQ(DataFolder::ReadAllText("save.json.corrupt"), "{nope");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "save.json.corrupt"));
}

TEST_F(DataFolderTest, WriteFailsWithAnErrorWhenTheFolderCannotBeMade) {
    dir.Write("file", "not a folder");
    // The root now lies beneath a regular file, so no folder can be created there.
    DataFolder::SetRoot(dir.Path() / "file" / "data");
    TestSupport::LogCapture log;
    EXPECT_FALSE(DataFolder::WriteAllText("save.json", "{}"));
    EXPECT_GE(log.Count(LogLevel::Error), 1);
}

TEST_F(DataFolderTest, NamesThatLeaveTheFolderAreRefused) {
    dir.Write("outside.txt", "secret");
    // The names climb out directly, start at the file system root, climb out after entering a
    // subfolder, or use a backslash as separator.
    for (const char* name : {"../outside.txt", "/etc/passwd", "a/../../outside.txt", "..\\outside.txt", ""}) {
        SCOPED_TRACE(name);
        TestSupport::LogCapture log;
        EXPECT_FALSE(DataFolder::Exists(name));
        EXPECT_EQ(DataFolder::ReadAllText(name), std::nullopt);
        EXPECT_FALSE(DataFolder::WriteAllText(name, "overwritten"));
        // False here means refused; a permitted name whose file is missing would give true.
        EXPECT_FALSE(DataFolder::Delete(name));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "must stay inside the data folder"));
    }
    // The file beside the root is unchanged, so neither the write nor the delete reached it.
    EXPECT_EQ(dir.Read("outside.txt"), "secret");
}

}  // namespace
