/*
 * Carries progress from one data folder to another as a backup code and compares the whole target
 * folder afterwards. CodeOf fills the source folder, makes the code there and leaves the data
 * folder root on the target, so that Restore, which checks and applies the code, works on the
 * second device. The tests cover what is replaced, which old files are kept as copies, and that a
 * refused restore leaves the target as it was.
 */
#include "platform/ProgressBackup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "engine/io/DataFolder.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace Platform;

namespace {

using Files = std::map<std::string, std::string>;

const Files kPhone{{"save.json", R"({"game":{"coins":640,"levels":{"p1":"done"}},"sound":{"music_on":false}})"},
                   {"settings.json", R"({"MusicOn":{"i":0},"HighScore":{"f":812.5}})"},
                   {"levelmap.json", R"({"Level1":{"completed":true}})"}};
// Has no levelmap.json, unlike the phone, which gives the tests a file that exists on one side
// only.
const Files kDesktop{{"save.json", R"({"game":{"coins":5}})"}, {"settings.json", R"({"MusicOn":{"i":1}})"}};

// Two data folders: the device the code is made on and the one it is restored on.
struct ProgressBackupTest : ::testing::Test {
    TestSupport::TempDir from, to;
    ~ProgressBackupTest() override { Engine::DataFolder::SetRoot({}); }

    static void Fill(const TestSupport::TempDir& dir, const Files& files) {
        for (const auto& [name, text] : files) dir.Write(name, text);
    }
    // Every file of the folder with its text.
    static Files Contents(const TestSupport::TempDir& dir) {
        // Only regular files are collected. The test that puts a folder named levelmap.json into
        // the target relies on this when it still expects exactly kDesktop.
        Files files;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Path()))
            if (entry.is_regular_file()) files[entry.path().filename().string()] = dir.Read(entry.path().filename());
        return files;
    }
    std::string CodeOf(const Files& files) {
        Fill(from, files);
        Engine::DataFolder::SetRoot(from.Path());
        ProgressBackup::Made made = ProgressBackup::MakeCode();
        // EXPECT rather than ASSERT, since gtest's ASSERT macros return without a value and cannot
        // be used in a function that returns one.
        EXPECT_EQ(made.failure, ProgressBackup::Failure::None) << made.detail;
        Engine::DataFolder::SetRoot(to.Path());
        return made.code;
    }
    ProgressBackup::Failure Restore(const std::string& code) {
        std::string detail;
        // The check's result goes to Apply even when the code was refused, so Apply has to hand
        // that failure on without touching a file.
        return ProgressBackup::Apply(ProgressBackup::Check(code), detail);
    }
};

TEST_F(ProgressBackupTest, ARestoreReplacesSaveSettingsAndLevelMapKeepingTheOldOnesAsCopies) {
    const std::string code = CodeOf(kPhone);
    Fill(to, kDesktop);
    ASSERT_EQ(Restore(code), ProgressBackup::Failure::None);
    // There is no copy for levelmap.json, because the desktop had none to keep.
    Files expected = kPhone;
    expected["save.json.before-restore"] = kDesktop.at("save.json");
    expected["settings.json.before-restore"] = kDesktop.at("settings.json");
    EXPECT_EQ(Contents(to), expected);

    // A second restore ages the kept copies one step, as corrupt files age.
    ASSERT_EQ(Restore(code), ProgressBackup::Failure::None);
    // The desktop's files move from .before-restore to .before-restore.1, and the phone's files
    // from the first restore take their place. levelmap.json gets its first copy only now, so it
    // has no .1.
    expected["save.json.before-restore.1"] = kDesktop.at("save.json");
    expected["settings.json.before-restore.1"] = kDesktop.at("settings.json");
    for (const auto& [name, text] : kPhone) expected[name + ".before-restore"] = text;
    EXPECT_EQ(Contents(to), expected);
}

TEST_F(ProgressBackupTest, AFileTheBackupHasNoneOfIsRemovedAndKept) {
    const std::string code = CodeOf(kDesktop);
    Fill(to, kPhone);
    ASSERT_EQ(Restore(code), ProgressBackup::Failure::None);
    Files files = Contents(to);
    EXPECT_EQ(files.count("levelmap.json"), 0u);
    EXPECT_EQ(files["levelmap.json.before-restore"], kPhone.at("levelmap.json"));
    EXPECT_EQ(files["save.json"], kDesktop.at("save.json"));
}

TEST_F(ProgressBackupTest, ARefusedCodeOrAnUnreadableFileChangesNothing) {
    const std::string code = CodeOf(kPhone);
    Fill(to, kDesktop);
    std::string changed = code;
    // Picks y if the character is already x, so that the code is certain to differ.
    changed[code.size() - 10] = changed[code.size() - 10] == 'x' ? 'y' : 'x';
    // Decodes without fault, but save.json holds an array where an object is required.
    const std::string notProgress = Engine::BackupCode::Encode(R"({"lexiweave":1,"save.json":[1,2]})");
    struct Case {
        const char* what;
        std::string code;
        ProgressBackup::Failure failure;
    } cases[] = {
        {"one character changed", changed, ProgressBackup::Failure::BadCode},
        {"truncated", code.substr(0, code.size() / 2), ProgressBackup::Failure::BadCode},
        {"a good code of something else", Engine::BackupCode::Encode("hello"), ProgressBackup::Failure::NotProgress},
        {"files that are no JSON objects", notProgress, ProgressBackup::Failure::NotProgress},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Restore(c.code), c.failure) << c.what;
        EXPECT_EQ(Contents(to), kDesktop) << c.what;
    }
    // A folder where the level map should be: it cannot be kept, so nothing is replaced.
    std::filesystem::create_directory(to.Path() / "levelmap.json");
    TestSupport::LogCapture log;
    EXPECT_EQ(Restore(code), ProgressBackup::Failure::Unreadable);
    EXPECT_EQ(Contents(to), kDesktop);
}

TEST_F(ProgressBackupTest, AFileThatDoesNotParseTravelsAsMissing) {
    TestSupport::LogCapture log;
    const std::string code = CodeOf({{"save.json", "{\"game\":"}, {"settings.json", "{}"}});
    ProgressBackup::Checked checked = ProgressBackup::Check(code);
    ASSERT_TRUE(checked.Ok());
    // The unparseable save arrives as no value at all, not as an empty text, while the valid but
    // empty settings object keeps its two characters.
    EXPECT_EQ(checked.files[0].second, std::nullopt);
    EXPECT_EQ(checked.files[1].second, std::optional<std::string>("{}"));
    EXPECT_TRUE(log.Contains("save.json does not parse"));
}

}  // namespace
