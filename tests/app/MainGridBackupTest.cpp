// Backup and restore from the word game's settings: a code copied there and
// restored later brings back the coins, the sound switches and the quiz's
// level map of then; a refused code changes nothing on screen or on disk.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "MainGridFixture.h"
#include "engine/io/Clipboard.h"
#include "engine/ui/Text.h"
#include "platform/LevelMap.h"
#include "platform/SoundService.h"
#include "word/game/GameController.h"
#include "word/menus/BackupPopup.h"

namespace Lexiweave::App {
namespace {

// Ends in a slash so that a child's name can be appended to it; Asking looks up the popup itself
// and so spells the path without one.
constexpr const char* kBackup = "PopupCanvas/Popups/BackupPopup/";

struct MainGridBackupTest : MainGridFixture {
    // Starts from the home screen, since the first tap is on its settings button. The wait after
    // each tap gives the popup time to open before anything on it is pressed.
    void OpenBackup() {
        Tap("Canvas/Screens/home/SettingsButton");
        Wait(0.4f);
        Tap("PopupCanvas/Popups/SettingsPopup/BackupButton");
        Wait(0.4f);
    }
    // Reads the code the way a paste would: the copy button fills the clipboard, then a request
    // for text is made and its answer taken. No answer gives an empty string, which the callers'
    // checks on the code or on the question then catch.
    std::string CopiedCode() {
        Tap(std::string(kBackup) + "CopyButton");
        Engine::Clipboard::AskForText("");
        return Engine::Clipboard::TakeText().value_or("");
    }
    // The backup popup must already be open. The clipboard is filled before the tap because the
    // button works from what it holds at that moment.
    void RestoreFromClipboard(const std::string& code) {
        Engine::Clipboard::SetText(code);
        Tap(std::string(kBackup) + "RestoreButton");
    }
    std::string Status() { return Get<Engine::Text>(std::string(kBackup) + "Status")->GetText(); }
    // True only while the question between a good code and the restore is up; a popup or panel
    // that can't be found counts as not asking.
    bool Asking() {
        auto* popup = Get<BackupPopup>("PopupCanvas/Popups/BackupPopup");
        return popup && popup->confirmPanel && popup->confirmPanel->ActiveSelf();
    }
    // Looks for the copy of a data file that a restore leaves beside it, such as
    // save.json.before-restore.
    bool Kept(const std::string& name) { return std::filesystem::exists(data.Path() / (name + ".before-restore")); }
};

TEST_F(MainGridBackupTest, ARestoredCodeBringsBackTheCoinsSwitchesAndLevelMapOfThen) {
    Open();
    GameController::Instance()->GiveCoins(140, false);
    Platform::SoundService::Instance()->SetSoundTypeOn(Platform::SoundType::Music, false);
    Platform::LevelMap::Instance()->MarkLevelCompleted("Level1");
    OpenBackup();
    const std::string code = CopiedCode();
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test.
    ASSERT_EQ(code.rfind("LXW1.", 0), 0u) << code;

    // Later: more coins, the music back on, another quiz level done.
    GameController::Instance()->GiveCoins(100, false);
    Platform::SoundService::Instance()->SetSoundTypeOn(Platform::SoundType::Music, true);
    Platform::LevelMap::Instance()->MarkLevelCompleted("Level2");
    Frames(2);
    RestoreFromClipboard(code);
    ASSERT_TRUE(Asking()) << "a good code is confirmed first";
    // 500 coins at the start, plus 140 before the copy and 100 after it.
    EXPECT_EQ(GameController::Instance()->Coins(), 740) << "nothing changes before the answer";
    Tap(std::string(kBackup) + "ConfirmRestore/ReplaceButton");
    Frames(3);

    // The controller is fetched again after the restore, not held in a variable from before it.
    ASSERT_NE(GameController::Instance(), nullptr);
    EXPECT_EQ(GameController::Instance()->Coins(), 640);
    EXPECT_FALSE(Platform::SoundService::Instance()->IsMusicOn());
    EXPECT_TRUE(Platform::LevelMap::Instance()->IsLevelCompleted("Level1"));
    EXPECT_FALSE(Platform::LevelMap::Instance()->IsLevelCompleted("Level2"));
    for (const char* name : {"save.json", "settings.json", "levelmap.json"}) EXPECT_TRUE(Kept(name)) << name;
    // The progress of then is what the game writes from now on.
    PauseAndSave();
    EXPECT_NE(data.Read("save.json").find("640"), std::string::npos);
}

TEST_F(MainGridBackupTest, ACodeWithOneCharacterChangedIsRefusedInOneSentenceAndChangesNothing) {
    Open();
    OpenBackup();
    std::string code = CopiedCode();
    // Writes q, or r where a q already stands, so the third character from the end is sure to
    // differ.
    code[code.size() - 3] = code[code.size() - 3] == 'q' ? 'r' : 'q';
    GameController::Instance()->GiveCoins(60, false);
    // Puts the 60 new coins on disk before the files are read for comparison, then resumes the
    // game so that it takes taps again.
    PauseAndSave();
    world.SendPause(false);
    const std::string save = data.Read("save.json"), settings = data.Read("settings.json");

    RestoreFromClipboard(code);
    EXPECT_FALSE(Asking());
    EXPECT_EQ(Status(), "Codul a fost modificat: cel puțin un caracter nu se potrivește.");
    // The code was copied at 500 coins, so a restore that slipped through would show 500 here.
    EXPECT_EQ(GameController::Instance()->Coins(), 560);
    EXPECT_EQ(data.Read("save.json"), save);
    EXPECT_EQ(data.Read("settings.json"), settings);
    EXPECT_FALSE(Kept("save.json"));

    // Nor does a good code the player thinks better of.
    RestoreFromClipboard(CopiedCode());
    ASSERT_TRUE(Asking());
    Tap(std::string(kBackup) + "ConfirmRestore/KeepButton");
    EXPECT_FALSE(Asking());
    EXPECT_FALSE(Kept("save.json"));
}

TEST_F(MainGridBackupTest, TheDesktopSavesTheCodeInTheDataFolderSaysWhereAndRestoresFromIt) {
    Open();
    OpenBackup();
    // The coins come after the popup has opened, so the saved code must be made at the press: 525
    // is expected back, not 500 or the later 825.
    GameController::Instance()->GiveCoins(25, false);
    Tap(std::string(kBackup) + "SaveButton");
    const std::string path = (data.Path() / "lexiweave-backup.txt").string();
    EXPECT_EQ(Status(), "Fișierul a fost salvat în: " + path);
    ASSERT_TRUE(std::filesystem::exists(path));

    GameController::Instance()->GiveCoins(300, false);
    Tap(std::string(kBackup) + "RestoreFileButton");
    ASSERT_TRUE(Asking());
    Tap(std::string(kBackup) + "ConfirmRestore/ReplaceButton");
    Frames(3);
    EXPECT_EQ(GameController::Instance()->Coins(), 525);
}

// The codes in tests/fixtures/backup were made by the desktop game and by the
// browser build (tests/web/backup-test.mjs restores the one and makes the other):
// levels 1-3 done, 777 coins, the music off; the browser's has its sounds off too.
TEST_F(MainGridBackupTest, CodesMadeOnTheDesktopAndInTheBrowserRestoreHere) {
    Open();
    // Both codes go through one running game, the second over the progress the first restored, so
    // each restore must end where the settings button can be tapped again.
    for (const char* made : {"desktop.code", "browser.code"}) {
        std::ifstream file(std::string(LX_TEST_FIXTURES_DIR) + "/backup/" + made);
        // The extra parentheses keep this from being parsed as a function declaration. A file that
        // can't be opened reads as empty and fails the next check.
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        ASSERT_FALSE(text.empty()) << made;
        OpenBackup();
        RestoreFromClipboard(text);
        ASSERT_TRUE(Asking()) << made << ": " << Status();
        Tap(std::string(kBackup) + "ConfirmRestore/ReplaceButton");
        Frames(3);
        ASSERT_NE(GameController::Instance(), nullptr);
        EXPECT_EQ(GameController::Instance()->Coins(), 777) << made;
        EXPECT_EQ(Get<Engine::Text>("Canvas/Screens/home/PlayButton/Caption")->GetText(), "JOACĂ NIVEL 4") << made;
        EXPECT_FALSE(Platform::SoundService::Instance()->IsMusicOn()) << made;
        // The one expectation that differs between the codes: effects on after the desktop's, off
        // after the browser's. The std::string makes the comparison one of text, not of pointers.
        EXPECT_EQ(Platform::SoundService::Instance()->IsSoundEffectsOn(), made == std::string("desktop.code")) << made;
        EXPECT_TRUE(Platform::LevelMap::Instance()->IsLevelCompleted("Level1")) << made;
    }
}

}  // namespace
}  // namespace Lexiweave::App
