#pragma once
// Backup and restore of the player's progress (the save, the settings and the
// quiz's level map) as a backup code: the code is copied to the clipboard and
// saved as a file (the data folder on the desktop, a download in the
// browser). A restore takes a code from the clipboard (in the browser the
// player may paste or type it when the clipboard cannot be read) or, on the
// desktop, from the saved file; a good one is confirmed first, then the
// old files are kept as copies and replaced, and `onRestored` makes the game
// read them again. A refused code is told in one sentence and changes
// nothing. Captions are the word game's, in Romanian.

#include <functional>
#include <string>

#include "engine/ui/Text.h"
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

    std::string copiedCaption = "Codul a fost copiat. Lipește-l unde vrei să-l păstrezi.";
    std::string notCopiedCaption = "Codul nu a putut fi copiat în clipboard; salvează fișierul.";
    std::string savedCaption = "Fișierul a fost salvat în: {0}";
    std::string downloadedCaption = "Fișierul {0} a fost descărcat.";
    std::string notSavedCaption = "Fișierul nu a putut fi salvat.";
    std::string noFileCaption = "Nu există încă un fișier de rezervă: {0}";
    std::string waitingCaption = "Se citește codul…";
    std::string pastePrompt = "Lipește sau scrie codul copiei de siguranță:";
    std::string restoreFailedCaption = "Restaurarea nu a reușit; progresul de acum a rămas neschimbat.";
    std::string unreadableCaption = "Progresul de acum nu poate fi citit, deci nu poate fi păstrat.";
    std::string tooLargeCaption = "Progresul este prea mare pentru un cod.";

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
