// The extra-word dictionary text (the loader rewrites it in place): any
// bytes load (here on the calling thread) into a set that holds every line's
// word, trimmed of white space, carriage returns dropped and lower-cased with
// the culture's rules. Lines that are valid UTF-8 are checked against that
// rule written plainly.

#include <unicode/uchar.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Utf8CodePoints.h"
#include "platform/Culture.h"
#include "support/FuzzCheck.h"
#include "support/QuietLog.h"
#include "support/RecordMatch.h"
#include "word/model/LoadExtraWordsWorker.h"

namespace {

bool IsSpace(char32_t c) { return c == ' ' || (c >= '\t' && c <= '\r') || u_isUWhiteSpace(UChar32(c)); }

std::string Cleaned(const std::string& line) {
    std::vector<char32_t> code;
    Engine::Utf8::Decode(line, code);
    size_t begin = 0, end = code.size();
    while (begin < end && IsSpace(code[begin])) ++begin;
    while (end > begin && IsSpace(code[end - 1])) --end;
    std::string word;
    for (size_t i = begin; i < end; ++i)
        if (code[i] != '\r') Engine::Utf8::Append(word, code[i]);
    return Platform::Culture::ToLower(word);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::QuietLog();
    std::string text(reinterpret_cast<const char*>(data), size);
    Lexiweave::LoadExtraWordsWorker worker;
    worker.wordFileContents = text;
    worker.Run();
    LX_FUZZ_CHECK(worker.Stopped());
    std::unique_ptr<Lexiweave::WordSet> words = worker.TakeWords();
    LX_FUZZ_CHECK(words != nullptr);
    LX_FUZZ_CHECK(worker.TakeWords() == nullptr);
    LX_FUZZ_CHECK(words->Size() <= size_t(std::count(text.begin(), text.end(), '\n')) + 1);

    size_t start = 0;
    for (;;) {
        size_t lf = text.find('\n', start);
        std::string line = text.substr(start, lf == std::string::npos ? std::string::npos : lf - start);
        if (Fuzz::IsUtf8(line)) LX_FUZZ_CHECK(words->Contains(Cleaned(line)));
        if (lf == std::string::npos) break;
        start = lf + 1;
    }
    return 0;
}
