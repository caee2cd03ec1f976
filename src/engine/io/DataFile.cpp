/*
 * Keeps a store from overwriting a file it could not read. Load puts the file on hold when reading
 * fails; after that, Write goes through PermitsWrite to MayWrite, which reads the file again and
 * lifts the hold, keeps it or makes it permanent. Load has to run before the first write, since a
 * new object holds nothing.
 */
#include "engine/io/DataFile.h"

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"

namespace Engine {

DataFile::DataFile(std::string name, std::string owner, Validator parses)
    : name_(std::move(name)), owner_(std::move(owner)), parses_(std::move(parses)) {}

std::optional<std::string> DataFile::Load() {
    FileRead read = DataFolder::Read(name_);
    switch (read.status) {
        case FileRead::Status::Ok: return std::move(read.text);
        case FileRead::Status::NotFound: return std::nullopt;
        case FileRead::Status::NotRegular:
        case FileRead::Status::TooLarge: Reject(read.error); return std::nullopt;
        case FileRead::Status::Failed: break;
    }
    held_ = true;
    Log::Error(owner_ + " " + DataFolder::FullPath(name_) + " cannot be read (" + read.error +
               "); it is left as it is and nothing is written over it: this run plays on without it");
    return std::nullopt;
}

void DataFile::Reject(std::string_view reason) { DataFolder::MoveAside(name_, reason); }

bool DataFile::MayWrite() {
    if (!held_) return true;
    if (heldForGood_) return false;
    // Read it again before anything replaces it.
    FileRead read = DataFolder::Read(name_);
    switch (read.status) {
        case FileRead::Status::NotFound: held_ = false; return true;
        case FileRead::Status::NotRegular:
        case FileRead::Status::TooLarge: Reject(read.error); held_ = false; return true;
        // Still unreadable: the hold stays, and the next write tries again.
        case FileRead::Status::Failed: return false;
        case FileRead::Status::Ok: break;
    }
    // A missing validator counts as a failed parse, because calling an empty std::function would
    // throw.
    if (!parses_ || !parses_(read.text)) {
        Reject("cannot be parsed");
        held_ = false;
        return true;
    }
    // held_ stays true as well, so later writes stop at the check above without reading the file
    // or logging this error again.
    heldForGood_ = true;
    Log::Error(owner_ + " " + DataFolder::FullPath(name_) +
               " can be read again, but this run started without it: it is left as it is, and this run's "
               "changes are not written over it");
    return false;
}

bool DataFile::PermitsWrite() {
    if (MayWrite()) return true;
    DataFolder::NoteRefusedWrite(name_, DataFolder::FullPath(name_) + " could not be read, so it is not written over");
    return false;
}

// PermitsWrite records a refusal and WriteAllText a failed attempt, so one call adds at most one
// failure.
bool DataFile::Write(std::string_view text) { return PermitsWrite() && DataFolder::WriteAllText(name_, text); }

}  // namespace Engine
