/*
 * Holds one caption in its plural forms and turns it into text for a number. Read() builds it from
 * a JSON node and fills each form that is absent, so Format() can take whichever form the
 * language's plural rule picks without checking for a gap. Format() then puts in the number and,
 * after it, the positional values.
 */
#include "platform/CountCaption.h"

#include "engine/core/Log.h"
#include "platform/CaptionFormat.h"
#include "platform/JsonReader.h"

namespace Platform {

namespace {

std::string PutNumber(const std::string& text, std::string_view number) {
    std::string out;
    out.reserve(text.size() + number.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // Near the end compare() sees fewer than three characters and simply fails to match. On a
        // match, i += 2 and the loop's own step pass over all of "{n}".
        if (text.compare(i, 3, "{n}") == 0) {
            out += number;
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

// Refers to a member of this caption, so the result is valid only while the caption lives.
const std::string& CountCaption::FormFor(PluralForm form) const {
    switch (form) {
    case PluralForm::One: return one;
    case PluralForm::Few: return few;
    case PluralForm::Other: break;
    }
    return other;
}

std::string CountCaption::Format(std::string_view number, std::initializer_list<std::string> values) const {
    // The number first: a value put in afterwards is never read for "{n}".
    return FormatCaption(PutNumber(FormFor(PluralFormOf(language, number)), number), values);
}

std::string CountCaption::Format(long long count, std::initializer_list<std::string> values) const {
    return Format(std::to_string(count), values);
}

// The same text in all three forms makes the plural rule irrelevant.
CountCaption CountCaption::Plain(std::string language, std::string text) {
    return {std::move(language), text, text, text};
}

// Nothing comes back only when the node holds no usable text at all; a partly filled object is
// completed from the forms it has.
std::optional<CountCaption> CountCaption::Read(const JsonNode& node, std::string language, std::string_view where) {
    const std::string place = Engine::Log::Echo(where);
    if (node.IsString()) return Plain(std::move(language), node.Text());
    if (!node.IsObject()) {
        Engine::Log::Warning("[Captions] " + place + " is neither a text nor an object of forms");
        return std::nullopt;
    }
    CountCaption caption{std::move(language), "", "", ""};
    struct Form {
        const char* name;
        std::string CountCaption::*text;
        bool needed;
    };
    // The language was moved into caption above, so it has to be read from there. A missing "few"
    // is reported only where the language uses that form, but filled in either case.
    const Form forms[] = {{"one", &CountCaption::one, true},
                          {"few", &CountCaption::few, LanguageUsesFew(caption.language)},
                          {"other", &CountCaption::other, true}};
    const std::string* anyGiven = nullptr;
    for (const Form& f : forms) {
        const JsonNode value = node[f.name];
        if (value.IsString()) {
            caption.*f.text = value.Text();
            if (!anyGiven) anyGiven = &(caption.*f.text);
        }
    }
    if (!anyGiven) {
        Engine::Log::Warning("[Captions] " + place + " has none of the forms one, few, other as a text");
        return std::nullopt;
    }
    for (const Form& f : forms) {
        if (node[f.name].IsString()) continue;
        const std::string& standIn = node["other"].IsString() ? caption.other : *anyGiven;
        if (f.needed)
            Engine::Log::Warning("[Captions] " + place + " has no \"" + f.name + "\" form for " + caption.language +
                                 "; its \"" + (node["other"].IsString() ? "other" : "first") + "\" form stands in");
        caption.*f.text = standIn;
    }
    return caption;
}

}  // namespace Platform
