/*
 * Runs the popup that hands out the player's progress as a backup code and takes one back. Copying
 * and saving both write the stores to disk first and then make the code. Both ways of restoring
 * meet in Consider, which checks the text and keeps the result in `pending_` until the player
 * confirms or cancels. Clipboard text arrives later than the click, so Update polls for it while
 * `waitingForClipboard_` is set. The progress files are replaced only in the confirm step.
 */
#include "word/menus/BackupPopup.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/io/Clipboard.h"
#include "engine/io/DataFolder.h"
#include "engine/io/ExportedFile.h"
#include "engine/io/SettingsStore.h"
#include "platform/SaveRegistry.h"
#include "platform/CaptionFormat.h"

namespace Lexiweave {

using Platform::ProgressBackup;

namespace {

std::string WithValue(const std::string& caption, const std::string& value) { return Platform::FormatCaption(caption, {value}); }

}  // namespace

std::string BackupPopup::RefusalText(const ProgressBackup::Checked& checked) {
    using Problem = Engine::BackupCode::Problem;
    // Tested ahead of the switch because this failure has a sentence of its own, whatever
    // `problem` says.
    if (checked.failure == ProgressBackup::Failure::NotProgress) return Platform::Caption("word.backup.refused.notProgress");
    switch (checked.problem) {
    case Problem::None: return "";
    case Problem::Empty: return Platform::Caption("word.backup.refused.empty");
    case Problem::Foreign: return Platform::Caption("word.backup.refused.foreign");
    case Problem::Version: return Platform::Caption("word.backup.refused.version");
    case Problem::Truncated: return Platform::Caption("word.backup.refused.truncated");
    case Problem::Altered: return Platform::Caption("word.backup.refused.altered");
    case Problem::Oversized: return Platform::Caption("word.backup.refused.oversized");
    case Problem::Damaged: return Platform::Caption("word.backup.refused.damaged");
    }
    // Reached only by a value outside the listed ones; the switch has no default, so a compiler
    // can warn when a new problem lacks a sentence.
    return "";
}

void BackupPopup::Start() {
    if (restoreFromFileButton) restoreFromFileButton->SetActive(Engine::ExportedFile::CanReadBack());
}

// Clears what an earlier showing left behind; a wait still set would let Update act on a late
// clipboard answer.
void BackupPopup::OnShowing(const Platform::PopupValues&) {
    SetStatus("");
    waitingForClipboard_ = false;
    if (confirmPanel) confirmPanel->SetActive(false);
}

void BackupPopup::Update() {
    if (!waitingForClipboard_) return;
    // No value means no answer yet, and the wait goes on. An empty text is still an answer and
    // goes to Consider. The flag drops first, so one request leads to one check.
    if (std::optional<std::string> text = Engine::Clipboard::TakeText()) {
        waitingForClipboard_ = false;
        Consider(*text);
    }
}

void BackupPopup::SetStatus(const std::string& text) {
    if (Engine::Text* status = statusText.Get()) status->SetText(text);
}

void BackupPopup::WriteOutProgress() {
    // Without a registry the settings are still saved.
    if (Platform::SaveRegistry* registry = Platform::SaveRegistry::Instance()) registry->Write();
    Engine::SettingsStore::Instance().Save();
}

void BackupPopup::OnCopyCodeClicked() {
    WriteOutProgress();
    ProgressBackup::Made made = ProgressBackup::MakeCode();
    if (made.failure != ProgressBackup::Failure::None) {
        Engine::Log::Error(std::string("[BackupPopup] No backup code: ") + ProgressBackup::Describe(made.failure) +
                           " (" + made.detail + ")");
        // Only a code that is too large has its own sentence; other failures are all shown as
        // unreadable, with the detail left to the log.
        SetStatus(made.failure == ProgressBackup::Failure::TooLarge ? tooLargeCaption : unreadableCaption);
        return;
    }
    SetStatus(Engine::Clipboard::SetText(made.code) ? copiedCaption : notCopiedCaption);
}

void BackupPopup::OnSaveFileClicked() {
    WriteOutProgress();
    ProgressBackup::Made made = ProgressBackup::MakeCode();
    if (made.failure != ProgressBackup::Failure::None) {
        SetStatus(made.failure == ProgressBackup::Failure::TooLarge ? tooLargeCaption : unreadableCaption);
        return;
    }
    // The file holds the code and a line feed, and the restore passes the text on untrimmed, so
    // the check gets that line feed too.
    Engine::ExportedFile::Saved saved = Engine::ExportedFile::Save(ProgressBackup::kFileName, made.code + "\n");
    if (!saved.ok) SetStatus(notSavedCaption);
    else SetStatus(WithValue(saved.downloaded ? downloadedCaption : savedCaption, saved.where));
}

void BackupPopup::OnRestoreFromClipboardClicked() {
    SetStatus(waitingCaption);
    // Update ignores the clipboard unless this is set.
    waitingForClipboard_ = true;
    Engine::Clipboard::AskForText(pastePrompt);
}

void BackupPopup::OnRestoreFromFileClicked() {
    std::optional<std::string> text = Engine::ExportedFile::Read(ProgressBackup::kFileName);
    if (!text) {
        SetStatus(WithValue(noFileCaption, Engine::DataFolder::FullPath(ProgressBackup::kFileName)));
        return;
    }
    Consider(*text);
}

void BackupPopup::Consider(const std::string& code) {
    // Overwrites any code considered earlier, even when the new one is refused.
    pending_ = ProgressBackup::Check(code);
    if (!pending_.Ok()) {
        Engine::Log::Warning(std::string("[BackupPopup] Code refused: ") + ProgressBackup::Describe(pending_.failure) +
                             (pending_.failure == ProgressBackup::Failure::BadCode
                                  ? std::string(" (") + Engine::BackupCode::Describe(pending_.problem) + ")"
                                  : std::string()));
        SetStatus(RefusalText(pending_));
        return;
    }
    SetStatus("");
    // With no panel to ask the question, a good code is restored at once.
    if (confirmPanel) confirmPanel->SetActive(true);
    else OnConfirmRestoreClicked();
}

void BackupPopup::OnCancelRestoreClicked() {
    // Drops the checked code, so a later confirm finds nothing to apply.
    pending_ = {};
    if (confirmPanel) confirmPanel->SetActive(false);
}

void BackupPopup::OnConfirmRestoreClicked() {
    if (confirmPanel) confirmPanel->SetActive(false);
    // Also stops a second confirm, since `pending_` is emptied once the first has been applied.
    if (!pending_.Ok() || pending_.files.empty()) return;
    // What the run holds goes to disk first, so that the copies kept are the progress as it stands.
    WriteOutProgress();
    Platform::SaveRegistry* registry = Platform::SaveRegistry::Instance();
    // Comes after WriteOutProgress, whose own write must still go through. From here the old
    // progress in memory must not be written over the restored files.
    if (registry) registry->HoldWrites(true);
    std::string detail;
    const ProgressBackup::Failure failure = ProgressBackup::Apply(pending_, detail);
    // Cleared whether or not Apply succeeded; another try has to start from the clipboard or the
    // file again.
    pending_ = {};
    if (failure != ProgressBackup::Failure::None) {
        // Nothing is read anew after a failure, so normal saving resumes. On success the hold is
        // still on when `onRestored` is called.
        if (registry) registry->HoldWrites(false);
        SetStatus(failure == ProgressBackup::Failure::Unreadable ? unreadableCaption : restoreFailedCaption);
        return;
    }
    Hide(false);
    if (onRestored) onRestored();
}

}  // namespace Lexiweave
