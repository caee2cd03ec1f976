#pragma once
// The engine's key/value settings: integers, floats and texts by key.
//
// Changes stay in memory until Save(), which writes every key as one JSON
// file, "settings.json" in the data folder, atomically. The file is read on
// first use. Each value keeps its type in the file, {"lastlevel":{"i":3},
// "HighScore":{"f":12.5},"name":{"s":"Ana"}}, so an int reads back as an int
// and a float as a float. A file that cannot be read as that layout is moved
// aside as settings.json.corrupt (with a warning naming it) and the store
// starts empty, so the next Save() does not destroy what was there; one that
// is there but cannot be read is never written over (see DataFile).
//
// A getter answers its default when the key is missing or holds another
// type. Main thread only.

#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/io/DataFile.h"

namespace Engine {

class SettingsStore {
public:
    // The current world's store (each world keeps its own, made on first
    // use); a world must be alive.
    static SettingsStore& Instance();
    // Forgets the current world's store (unsaved changes included, and
    // references to it die), so the next Instance() reads the file again from
    // wherever the data folder points by then: after a restore replaced it,
    // and for tests that start the game again within one world.
    static void ResetInstance();

    int GetInt(const std::string& key, int defaultValue = 0);
    void SetInt(const std::string& key, int value);
    float GetFloat(const std::string& key, float defaultValue = 0.0f);
    void SetFloat(const std::string& key, float value);
    std::string GetString(const std::string& key, const std::string& defaultValue = "");
    void SetString(const std::string& key, const std::string& value);

    bool HasKey(const std::string& key);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the file; false (logged) when it could not be written, and the
    // values stay in memory for the next try.
    bool Save();
    // Save, when a value was set or deleted since the file was read or last
    // written; true, writing nothing, otherwise.
    bool SaveChanges();
    // Asks for the file to be written at the end of the frame, once however
    // many changes ask, on the save points' thread (see DataFile); without
    // save points in use it is written at once, as Save() does.
    void SaveAtSavePoint();

    static constexpr const char* FileName = "settings.json";

private:
    using Value = std::variant<int, float, std::string>;

    static bool ParseFile(const std::string& text, std::map<std::string, Value>& values);
    void EnsureLoaded();
    std::string Text() const;
    DataFile& File();
    template <class T>
    T Get(const std::string& key, const T& defaultValue);

    std::map<std::string, Value> values_;
    bool loaded_ = false;
    bool changed_ = false;  // a value was set or deleted since the file was read or last written
    // Last, so a save point still waiting as the store goes is made from its values.
    std::unique_ptr<DataFile> file_;
};

}  // namespace Engine
