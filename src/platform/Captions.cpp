/*
 * Finds a caption by its "book.caption" key and fills in its values. The public calls go through
 * Find(), which picks the book's language, has Load() fetch each language's file from the cache or
 * from content, and falls back to the other languages and at last to the key itself. The cache,
 * the chosen languages and the warnings given share one State behind one mutex, which the helpers
 * taking a State expect to be held already.
 */
#include "platform/Captions.h"

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/ContentFolder.h"
#include "engine/io/Device.h"
#include "engine/io/TextAsset.h"
#include "platform/CaptionFormat.h"
#include "platform/JsonReader.h"

namespace Platform {

namespace {

constexpr size_t kMaxFileBytes = size_t(256) << 10;
// Where a caption a book's language lacks is looked for next.
constexpr const char* kStandInLanguages[] = {"en", "ro", "es"};

using Book = std::map<std::string, CountCaption, std::less<>>;

// The lock guards all three containers. Clearing files leaves the language choices alone, so the
// two can be reset separately.
struct State {
    std::mutex lock;
    std::map<std::string, std::shared_ptr<const Book>, std::less<>> files;  // null: none usable
    std::map<std::string, std::string, std::less<>> languages;               // set by SetLanguage
    std::set<std::string, std::less<>> warned;
};

// Built on the first call, which the language makes thread-safe, so no lock is needed to reach the
// lock.
State& Shared() {
    static State state;
    return state;
}

std::string FileOf(std::string_view book, std::string_view language) {
    return std::string(book) + "/" + std::string(language) + "/captions.json";
}

// Logs `line` the first time it is given (a missing caption asked for every frame says so once).
void WarnOnce(State& s, const std::string& line) {
    // insert() reports true only for a line not yet in the set, so the whole text is what tells
    // warnings apart.
    if (s.warned.insert(line).second) Engine::Log::Warning(line);
}

// Null when the text is no JSON object, which makes the whole file unusable; a single bad caption
// costs only itself.
std::shared_ptr<const Book> Parse(const std::string& text, const std::string& file, const std::string& language) {
    std::string error;
    std::optional<JsonNode> root = JsonReader::Parse(text, &error);
    if (!root || !root->IsObject()) {
        Engine::Log::Warning("[Captions] " + file + " is not a JSON object of captions (" + Engine::Log::Echo(error) +
                             "); its captions come from the other languages");
        return nullptr;
    }
    auto book = std::make_shared<Book>();
    // A caption that Read() rejects is left out of the book, so Find() looks for that key in the
    // next language.
    for (const auto& [key, value] : root->Members())
        if (std::optional<CountCaption> caption = CountCaption::Read(value, language, file + ": \"" + key + "\""))
            book->insert_or_assign(key, std::move(*caption));
    return book;
}

// The captions of `book` in `language`, read the first time they are asked
// for. `own`: the book's own language, whose missing file is worth a line.
std::shared_ptr<const Book> Load(State& s, std::string_view book, std::string_view language, bool own) {
    const std::string file = FileOf(book, language);
    // Kept by where the file is, so a content folder set anew (tests, --content-dir) is read afresh.
    const std::string where = Engine::ContentFolder::Root().string() + "|" + file;
    // A null entry is a hit as well: the file was found missing or unusable before, and is neither
    // read nor reported again.
    if (auto found = s.files.find(where); found != s.files.end()) return found->second;
    const Engine::TextAsset asset(file);
    // Content still on its way (the browser's later parts) is not cached as missing.
    if (Engine::ContentFolder::Pending(file)) return nullptr;
    // Stays null when the file is missing or gives no text, and is stored that way below.
    std::shared_ptr<const Book> read;
    if (!asset.Exists()) {
        if (own) Engine::Log::Warning("[Captions] No captions file " + file + "; the other languages' captions stand in");
    } else if (std::optional<std::string> text = asset.Read(kMaxFileBytes)) {
        read = Parse(*text, file, std::string(language));
    }
    s.files.emplace(where, read);
    return read;
}

std::string DefaultLanguage(std::string_view book) {
    if (book == "word") return "ro";  // the word puzzle is Romanian whatever the device speaks
    const std::string device = Engine::Device::Language();
    return device == "ro" || device == "es" ? device : "en";
}

// The caller holds s.lock. Find() uses this and not Captions::LanguageOf(), which would lock the
// same non-recursive mutex twice.
std::string LanguageLocked(State& s, std::string_view book) {
    if (auto set = s.languages.find(book); set != s.languages.end()) return set->second;
    return DefaultLanguage(book);
}

// `language`: the one to look in first; empty, the book's own.
CountCaption Find(std::string_view key, std::string_view language = {}) {
    State& s = Shared();
    // Held through reading and parsing too, so two threads never load the same file at once; the
    // second waits and finds it cached.
    std::lock_guard guard(s.lock);
    // Splits at the first dot: "word.a.b" is caption "a.b" of book "word", while ".a" and "word."
    // are refused.
    const size_t dot = key.find('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == key.size()) {
        WarnOnce(s, "[Captions] \"" + Engine::Log::Echo(key) + "\" names no book and caption (book.caption)");
        return CountCaption::Plain("en", std::string(key));
    }
    const std::string_view book = key.substr(0, dot), name = key.substr(dot + 1);
    const std::string own = language.empty() ? LanguageLocked(s, book) : std::string(language);
    // The book's own language goes first and is not tried twice: "ro" gives ro, en, es. A language
    // outside the list gives four tries.
    std::vector<std::string> tries{own};
    for (const char* other : kStandInLanguages)
        if (own != other) tries.push_back(other);
    for (size_t i = 0; i < tries.size(); ++i) {
        std::shared_ptr<const Book> captions = Load(s, book, tries[i], i == 0);
        if (!captions) continue;
        auto found = captions->find(name);
        if (found == captions->end()) continue;
        if (i > 0)
            WarnOnce(s, "[Captions] No caption \"" + Engine::Log::Echo(name) + "\" in " + FileOf(book, own) + "; the " +
                            tries[i] + " one stands in");
        return found->second;
    }
    WarnOnce(s, "[Captions] No caption \"" + Engine::Log::Echo(name) + "\" in " + FileOf(book, own) +
                    " nor in its other languages; its key is shown");
    return CountCaption::Plain(own, std::string(key));
}

}  // namespace

std::string Captions::Text(std::string_view key, std::initializer_list<std::string> values) {
    // Only the "other" form is used: a plain caption has the same text in all its forms, and one
    // with count forms shows its general one.
    return FormatCaption(Find(key).other, values);
}

std::string Captions::TextIn(std::string_view language, std::string_view key,
                             std::initializer_list<std::string> values) {
    return FormatCaption(Find(key, language).other, values);
}

std::string Captions::Count(std::string_view key, std::string_view number, std::initializer_list<std::string> values) {
    return Find(key).Format(number, values);
}

std::string Captions::Count(std::string_view key, long long count, std::initializer_list<std::string> values) {
    return Find(key).Format(count, values);
}

CountCaption Captions::Template(std::string_view key) { return Find(key); }

std::string Captions::LanguageOf(std::string_view book) {
    State& s = Shared();
    std::lock_guard guard(s.lock);
    return LanguageLocked(s, book);
}

// Affects lookups from now on; strings and templates handed out earlier keep their language.
// Cached files stay, since each is kept per language.
void Captions::SetLanguage(std::string_view book, std::string language) {
    State& s = Shared();
    std::lock_guard guard(s.lock);
    if (language.empty()) s.languages.erase(std::string(book));
    else s.languages.insert_or_assign(std::string(book), std::move(language));
}

// Leaves the languages set by SetLanguage() in force.
void Captions::Forget() {
    State& s = Shared();
    std::lock_guard guard(s.lock);
    s.files.clear();
    s.warned.clear();
}

}  // namespace Platform
