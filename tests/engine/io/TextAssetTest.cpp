/*
 * Checks that text assets are read only from below a content root, and how that root is chosen.
 * The fixture builds a temporary tree with one real file outside the root, then sets the root
 * through static calls, so the setting is shared by the whole test program and has to be undone
 * after each test. A refused or missing asset reads as nullopt, while an empty file reads as an
 * empty string. Most tests also capture the log, because whether a refusal is reported is part of
 * what they check.
 */
#include "engine/io/TextAsset.h"

#include <gtest/gtest.h>

#include "engine/io/ContentFolder.h"
#include <sys/stat.h>

#include <filesystem>

#include "support/FifoWatchdog.h"
#include "support/LogCapture.h"
#include "support/ScopedEnv.h"
#include "support/TempDir.h"

namespace {

using Engine::ContentFolder;
using Engine::LogLevel;
using Engine::TextAsset;

class TextAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.Write("outside.txt", "not content");
        // The letter Ș takes two bytes in UTF-8, so the read must hand the bytes back unchanged.
        dir.Write("content/word/levels/a.json", "{\"letters\":\"ȘARPE\"}");
        dir.Write("content/word/levels/empty.json", "");
        ContentFolder::SetRoot(dir.Path() / "content");
    }
    // Both settings outlive the fixture. An empty root removes the override, and a count of zero
    // stops missing files from being pending.
    void TearDown() override {
        ContentFolder::SetRoot({});
        ContentFolder::SetPartsArriving(0);
    }
    TestSupport::TempDir dir;
};

TEST_F(TextAssetTest, ReadsAFileBelowTheContentFolder) {
    TextAsset level("word/levels/a.json");
    EXPECT_TRUE(level.Exists());
    EXPECT_EQ(level.Read(), "{\"letters\":\"ȘARPE\"}");
    EXPECT_EQ(TextAsset("word/levels/empty.json").Read(), "");
}

TEST_F(TextAssetTest, MissingAssetsAndFoldersAreNotAssets) {
    TestSupport::LogCapture log;
    // A folder that exists is treated like a missing file: it is there on disk but has no text to
    // read.
    for (const char* path : {"word/levels/missing.json", "word/levels"}) {
        SCOPED_TRACE(path);
        EXPECT_FALSE(TextAsset(path).Exists());
        EXPECT_EQ(TextAsset(path).Read(), std::nullopt);
    }
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "word/levels/missing.json"));
}

TEST_F(TextAssetTest, EmptyPathIsNoAssetAndQuiet) {
    TestSupport::LogCapture log;
    // An asset without a path stands for none chosen, so asking for it is no mistake and logs
    // nothing.
    TextAsset none;
    EXPECT_TRUE(none.IsEmpty());
    EXPECT_FALSE(none.Exists());
    EXPECT_EQ(none.Read(), std::nullopt);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(TextAssetTest, PathsLeavingTheContentFolderAreRefused) {
    auto absolute = (dir.Path() / "outside.txt").string();
    // The second path starts inside the root: the first ".." cancels "word" and the next one
    // leaves. The target exists, so the warning must come from the path and not from a missing
    // file.
    for (const char* path : {"../outside.txt", "word/../../outside.txt", "..\\outside.txt", absolute.c_str()}) {
        SCOPED_TRACE(path);
        TestSupport::LogCapture log;
        EXPECT_FALSE(TextAsset(path).Exists());
        EXPECT_EQ(TextAsset(path).Read(), std::nullopt);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "must stay inside the content folder"));
    }
}

TEST(ContentFolderLocation, OverrideWinsOverEnvironmentWhichWinsOverTheSourceTree) {
    TestSupport::ScopedEnv env(ContentFolder::EnvironmentVariable, nullptr);
    ContentFolder::SetRoot({});
    // The test binary has no content/ beside it, so the source tree's is used.
    EXPECT_EQ(ContentFolder::Root(), LX_SOURCE_CONTENT_DIR);
    // The root has already been asked for once above, so this also shows that the first answer is
    // not kept.
    env.Set("/from/env");
    EXPECT_EQ(ContentFolder::Root(), "/from/env");
    ContentFolder::SetRoot("/from/option");
    EXPECT_EQ(ContentFolder::Root(), "/from/option");
    EXPECT_EQ(ContentFolder::Resolve("word/a.json"), "/from/option/word/a.json");
    ContentFolder::SetRoot({});
    EXPECT_EQ(ContentFolder::Root(), "/from/env");
}

TEST_F(TextAssetTest, AFifoAFolderOrAnOversizedFileIsNoTextAndNothingWaits) {
    auto content = dir.Path() / "content";
    // Opening a FIFO for reading normally blocks until something opens it for writing, so its type
    // has to be noticed without such a wait.
    ASSERT_EQ(::mkfifo((content / "word/levels/fifo.json").c_str(), 0600), 0);
    std::filesystem::create_directory(content / "word/levels/folder.json");
    dir.Write("content/word/levels/big.json", std::string(2000, ' '));
    struct Case {
        const char* path;
        std::size_t maxBytes;
    };
    const Case cases[] = {
        {"word/levels/fifo.json", TextAsset::kDefaultMaxBytes},
        {"word/levels/folder.json", TextAsset::kDefaultMaxBytes},
        {"word/levels/big.json", 1000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        TestSupport::FifoWatchdog watchdog(content / "word/levels/fifo.json");
        TestSupport::LogCapture log;
        TextAsset asset(c.path);
        // For big.json either answer passes here, since the limit is handed to Read alone.
        EXPECT_FALSE(asset.Exists() && std::string(c.path) != "word/levels/big.json");
        EXPECT_EQ(asset.Read(c.maxBytes), std::nullopt);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, c.path));
        EXPECT_FALSE(watchdog.Unblocked()) << "reading the asset waited on the FIFO";
    }
    // The limit is inclusive: 2000 bytes pass a limit of 2000, while the same file was refused at
    // 1000.
    EXPECT_EQ(TextAsset("word/levels/big.json").Read(2000), std::string(2000, ' '));
}

}  // namespace

// Of the four combinations only a missing file with 2 parts arriving is pending; a file already
// there is ready whatever the count.
TEST_F(TextAssetTest, AFileIsPendingOnlyWhileItIsMissingAndContentIsArriving) {
    dir.Write("content/word/here.json", "{}");
    struct Case { int arriving; const char* file; bool pending; };
    for (Case c : {Case{0, "word/later.json", false}, Case{0, "word/here.json", false},
                   Case{2, "word/later.json", true}, Case{2, "word/here.json", false}}) {
        ContentFolder::SetPartsArriving(c.arriving);
        EXPECT_EQ(ContentFolder::Pending(c.file), c.pending) << c.file << " with " << c.arriving << " parts arriving";
    }
}
