#pragma once
// The word game's catalogue generated at a chosen size, every level completed
// in its save: the 300 shipped levels repeated under new ids, in packs of 10
// categories of up to 100 levels, in a temporary folder of its own (a content
// folder with the generated catalogue.json and level files, the rest of the
// shipped content linked in, and a data folder holding save.json). Shared by
// the benchmarks that start the word game over large saves.

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/io/ContentFolder.h"
#include "engine/io/DataFolder.h"
#include "platform/Record.h"
#include "word/model/LevelData.h"
#include "word/model/LevelSaveData.h"

namespace Bench {

namespace fs = std::filesystem;
using Lexiweave::LevelData;
using Lexiweave::LevelSaveData;

inline std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// The whole file through open/read/close, nothing else; its size.
inline size_t PosixRead(const fs::path& path, std::string& buffer) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    struct stat st {};
    fstat(fd, &st);
    buffer.resize(size_t(st.st_size));
    size_t got = 0;
    while (got < buffer.size()) {
        ssize_t n = read(fd, buffer.data() + got, buffer.size() - got);
        if (n <= 0) break;
        got += size_t(n);
    }
    close(fd);
    return got;
}

// A scratch folder (`root`) holding `content` and `data` for a generated
// catalogue: everything but the catalogue and the levels links to the
// shipped content, and the 300 shipped levels are read into `shipped` as
// the patterns to generate from. Answers why it failed, or "".
inline std::string MakeScratchContent(const char* prefix, fs::path& root, fs::path& content, fs::path& data,
                                      std::vector<nlohmann::ordered_json>& shipped) {
    Engine::Log::SetQuiet(true);
    std::string pattern = (fs::temp_directory_path() / (std::string(prefix) + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) return "cannot make a temporary folder";
    root = pattern;
    content = root / "content";
    data = root / "data";
    fs::create_directories(content / "word/levels");
    fs::create_directories(data);
    const fs::path shippedContent = LX_SOURCE_CONTENT_DIR;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(shippedContent))
        if (entry.path().filename() != "word") fs::create_symlink(entry.path(), content / entry.path().filename(), ec);
    for (const auto& entry : fs::directory_iterator(shippedContent / "word"))
        if (entry.path().filename() != "levels" && entry.path().filename() != "catalogue.json")
            fs::create_symlink(entry.path(), content / "word" / entry.path().filename(), ec);
    for (int i = 1; i <= 300; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "word/levels/lvl-%03d.json", i);
        std::string text = ReadFile(shippedContent / name);
        if (text.empty()) return std::string("no shipped level ") + name;
        shipped.push_back(nlohmann::ordered_json::parse(text));
    }
    return "";
}

// A generated catalogue of `levels` levels, all completed in its save.
class BigCatalogue {
public:
    fs::path root, content, data;
    int levels = 0;
    std::vector<std::string> levelIds;
    std::string error;  // why the set-up failed, if it did

    explicit BigCatalogue(int count) : levels(count) {
        std::vector<nlohmann::ordered_json> shipped;
        error = MakeScratchContent("lx-controller-bench", root, content, data, shipped);
        if (!error.empty()) return;
        // The record of a completed level (a fresh record marked completed) depends only on the level's words.
        std::vector<std::string> records;
        for (const auto& level : shipped) {
            LevelData parsed(level.dump());
            LevelSaveData record(parsed);
            record.completed = true;
            records.push_back(Platform::WriteJson(record.Save()));
        }

        const int perCategory = std::min(100, levels);
        nlohmann::ordered_json packs = nlohmann::ordered_json::array();
        std::string saved;
        saved.reserve(size_t(levels) * 600);
        int next = 0;
        for (int p = 0; next < levels; ++p) {
            nlohmann::ordered_json pack;
            pack["packName"] = "PACK " + std::to_string(p + 1);
            pack["color"] = "#2E9E62";
            pack["background"] = "word/backgrounds/incepator.png";
            nlohmann::ordered_json categories = nlohmann::ordered_json::array();
            for (int c = 0; c < 10 && next < levels; ++c) {
                nlohmann::ordered_json files = nlohmann::ordered_json::array(), ids = nlohmann::ordered_json::array();
                for (int l = 0; l < perCategory && next < levels; ++l, ++next) {
                    char id[32];
                    std::snprintf(id, sizeof id, "bench-%06d", next);
                    nlohmann::ordered_json level = shipped[size_t(next) % shipped.size()];
                    level["id"] = id;
                    const std::string path = std::string("word/levels/") + id + ".json";
                    WriteFile(content / path, level.dump());
                    files.push_back(path);
                    ids.push_back(id);
                    levelIds.push_back(id);
                    saved += saved.empty() ? "[" : ",";
                    saved += "{\"id\":\"" + std::string(id) + "\",\"data\":" + records[size_t(next) % records.size()] + "}";
                }
                nlohmann::ordered_json category;
                category["displayName"] = "CATEGORY " + std::to_string(c + 1);
                category["coinsAwarded"] = 25;
                category["levelFiles"] = std::move(files);
                category["levelIds"] = std::move(ids);
                categories.push_back(std::move(category));
            }
            pack["categories"] = std::move(categories);
            packs.push_back(std::move(pack));
        }
        saved += "]";
        nlohmann::ordered_json catalogue;
        catalogue["settings"] = {{"wordFile", "word/dictionary-ro.txt"}};
        catalogue["packs"] = std::move(packs);
        WriteFile(content / "word/catalogue.json", catalogue.dump(2) + "\n");
        WriteFile(data / "save.json", "{\"save\":{\"levels\":" + saved +
                                          ",\"coins\":12345,\"game_points\":987654,\"num_levels_till_ad_shown\":2}}");
    }
    ~BigCatalogue() {
        std::error_code ec;
        if (!root.empty()) fs::remove_all(root, ec);
    }

    // This catalogue's folders become the game's content and data folders.
    void Use() const {
        Engine::ContentFolder::SetRoot(content);
        Engine::DataFolder::SetRoot(data);
    }

    // The floor: the catalogue and the save read, nothing more; their size in bytes.
    size_t ReadFloor() const {
        std::string buffer;
        return PosixRead(content / "word/catalogue.json", buffer) + PosixRead(data / "save.json", buffer);
    }
};

}  // namespace Bench
