/*
 * Builds a text as a list of parts, each either characters of its own or a pointer to a shared
 * text, and reads it back as views, a size or one string. Appending characters grows the last part
 * when it is an own one; a shared text is added by its pointer alone, so its bytes are copied only
 * when Text() or Joined() is asked for.
 */
#include "platform/SaveText.h"

namespace Platform {
namespace {

class WholeText : public SharedJson {
public:
    explicit WholeText(std::shared_ptr<const std::string> text) : text_(std::move(text)) {}
    void AppendParts(std::vector<std::string_view>& parts) const override { parts.emplace_back(*text_); }
    bool SameAs(const SharedJson& other) const override {
        // Another kind of SharedJson gives null here and counts as different, whatever its bytes;
        // the same pointer spares comparing the bytes.
        auto* whole = dynamic_cast<const WholeText*>(&other);
        return whole && (whole->text_ == text_ || *whole->text_ == *text_);
    }

private:
    std::shared_ptr<const std::string> text_;
};

}  // namespace

std::string SharedJson::Text() const {
    std::vector<std::string_view> parts;
    AppendParts(parts);
    std::string text;
    size_t size = 0;
    for (std::string_view p : parts) size += p.size();
    text.reserve(size);
    for (std::string_view p : parts) text += p;
    return text;
}

std::shared_ptr<const SharedJson> SharedJson::Of(std::shared_ptr<const std::string> text) {
    return std::make_shared<WholeText>(std::move(text));
}

std::string& SaveText::Tail() {
    // A shared part must not grow, so text after one opens a new own part: "a", a shared text,
    // then "b" make three parts.
    if (parts_.empty() || parts_.back().shared) parts_.emplace_back();
    return parts_.back().text;
}

void SaveText::Append(std::shared_ptr<const SharedJson> shared) {
    if (!shared) return;
    parts_.push_back({{}, std::move(shared)});
}

void SaveText::Append(const SaveText& other) {
    for (const Part& part : other.parts_) {
        if (part.shared) Append(part.shared);
        else Append(part.text);
    }
}

std::vector<std::string_view> SaveText::Parts() const {
    std::vector<std::string_view> parts;
    for (const Part& part : parts_) {
        if (part.shared) part.shared->AppendParts(parts);
        else if (!part.text.empty()) parts.emplace_back(part.text);
    }
    return parts;
}

size_t SaveText::Size() const {
    size_t size = 0;
    for (std::string_view p : Parts()) size += p.size();
    return size;
}

std::string SaveText::Joined() const {
    std::string text;
    text.reserve(Size());
    for (std::string_view p : Parts()) text += p;
    return text;
}

bool SaveText::SameAs(const SaveText& other) const {
    // Pieces are compared one against one, so equal bytes cut differently count as different: an
    // own "ab" never matches a shared "ab".
    if (parts_.size() != other.parts_.size()) return false;
    for (size_t i = 0; i < parts_.size(); ++i) {
        const Part& a = parts_[i];
        const Part& b = other.parts_[i];
        if (bool(a.shared) != bool(b.shared)) return false;
        if (a.shared ? !(a.shared == b.shared || a.shared->SameAs(*b.shared)) : a.text != b.text) return false;
    }
    return true;
}

}  // namespace Platform
