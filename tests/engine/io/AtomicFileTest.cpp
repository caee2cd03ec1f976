/*
 * Checks that file writes either replace the target completely or leave the old contents alone,
 * that reads tell a missing file from an unreadable one, and that broken files are moved aside
 * under numbered names. Each test works in its own temporary folder. Many compare the full list of
 * file names afterwards, since a forgotten temporary file would show up there, and capture the log
 * to check what was reported.
 */
#include "engine/io/AtomicFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/FileSizeLimit.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace {

using Engine::AtomicFile;
using Engine::LogLevel;
namespace fs = std::filesystem;

// Sorted because directory iteration has no fixed order, while the tests compare the whole list.
std::vector<std::string> FileNames(const fs::path& folder) {
    std::vector<std::string> names;
    for (auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

using TestSupport::FileSizeLimit;

TEST(AtomicFile, WriteReplacesTheFileAndLeavesNoTemporaryBehind) {
    TestSupport::TempDir dir;
    auto path = dir.Path() / "save.json";
    ASSERT_TRUE(AtomicFile::Write(path, "first"));
    ASSERT_TRUE(AtomicFile::Write(path, "{\"nume\":\"Ștefan\"}"));
    EXPECT_EQ(AtomicFile::Read(path), "{\"nume\":\"Ștefan\"}");
    EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{"save.json"});
}

TEST(AtomicFile, ReadOfAMissingFileIsNothingAndQuiet) {
    TestSupport::TempDir dir;
    TestSupport::LogCapture log;
    EXPECT_EQ(AtomicFile::Read(dir.Path() / "missing.json"), std::nullopt);
    // A missing parent folder counts as a missing file too, not as an error worth logging.
    EXPECT_EQ(AtomicFile::Read(dir.Path() / "no-folder" / "missing.json"), std::nullopt);
    EXPECT_TRUE(log.Lines().empty());
}

TEST(AtomicFile, ReadOfSomethingThereButNotReadableAsTextIsNothingWithAnError) {
    struct Case {
        const char* name;
        void (*make)(const fs::path&);
    };
    // Each maker puts something at the path that exists but cannot be read as a whole:
    // /proc/self/mem opens but fails when read from its start, /dev/zero never ends, and the last
    // file is one byte over the limit, 67108864 + 1.
    const Case cases[] = {
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
        {"an I/O error", [](const fs::path& p) { fs::create_symlink("/proc/self/mem", p); }},
        {"a device", [](const fs::path& p) { fs::create_symlink("/dev/zero", p); }},
        {"beyond 64 MiB", [](const fs::path& p) {
             // Creates an empty file first, because resize_file works only on one that exists.
             std::FILE* f = std::fopen(p.c_str(), "w");
             std::fclose(f);
             fs::resize_file(p, (64u << 20) + 1);  // sparse: takes no disk
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::TempDir dir;
        c.make(dir.Path() / "save.json");
        // Capturing starts after the setup, so the lines come from the read alone.
        TestSupport::LogCapture log;
        EXPECT_EQ(AtomicFile::Read(dir.Path() / "save.json"), std::nullopt);
        EXPECT_TRUE(log.Contains(LogLevel::Error, (dir.Path() / "save.json").string()));
    }
}

TEST(AtomicFile, WriteIntoAPathWhoseParentIsAFileFailsWithAnError) {
    TestSupport::TempDir dir;
    dir.Write("blocker", "a regular file, not a folder");
    TestSupport::LogCapture log;
    EXPECT_FALSE(AtomicFile::Write(dir.Path() / "blocker" / "settings.json", "{}"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "blocker"));
    // The file standing in the way must come through unchanged.
    EXPECT_EQ(dir.Read("blocker"), "a regular file, not a folder");
}

TEST(AtomicFile, FailedRenameRemovesTheTemporaryFile) {
    TestSupport::TempDir dir;
    // A non-empty folder where the file should go: the rename over it fails.
    dir.Write("save.json/keep.txt", "kept");
    TestSupport::LogCapture log;
    EXPECT_FALSE(AtomicFile::Write(dir.Path() / "save.json", "new"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "rename"));
    // Only the folder may remain: the new text had already gone to a temporary file beside it,
    // which has to be removed when the rename fails.
    EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{"save.json"});
    EXPECT_EQ(dir.Read("save.json/keep.txt"), "kept");
}

TEST(AtomicFile, FullDiskLeavesTheOldFileIntact) {
    TestSupport::TempDir dir;
    auto path = dir.Path() / "save.json";
    ASSERT_TRUE(AtomicFile::Write(path, "old contents"));
    TestSupport::LogCapture log;
    {
        // The old text of 12 bytes fits the limit, the new one of 4096 does not, so the write
        // fails as on a full disk. The inner scope ends the limit before the checks below.
        FileSizeLimit limit(64);
        EXPECT_FALSE(AtomicFile::Write(path, std::string(4096, 'x')));
    }
    EXPECT_TRUE(log.Contains(LogLevel::Error, "save.json"));
    EXPECT_EQ(AtomicFile::Read(path), "old contents");
    EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{"save.json"});
}

TEST(AtomicFile, MoveAsideKeepsEveryBadFileUpToFiveTheOldestGoingFirst) {
    TestSupport::TempDir dir;
    TestSupport::LogCapture log;
    for (int i = 1; i <= 7; ++i) {
        // The number in the contents tells the rounds apart, so the checks can see which file went
        // where.
        dir.Write("settings.json", "{broken " + std::to_string(i));
        ASSERT_TRUE(AtomicFile::MoveAside(dir.Path() / "settings.json"));
        EXPECT_FALSE(fs::exists(dir.Path() / "settings.json"));
    }
    // After seven rounds the unnumbered name holds the newest, 7, and the suffixes 1 to 4 hold 6,
    // 5, 4 and 3. Files 1 and 2 have been dropped.
    EXPECT_EQ(FileNames(dir.Path()), (std::vector<std::string>{"settings.json.corrupt", "settings.json.corrupt.1",
                                                               "settings.json.corrupt.2", "settings.json.corrupt.3",
                                                               "settings.json.corrupt.4"}));
    EXPECT_EQ(dir.Read("settings.json.corrupt"), "{broken 7");
    EXPECT_EQ(dir.Read("settings.json.corrupt.1"), "{broken 6");
    EXPECT_EQ(dir.Read("settings.json.corrupt.4"), "{broken 3");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, (dir.Path() / "settings.json.corrupt").string()));
}

TEST(AtomicFile, MoveAsideOfMissingFileDoesNothing) {
    TestSupport::TempDir dir;
    EXPECT_FALSE(AtomicFile::MoveAside(dir.Path() / "settings.json"));
    EXPECT_TRUE(FileNames(dir.Path()).empty());
}

}  // namespace

TEST(AtomicFileLeftovers, ASuccessfulWriteClearsTemporariesLeftByAnInterruptedOne) {
    TestSupport::TempDir dir;
    std::string target = dir / "save.json";
    // A leftover is recognised by the target's own name in front of ".tmp-". The one below belongs
    // to another target, perhaps still being written, and has to stay.
    dir.Write("save.json.tmp-Ab12Cd", "{\"half");
    dir.Write("other.json.tmp-Ab12Cd", "not ours");
    ASSERT_TRUE(Engine::AtomicFile::Write(target, "{}"));
    EXPECT_FALSE(std::filesystem::exists(dir / "save.json.tmp-Ab12Cd"));
    EXPECT_TRUE(std::filesystem::exists(dir / "other.json.tmp-Ab12Cd"));
    EXPECT_EQ(dir.Read("save.json"), "{}");
}
