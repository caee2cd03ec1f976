#include "platform/SavedFile.h"

#include <unordered_map>

namespace Platform {

std::optional<SavedFile> SavedFile::Scan(std::shared_ptr<const std::string> text, std::string& error,
                                         const std::string& readKey, const MemberReader* read) {
    SavedFile file;
    file.text = std::move(text);
    JsonScanner scan(*file.text);
    if (scan.Peek() != '{') {
        // Not an object: whether it is JSON at all decides the message.
        error = scan.SkipValue() && scan.Finish() ? "the top level is not an object" : scan.Error();
        return std::nullopt;
    }
    // A save may hold very many members; finding repeated keys must not take a walk each.
    std::unordered_map<std::string, size_t> index;
    std::string_view keyRead;
    scan.BeginObject();
    while (scan.NextKey(keyRead)) {
        std::string key(keyRead);
        scan.Peek();
        const size_t start = scan.Offset();
        if (read && !file.readAt && key == readKey) {
            (*read)(scan, file.text);
            file.readAt = file.text->data() + start;
        } else {
            scan.SkipValue();
        }
        if (scan.Failed()) break;
        const std::string_view value = scan.Since(start);
        auto [it, fresh] = index.emplace(key, file.members.size());
        if (fresh)
            file.members.emplace_back(std::move(key), value);
        else
            file.members[it->second].second = value;  // a repeated key keeps its first place and takes the last value
    }
    if (!scan.Finish()) {
        error = scan.Error();
        return std::nullopt;
    }
    return file;
}

const std::string_view* SavedFile::Find(std::string_view key) const {
    for (const auto& [name, value] : members)
        if (name == key) return &value;
    return nullptr;
}

}  // namespace Platform
