#pragma once
// Backup and restore of the player's progress (the save, the settings and the
// quiz's level map) as a backup code: the code is copied to the clipboard and
// saved as a file (the data folder on the desktop, a download in the
// browser). A restore takes a code from the clipboard (in the browser the
// player may paste or type it when the clipboard cannot be read) or, on the
// desktop, from the saved file; a good one is confirmed first, then the
// old files are kept as copies and replaced, and `onRestored` makes the game
// read them again. A refused code is told in one sentence and changes
// nothing. Captions are the word game's, in Romanian (content/word/ro/captions.json).

#include <functional>
#include <string>

#include "engine/ui/Text.h"
#include "platform/Captions.h"
#include "platform/PopupService.h"
#include "platform/ProgressBackup.h"

namespace Lexiweave {

class BackupPopup : public Platform::Popup {
public:
    std::string_view TypeName() const override { return "Lexiweave.BackupPopup"; }

    Engine::Handle<Engine::Text> statusText;
    // The question asked before a restore, over the popup's buttons.
    Engine::Handle<Engine::SceneObject> confirmPanel;
    // Shown only where a saved backup file can be read back (the desktop).
    Engine::Handle<Engine::SceneObject> restoreFromFileButton;
    // Called after the files were replaced: whatever holds them in memory reads them again.
    std::function<void()> onRestored;

    std::string copiedCaption = Platform::Caption("word.backup.copied");
    std::string notCopiedCaption = Platform::Caption("word.backup.notCopied");
    std::string savedCaption = Platform::Caption("word.backup.saved");
    std::string downloadedCaption = Platform::Caption("word.backup.downloaded");
    std::string notSavedCaption = Platform::Caption("word.backup.notSaved");
    std::string noFileCaption = Platform::Caption("word.backup.noFile");
    std::string waitingCaption = Platform::Caption("word.backup.waiting");
    std::string pastePrompt = Platform::Caption("word.backup.pastePrompt");
    std::string restoreFailedCaption = Platform::Caption("word.backup.restoreFailed");
    std::string unreadableCaption = Platform::Caption("word.backup.unreadable");
    std::string tooLargeCaption = Platform::Caption("word.backup.tooLarge");

    void OnCopyCodeClicked();
    void OnSaveFileClicked();
    void OnRestoreFromClipboardClicked();
    void OnRestoreFromFileClicked();
    void OnConfirmRestoreClicked();
    void OnCancelRestoreClicked();

    // The sentence that tells the player why a code was refused.
    static std::string RefusalText(const Platform::ProgressBackup::Checked& checked);

    void OnShowing(const Platform::PopupValues& inData) override;

protected:
    void Start() override;
    void Update() override;

private:
    // Writes out what the stores hold in memory, so that a code holds it all.
    static void WriteOutProgress();
    void Consider(const std::string& code);
    void SetStatus(const std::string& text);
    bool waitingForClipboard_ = false;
    Platform::ProgressBackup::Checked pending_;
};

}  // namespace Lexiweave
