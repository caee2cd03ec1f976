#pragma once
// The save file. Saveables register and answer a save id and a record; the
// registry reads the file on the first request for a member and keeps it in
// memory, and writes all records — one JSON object keyed by save id, in
// registration order, no whitespace — whenever the app pauses, when the
// registry goes away, and at the end of a frame in which a saveable asked
// for it (RequestWrite). The file is "save.json" in the scene "Main_Grid" and
// "<scene name>.json" in any other scene, in the data folder.

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/JsonReader.h"
#include "platform/SavedFile.h"
#include "platform/Record.h"
#include "engine/core/World.h"

namespace Platform {

class Saveable {
public:
    // Drops this saveable from the registry, should it still be registered.
    virtual ~Saveable();
    virtual std::string SaveId() const = 0;
    virtual Record Save() = 0;
};

class SaveRegistry {
public:
    virtual ~SaveRegistry() = default;
    static SaveRegistry* Instance() { return Engine::World::CurrentService<SaveRegistry>(); }
    static bool Exists() { return Instance() != nullptr; }

    virtual void Register(Saveable& saveable) = 0;
    // The saveable leaves; its record at this moment is kept for later writes.
    virtual void Unregister(Saveable& saveable) = 0;
    // The saveable is gone without a last record (its destructor runs).
    virtual void Release(Saveable& saveable) = 0;
    // The stored member for `saveId`; none when there is no file or no such member.
    virtual std::optional<JsonNode> GetSaveData(const std::string& saveId) = 0;
    // For a member too large to make a tree of: `read` is handed a checking
    // scanner at the member's value (and the file's text, which the views it
    // takes of it may keep) and reads or skips exactly that one value. On the
    // first request of the run this is the same pass that checks the file, so
    // the member is scanned once. False when there is no file or no such
    // member, or when the file turned out not to parse: then whatever `read`
    // took must be dropped, as the file has been moved aside.
    using MemberReader = SavedFile::MemberReader;
    virtual bool ReadSaveData(const std::string& saveId, const MemberReader& read) = 0;
    // What was made of member `saveId` when the file was read ahead of the
    // scene (SaveReadAhead), once: empty when it was not, when this
    // registry's file is not the one read then, or when that value is not
    // the member's (the key came again later). Ask before ReadSaveData,
    // which reads the member again otherwise.
    virtual std::any TakeReadAhead(const std::string& saveId) {
        (void)saveId;
        return {};
    }
    // Writes every registered record now.
    virtual bool Write() = 0;
    // A save point. Progress that must survive a crash changed (a word found,
    // coins spent or earned, a level completed, a jar or daily step): the
    // file is written at the end of this frame, once however many ask, by
    // the registry's writer thread, so the frame does not wait for the disk.
    // A frame without a request writes nothing.
    virtual void RequestWrite() {}
    // While held, the files are being replaced under the registry (a restore
    // of a backup): the writes under way finish first, and nothing more is
    // written until it is let go, so the run's records never cover the new file.
    virtual void HoldWrites(bool hold) { (void)hold; }
    // The same, for code that does not hold the registry: nothing when there is none.
    static void RequestSavePoint() {
        if (SaveRegistry* registry = Instance()) registry->RequestWrite();
    }
    // Writes every registered record now, after a saveable imported an older
    // file of its own (`importedName` in the data folder): that file goes only
    // once its progress is safely in the registry's file. When it is the
    // registry's own file, its content is not kept as members, and the write
    // that replaces it is its deletion. False when nothing was written (the
    // older file then stays).
    virtual bool WriteInPlaceOfImported(const std::string& importedName) = 0;
    // Whether `fileName` (in the data folder) is this registry's own file.
    virtual bool IsOwnFile(const std::string& fileName) const = 0;
    // When it is, the file as the registry read it (no members when there is
    // no file or it cannot be parsed), so that a saveable can look at the
    // whole file without reading and checking it a second time. None for any
    // other file.
    virtual std::optional<SavedFile> OwnFileTopLevel(const std::string& fileName) = 0;
};

}  // namespace Platform
