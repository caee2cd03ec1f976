/*
 * Packs the progress files into one backup code and puts them back from one. MakeCode reads the
 * files named in kFiles, joins their raw JSON into one object and encodes it. Check decodes a code
 * and splits it into the same files without touching the disk, and Apply takes that result and
 * replaces the files. A null in the payload, or nullopt in memory, stands for a file that is not
 * there.
 */
#include "platform/ProgressBackup.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/io/AtomicFile.h"
#include "engine/io/DataFolder.h"
#include "platform/SavedFile.h"

namespace Platform {
namespace {

// Marks the payload's format: MakeCode writes this member with the value 1, and Check refuses a
// payload without it.
constexpr const char* kFormatKey = "lexiweave";

// The file's text when it is there and a JSON object; nullopt when it is
// missing or does not parse; false in `readable` when it is there but unreadable.
std::optional<std::string> ReadProgressFile(const char* name, bool& readable, std::string& detail) {
    Engine::FileRead read = Engine::DataFolder::Read(name);
    // A missing file still counts as readable, so it travels as null instead of stopping the
    // backup.
    readable = read.Ok() || read.status == Engine::FileRead::Status::NotFound;
    if (!read.Ok()) {
        if (!readable) detail = std::string(name) + ": " + read.error;
        return std::nullopt;
    }
    std::string error;
    auto text = std::make_shared<const std::string>(std::move(read.text));
    if (!SavedFile::Scan(text, error)) {
        Engine::Log::Warning(std::string("[ProgressBackup] ") + name + " does not parse (" + error +
                             "); the backup holds none");
        return std::nullopt;
    }
    return *text;
}

}  // namespace

ProgressBackup::Made ProgressBackup::MakeCode() {
    Made made;
    std::string payload = std::string("{\"") + kFormatKey + "\":1";
    for (const char* name : kFiles) {
        bool readable = true;
        std::optional<std::string> text = ReadProgressFile(name, readable, made.detail);
        if (!readable) {
            // Carrying null for this file would make a later restore delete it, so no code is made
            // at all.
            made.failure = Failure::Unreadable;
            return made;
        }
        // The text goes in as it stands, unquoted; the payload stays valid JSON because
        // ReadProgressFile has scanned each text first.
        payload += std::string(",\"") + name + "\":" + (text ? *text : std::string("null"));
    }
    payload += '}';
    made.code = Engine::BackupCode::Encode(payload);
    if (made.code.empty()) {
        made.failure = Failure::TooLarge;
        made.detail = std::to_string(payload.size()) + " bytes of progress";
    }
    return made;
}

ProgressBackup::Checked ProgressBackup::Check(std::string_view code) {
    Checked checked;
    Engine::BackupCode::Decoded decoded = Engine::BackupCode::Decode(code);
    if (!decoded.Ok()) {
        checked.failure = Failure::BadCode;
        checked.problem = decoded.problem;
        return checked;
    }
    std::string error;
    auto text = std::make_shared<const std::string>(std::move(decoded.payload));
    std::optional<SavedFile> payload = SavedFile::Scan(text, error);
    const std::string_view* format = payload ? payload->Find(kFormatKey) : nullptr;
    // Find gives the value's raw text, so the match is exact: 1 passes, 1.0 does not.
    if (!format || *format != "1") {
        checked.failure = Failure::NotProgress;
        return checked;
    }
    for (const char* name : kFiles) {
        const std::string_view* value = payload->Find(name);
        // Every name in kFiles must be present with an object or null; a value of [] or a missing
        // "levelmap.json" refuses the whole code. empty() is asked before front(), which needs at
        // least one character.
        if (!value || value->empty() || (value->front() != '{' && *value != "null")) {
            checked.failure = Failure::NotProgress;
            checked.files.clear();
            return checked;
        }
        // The view is copied into a string, since the result outlives the decoded payload.
        checked.files.emplace_back(name, value->front() == '{' ? std::optional<std::string>(*value) : std::nullopt);
    }
    return checked;
}

namespace {

// Puts `text` (or no file, for nullopt) in place of `name`.
bool Replace(const std::string& name, const std::optional<std::string>& text) {
    return text ? Engine::DataFolder::WriteAllText(name, *text) : Engine::DataFolder::Delete(name);
}

}  // namespace

ProgressBackup::Failure ProgressBackup::Apply(const Checked& checked, std::string& detail) {
    if (!checked.Ok()) return checked.failure;
    // Every old file is read before anything changes, so that each can be kept and put back.
    std::vector<std::optional<std::string>> old;
    for (const auto& [name, text] : checked.files) {
        bool readable = true;
        Engine::FileRead read = Engine::DataFolder::Read(name);
        readable = read.Ok() || read.status == Engine::FileRead::Status::NotFound;
        if (!readable) {
            detail = name + ": " + read.error;
            return Failure::Unreadable;
        }
        // One element per file, in the order of checked.files, so old[i] belongs to files[i]. For
        // a file that was not there, nullopt makes Replace delete it when putting things back.
        old.push_back(read.Ok() ? std::optional<std::string>(std::move(read.text)) : std::nullopt);
    }
    for (std::size_t i = 0; i < checked.files.size(); ++i) {
        const std::string& name = checked.files[i].first;
        // The copy is kept before the file is replaced, as afterwards the old text would be in
        // memory only. A file that was not there has nothing to keep.
        const bool kept = !old[i] || Engine::AtomicFile::KeepCopy(Engine::DataFolder::FullPath(name), *old[i],
                                                                  kKeptSuffix);
        if (!kept || !Replace(name, checked.files[i].second)) {
            detail = name + (kept ? ": could not be replaced" : ": its old copy could not be kept");
            for (std::size_t back = 0; back < i; ++back) Replace(checked.files[back].first, old[back]);
            Engine::Log::Error("[ProgressBackup] Restore stopped, nothing changed: " + detail);
            return Failure::WriteFailed;
        }
    }
    Engine::Log::Info("[ProgressBackup] Progress restored from a backup code; the old files are kept as *" +
                      std::string(kKeptSuffix));
    return Failure::None;
}

const char* ProgressBackup::Describe(Failure failure) {
    // There is no default case, so a compiler can warn when a Failure is added without its text.
    switch (failure) {
    case Failure::None: return "done";
    case Failure::BadCode: return "the code is refused";
    case Failure::NotProgress: return "the code holds no progress of this game";
    case Failure::Unreadable: return "a file of the progress cannot be read";
    case Failure::TooLarge: return "the progress is larger than a backup code may carry";
    case Failure::WriteFailed: return "a file could not be replaced";
    }
    return "unknown";
}

}  // namespace Platform
