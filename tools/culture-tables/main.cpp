// Writes src/platform/CultureTableData.inc, the tables the browser build's
// culture facade uses instead of ICU: the full lower and upper case of
// every character ICU changes, and for ro, en and es the collation elements
// of the characters those languages write (Latin, general punctuation,
// combining marks). The native tests prove the tables' answers identical to
// ICU's over the dictionary and every shipped word.
//
//     build/debug/tools/culture_tables > src/platform/CultureTableData.inc

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <unicode/coleitr.h>
#include <unicode/locid.h>
#include <unicode/tblcoll.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace {

std::string Escaped(const std::string& utf8) {
    std::string out;
    char buffer[8];
    for (unsigned char c : utf8) {
        std::snprintf(buffer, sizeof buffer, "\\x%02x", c);
        out += buffer;
    }
    return out;
}

void PrintCaseTable(const char* name, bool lower) {
    std::printf("inline constexpr CaseMapping %s[] = {\n", name);
    for (UChar32 cp = 0; cp <= 0x10FFFF; ++cp) {
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        icu::UnicodeString s(cp);
        icu::UnicodeString mapped = s;
        if (lower) mapped.toLower(icu::Locale::getRoot());
        else mapped.toUpper(icu::Locale::getRoot());
        if (mapped == s) continue;
        std::string utf8;
        mapped.toUTF8String(utf8);
        std::printf("    {0x%X, \"%s\"},\n", unsigned(cp), Escaped(utf8).c_str());
    }
    std::printf("};\n\n");
}

bool InRepertoire(UChar32 cp) {
    return cp <= 0x24F || (cp >= 0x300 && cp <= 0x36F) || (cp >= 0x1E00 && cp <= 0x1EFF) ||
           (cp >= 0x2000 && cp <= 0x206F) || (cp >= 0x20A0 && cp <= 0x20BF);
}

void PrintCollation(const char* locale, const char* name) {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> base(icu::Collator::createInstance(icu::Locale(locale), status));
    auto* collator = dynamic_cast<icu::RuleBasedCollator*>(base.get());
    if (U_FAILURE(status) || !collator) {
        std::fprintf(stderr, "no collator for %s\n", locale);
        std::exit(1);
    }
    collator->setStrength(icu::Collator::TERTIARY);
    std::printf("inline constexpr CollationChar %s[] = {\n", name);
    for (UChar32 cp = 0; cp <= 0x20BF; ++cp) {
        if (!InRepertoire(cp)) continue;
        icu::UnicodeString s(cp);
        std::unique_ptr<icu::CollationElementIterator> it(collator->createCollationElementIterator(s));
        std::vector<uint32_t> ces;
        for (int32_t ce = it->next(status); ce != icu::CollationElementIterator::NULLORDER; ce = it->next(status))
            ces.push_back(uint32_t(ce));
        if (U_FAILURE(status) || ces.size() > 4) {
            std::fprintf(stderr, "U+%04X: %zu elements\n", unsigned(cp), ces.size());
            std::exit(1);
        }
        std::printf("    {0x%X, %zu, {", unsigned(cp), ces.size());
        for (size_t i = 0; i < ces.size(); ++i) std::printf("%s0x%08X", i ? ", " : "", ces[i]);
        std::printf("}},\n");
    }
    std::printf("};\n\n");
}

}  // namespace

int main() {
    std::printf("// Made by tools/culture-tables from ICU %s; do not edit.\n\n", U_ICU_VERSION);
    PrintCaseTable("kLowerMappings", true);
    PrintCaseTable("kUpperMappings", false);
    PrintCollation("ro", "kCollationRo");
    PrintCollation("en", "kCollationEn");
    PrintCollation("es", "kCollationEs");
    return 0;
}
