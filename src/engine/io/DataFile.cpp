/*
 * Reads a store's file once and then writes it many times, refusing to replace a file that was
 * there but could not be read. Load sets the held state, and PermitsWrite consults it before a
 * text goes out. With a writer installed, WriteAtSavePoint only lists the file in gAsked, and
 * WriteAsked later makes the texts and hands them over; without one, texts go straight to
 * DataFolder. Outside WriteAsked, a file stands in gAsked exactly while its savePoint_ is set.
 */
#include "engine/io/DataFile.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"

namespace Engine {

namespace {

SavePointWriter* gWriter = nullptr;
std::vector<DataFile*> gAsked;  // files with a save point waiting, in the order they asked (main thread)

}  // namespace

DataFile::DataFile(std::string name, std::string owner, Validator parses)
    : name_(std::move(name)), owner_(std::move(owner)), parses_(std::move(parses)) {}

DataFile::~DataFile() {
    if (!savePoint_) return;
    // Copied before ForgetSavePoint, which clears savePoint_ and takes this file off gAsked, where
    // a pointer to a destroyed object would otherwise stay.
    const std::function<std::string()> makeText = savePoint_;
    ForgetSavePoint();
    WriteText(makeText(), false);
}

void DataFile::Prefetch() {
#if !defined(__EMSCRIPTEN__)
    if (prefetch_.valid()) return;
    // Resolved here: the data folder's root is the main thread's.
    const std::filesystem::path path = DataFolder::FullPath(name_);
    if (path.empty()) return;  // Load says why
    try {
        // The task holds its own copy of the path and touches no member. A future from std::async
        // waits for its thread when destroyed, so a DataFile whose prefetch was not taken waits
        // for the read to end.
        prefetch_ = std::async(std::launch::async, [path] { return ReadRegularFile(path, kMaxDataFileBytes); });
    } catch (const std::system_error&) {
        // No thread to be had: Load reads it.
    }
#endif
}

std::optional<std::string> DataFile::Load() {
    // get() leaves the future invalid, so a second Load reads the file afresh.
    FileRead read = prefetch_.valid() ? prefetch_.get() : DataFolder::Read(name_);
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
        case FileRead::Status::Failed: return false;
        case FileRead::Status::Ok: break;
    }
    // Without a validator a readable file counts as one that does not parse, and is moved aside
    // too.
    if (!parses_ || !parses_(read.text)) {
        Reject("cannot be parsed");
        held_ = false;
        return true;
    }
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

bool DataFile::Write(std::string_view text) {
    ForgetSavePoint();  // this text is newer
    if (!gWriter) return PermitsWrite() && DataFolder::WriteAllText(name_, text);
    return WriteText(std::string(text), false);
}

bool DataFile::WriteText(std::string text, bool later) {
    if (!PermitsWrite()) return false;
    if (!gWriter) return DataFolder::WriteAllText(name_, text);
    if (!later) return gWriter->WriteNow(name_, std::move(text));
    gWriter->WriteLater(name_, std::move(text));
    return true;
}

void DataFile::WriteAtSavePoint(std::function<std::string()> makeText) {
    if (!gWriter) {
        Write(makeText());
        return;
    }
    // Three changes in one frame give one entry and one text: the first sets the place in the
    // queue, the last supplies makeText.
    if (!savePoint_) gAsked.push_back(this);
    savePoint_ = std::move(makeText);
}

void DataFile::ForgetSavePoint() {
    if (!savePoint_) return;
    savePoint_ = nullptr;
    gAsked.erase(std::remove(gAsked.begin(), gAsked.end(), this), gAsked.end());
}

void DataFile::UseSavePoints(SavePointWriter* writer) {
    if (!writer) WriteSavePointsNow();  // the last ones go through the writer they were asked of
    gWriter = writer;
}

SavePointWriter* DataFile::SavePoints() { return gWriter; }

bool DataFile::WriteAsked(bool later) {
    // Taken out of the shared list first, so a makeText that asks for another save point adds to a
    // fresh list, not to the one being walked.
    std::vector<DataFile*> asked = std::move(gAsked);
    gAsked.clear();
    bool written = true;
    for (DataFile* file : asked) {
        const std::function<std::string()> makeText = std::move(file->savePoint_);
        file->savePoint_ = nullptr;
        // WriteText stands before &&, so one failure does not keep the remaining files from being
        // written. With later set, true means handed to the writer, not yet on disk.
        written = file->WriteText(makeText(), later) && written;
    }
    return written;
}

void DataFile::WriteSavePoints() { WriteAsked(true); }

bool DataFile::WriteSavePointsNow() { return WriteAsked(false); }

}  // namespace Engine
