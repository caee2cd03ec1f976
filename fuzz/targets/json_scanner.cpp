// The checking scanner against the tree reader: on any text both accept or
// both refuse it, and a text the scanner reads is the one the tree holds, as
// is every key of an object (a key spelt with escapes names the same member).

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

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
    if (tree && tree->IsObject()) {
        Platform::JsonScanner again(text);
        std::set<std::string> keys;
        std::string_view key;
        LX_FUZZ_CHECK(again.BeginObject());
        while (again.NextKey(key)) {
            LX_FUZZ_CHECK(tree->HasKey(key));
            keys.emplace(key);
            again.SkipValue();
        }
        const std::vector<std::string> treeKeys = tree->Keys();
        LX_FUZZ_CHECK(!again.Failed() && keys == std::set<std::string>(treeKeys.begin(), treeKeys.end()));
    }
    return 0;
}
