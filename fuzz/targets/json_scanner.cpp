// The checking scanner against the tree reader: on any text both accept or
// both refuse it, and a text the scanner reads is the one the tree holds.

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/JsonReader.h"
#include "platform/JsonScanner.h"
#include "support/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    Platform::JsonScanner scan(text);
    const bool scanned = scan.SkipValue() && scan.Finish();
    const auto tree = Platform::JsonReader::Parse(text);
    LX_FUZZ_CHECK(scanned == tree.has_value());
    if (tree && tree->IsString()) {
        Platform::JsonScanner again(text);
        std::string read;
        LX_FUZZ_CHECK(again.ReadString(read) && read == tree->Text());
    }
    return 0;
}
