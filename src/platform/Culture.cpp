#include "platform/Culture.h"

#include <atomic>
#include <memory>
#include <mutex>

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "engine/core/Log.h"

namespace Platform {
namespace {

struct State {
    std::mutex mutex;
    std::string name = "ro";
    icu::Locale locale{"ro"};
    std::unique_ptr<icu::Collator> collator;
    // ASCII letters lower-case by plain arithmetic, except in locales that
    // treat I specially (Turkish, Azeri): the dictionary loader relies on this fast path.
    std::atomic<bool> simpleAscii{true};
};

State& Current() {
    static State state;
    return state;
}

icu::Collator* CollatorFor(State& s) {
    if (!s.collator) {
        UErrorCode status = U_ZERO_ERROR;
        s.collator.reset(icu::Collator::createInstance(s.locale, status));
        if (U_FAILURE(status)) {
            Engine::Log::Error("[Culture] No collator for locale " + s.name + ": " + u_errorName(status));
            s.collator.reset();
        } else {
            s.collator->setStrength(icu::Collator::TERTIARY);
        }
    }
    return s.collator.get();
}

}  // namespace

void Culture::SetLocale(const std::string& localeName) {
    State& s = Current();
    std::lock_guard lock(s.mutex);
    s.name = localeName;
    s.locale = icu::Locale(localeName.c_str());
    s.collator.reset();
    s.simpleAscii = localeName.rfind("tr", 0) != 0 && localeName.rfind("az", 0) != 0;
}

const std::string& Culture::Locale() { return Current().name; }

int Culture::Compare(std::string_view a, std::string_view b) {
    State& s = Current();
    std::lock_guard lock(s.mutex);
    icu::Collator* collator = CollatorFor(s);
    if (!collator) return a.compare(b);
    UErrorCode status = U_ZERO_ERROR;
    UCollationResult r = collator->compareUTF8(icu::StringPiece(a.data(), int32_t(a.size())),
                                               icu::StringPiece(b.data(), int32_t(b.size())), status);
    if (U_FAILURE(status)) return a.compare(b);
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

namespace {
icu::Locale LocaleCopy() {
    State& s = Current();
    std::lock_guard lock(s.mutex);
    return s.locale;
}
bool IsPlainAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}
}  // namespace

std::string Culture::ToLower(std::string_view text) {
    if (IsPlainAscii(text)) {
        std::string out(text);
        for (char& c : out)
            if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        if (Current().simpleAscii) return out;
    }
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int32_t(text.size())));
    u.toLower(LocaleCopy());
    std::string out;
    u.toUTF8String(out);
    return out;
}

std::string Culture::ToUpper(std::string_view text) {
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), int32_t(text.size())));
    u.toUpper(LocaleCopy());
    std::string out;
    u.toUTF8String(out);
    return out;
}

bool Culture::IsLowerCase(std::string_view text) {
    if (IsPlainAscii(text)) {
        for (char c : text)
            if (c >= 'A' && c <= 'Z') return false;
        return true;
    }
    return ToLower(text) == text;
}

}  // namespace Platform
