#include "platform/PluralRule.h"

namespace Platform {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A number split into its whole digits and whether a fraction follows.
struct Digits {
    std::string_view whole;
    bool fraction = false;
};

// An empty `whole` means the text is not a number.
Digits Split(std::string_view number) {
    if (!number.empty() && (number[0] == '-' || number[0] == '+')) number.remove_prefix(1);
    size_t end = 0;
    while (end < number.size() && IsDigit(number[end])) ++end;
    Digits d{number.substr(0, end)};
    if (end == number.size()) return d;
    // A decimal point or comma with digits after it, and nothing else.
    if ((number[end] == '.' || number[end] == ',') && end + 1 < number.size()) {
        for (size_t k = end + 1; k < number.size(); ++k)
            if (!IsDigit(number[k])) return {};
        // "3.0" has no fraction to speak of; "3.5" has.
        for (size_t k = end + 1; k < number.size(); ++k)
            if (number[k] != '0') d.fraction = true;
        return d;
    }
    return {};
}

// The number's value below 100, from its last two digits.
int LastTwo(std::string_view whole) {
    const int last = whole.back() - '0';
    return whole.size() >= 2 ? (whole[whole.size() - 2] - '0') * 10 + last : last;
}

bool IsOne(std::string_view whole) {
    while (whole.size() > 1 && whole[0] == '0') whole.remove_prefix(1);
    return whole == "1";
}

}  // namespace

bool LanguageUsesFew(std::string_view language) { return language == "ro"; }

PluralForm PluralFormOf(std::string_view language, std::string_view number) {
    const Digits d = Split(number);
    if (d.whole.empty()) return PluralForm::Other;
    const bool one = !d.fraction && IsOne(d.whole);
    if (!LanguageUsesFew(language)) return one ? PluralForm::One : PluralForm::Other;
    if (one) return PluralForm::One;
    if (d.fraction) return PluralForm::Few;
    const int lastTwo = LastTwo(d.whole);
    bool zero = true;
    for (char c : d.whole) zero = zero && c == '0';
    return zero || (lastTwo >= 1 && lastTwo <= 19) ? PluralForm::Few : PluralForm::Other;
}

}  // namespace Platform
