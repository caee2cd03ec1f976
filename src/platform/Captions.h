#pragma once
// The captions the player reads, kept in content per language and looked up
// by key. A key names its book and the caption in it: "word.notEnoughCoins"
// is the caption "notEnoughCoins" of content/word/<language>/captions.json,
// a flat JSON object whose values are texts, or objects of forms for a
// caption holding a count (see CountCaption).
//
// A book speaks one language at a time: the word game's ("word") Romanian,
// every other book the device's language (Romanian, Spanish, otherwise
// English), unless SetLanguage() says otherwise.
//
// Nothing here fails the game. A missing or broken captions file, or a key
// it lacks, is logged once, and the caption is taken from the book's other
// languages (English first), or else shown as its key, so a missing text is
// seen on screen rather than left blank. Each file is read once and kept.
// Safe to call from any thread.

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/CountCaption.h"

namespace Platform {

class Captions {
public:
    // The caption `key` names ("hub.tagline"), with {0}, {1} … replaced by
    // `values`.
    static std::string Text(std::string_view key, std::initializer_list<std::string> values = {});
    // The same caption in `language` ("en", "ro", "es"), whatever its book
    // speaks now: for a panel shown in a language the player chose.
    static std::string TextIn(std::string_view language, std::string_view key,
                              std::initializer_list<std::string> values = {});
    // A caption holding a count: the form that agrees with `number` as the
    // player reads it ("120", "12.5"), the number put where it says {n}.
    static std::string Count(std::string_view key, std::string_view number,
                             std::initializer_list<std::string> values = {});
    static std::string Count(std::string_view key, long long count, std::initializer_list<std::string> values = {});
    // The caption with all its forms, for code that formats it many times.
    static CountCaption Template(std::string_view key);

    // The two-letter language `book` speaks now.
    static std::string LanguageOf(std::string_view book);
    // Makes `book` speak `language`; an empty code goes back to the default.
    static void SetLanguage(std::string_view book, std::string language);
    // Forgets every file read, and each warning given, so the next lookups
    // read the files again (the content folder changed).
    static void Forget();
};

// Captions::Text, the one call a screen needs for a plain caption.
inline std::string Caption(std::string_view key) { return Captions::Text(key); }

}  // namespace Platform
