#pragma once
// A caption holding a count, with one text for each form its language gives
// the words that follow a number (see PluralRule): Romanian has three
// ("1 CUVÂNT", "2 CUVINTE", "20 DE CUVINTE"), English and Spanish two.
// The number goes where a text says {n}; {0}, {1} … take the other values.
//
// In a captions file it is an object of its forms:
//   "extraWords": {"one": "+ {n} CUVÂNT EXTRA", "few": "+ {n} CUVINTE EXTRA",
//                  "other": "+ {n} DE CUVINTE EXTRA"}
// A plain text serves too, where the words never change with the number.

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "platform/PluralRule.h"

namespace Platform {

class JsonNode;

struct CountCaption {
    std::string language;  // two letters: whose rule picks the form
    std::string one, few, other;

    // The caption for `number` as the player reads it ("120", "12.5").
    std::string Format(std::string_view number, std::initializer_list<std::string> values = {}) const;
    std::string Format(long long count, std::initializer_list<std::string> values = {}) const;
    const std::string& FormFor(PluralForm form) const;

    // Reads `node` (an object of forms, or a text). A form the language
    // needs that is missing or not a text is logged, naming `where`, and the
    // "other" form stands in for it (or, lacking that, any form given).
    // Nullopt, logged, when the node holds no text at all.
    static std::optional<CountCaption> Read(const JsonNode& node, std::string language, std::string_view where);
    // The same caption whatever the number.
    static CountCaption Plain(std::string language, std::string text);

    bool operator==(const CountCaption&) const = default;
};

}  // namespace Platform
