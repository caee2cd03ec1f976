#pragma once
// A data file's text as it is handed to the writer thread: pieces written on
// the main thread, and texts a saveable shares with the writer (SharedJson)
// instead of copying them there. A save of thousands of levels is mostly
// text that did not change since it was read or last written: the main
// thread shares it, and only the writer thread touches its bytes.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

// Text shared with the writer thread. It never changes once made (a saveable
// makes a new one when its text changes), so any thread may read it.
class SharedJson {
public:
    virtual ~SharedJson() = default;
    // Appends views of the text, in order; they stay valid while this object lives.
    virtual void AppendParts(std::vector<std::string_view>& parts) const = 0;
    // Whether `other` certainly holds the same bytes (cheap; false when unsure).
    virtual bool SameAs(const SharedJson& other) const = 0;
    // The bytes, e.g. for a saveable's last record kept as text.
    std::string Text() const;
    // One text shared as it is.
    static std::shared_ptr<const SharedJson> Of(std::shared_ptr<const std::string> text);
};

class SaveText {
public:
    SaveText() = default;
    explicit SaveText(std::string text) { Tail() = std::move(text); }

    // The piece written last, to append to.
    std::string& Tail();
    void Append(std::string_view text) { Tail() += text; }
    void Append(std::shared_ptr<const SharedJson> shared);
    void Append(const SaveText& other);

    // Every byte, as views in order (valid while this lives).
    std::vector<std::string_view> Parts() const;
    size_t Size() const;
    std::string Joined() const;
    // Whether `other` certainly holds the same bytes: equal pieces, and shared texts that say they are the same.
    bool SameAs(const SaveText& other) const;
    bool Empty() const { return parts_.empty(); }

private:
    struct Part {
        std::string text;
        std::shared_ptr<const SharedJson> shared;  // when set, the part is this instead of `text`
    };
    std::vector<Part> parts_;
};

}  // namespace Platform
