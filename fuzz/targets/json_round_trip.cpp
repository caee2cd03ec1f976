// The save format both ways. The first byte picks the direction:
//  - even: the rest is JSON text; when it parses, its tree written back as a
//    record and read again gives the same texts, keys, booleans and integers;
//  - odd: the rest builds a record (any bytes in texts and keys); written and
//    read again it gives the same tree, and the quote-escaped form is the
//    plain form inside a JSON string.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/JsonReader.h"
#include "platform/Record.h"
#include "support/FuzzCheck.h"
#include "support/RecordMatch.h"

namespace {

using Platform::JsonNode;
using Platform::Record;

// The parsed tree as a record. Nulls have no record and are left out;
// numbers that are not plain 64-bit integers are kept as their text.
Record FromNode(const JsonNode& node) {
    if (node.IsObject()) {
        Record r = Record::MakeDictionary();
        for (const auto& [key, member] : node.Members()) {
            if (member.IsObject() || member.IsArray() || member.IsString() || member.IsBool() || member.IsNumber())
                r.Add(key, FromNode(member));
        }
        return r;
    }
    if (node.IsArray()) {
        Record r = Record::MakeList();
        for (JsonNode item : node.Array())
            if (item.IsObject() || item.IsArray() || item.IsString() || item.IsBool() || item.IsNumber())
                r.Push(FromNode(item));
        return r;
    }
    if (node.IsBool()) return Record(node.Bool());
    if (node.IsNumber() && node.Text() == std::to_string(node.Int())) return Record(node.Int());
    return Record(node.Text());
}

Record Build(FuzzedDataProvider& in, int depth) {
    int kind = in.ConsumeIntegralInRange(0, depth > 24 ? 2 : 4);
    switch (kind) {
        case 0: return Record(in.ConsumeRandomLengthString(64));
        case 1: return Record(in.ConsumeBool());
        case 2: return Record(in.ConsumeIntegral<int64_t>());
        case 3: {
            Record list = Record::MakeList();
            int n = in.ConsumeIntegralInRange(0, 8);
            for (int i = 0; i < n && in.remaining_bytes() > 0; ++i) list.Push(Build(in, depth + 1));
            return list;
        }
        default: {
            Record dict = Record::MakeDictionary();
            int n = in.ConsumeIntegralInRange(0, 8);
            for (int i = 0; i < n && in.remaining_bytes() > 0; ++i) {
                std::string key = in.ConsumeRandomLengthString(16);
                // Dictionaries are built with distinct keys (also once bad bytes are replaced).
                bool repeat = false;
                for (auto& [k, v] : dict.Members()) repeat = repeat || Fuzz::CleanUtf8(k) == Fuzz::CleanUtf8(key);
                if (repeat) continue;
                dict.Add(std::move(key), Build(in, depth + 1));
            }
            return dict;
        }
    }
}

void CheckRoundTrip(const Record& record) {
    std::string text = Platform::WriteJson(record);
    std::optional<JsonNode> back = Platform::JsonReader::Parse(text);
    LX_FUZZ_CHECK(back.has_value());
    LX_FUZZ_CHECK(Fuzz::Matches(*back, record));

    std::optional<JsonNode> quoted = Platform::JsonReader::Parse("\"" + Platform::WriteJson(record, true) + "\"");
    LX_FUZZ_CHECK(quoted.has_value() && quoted->IsString());
    LX_FUZZ_CHECK(quoted->Text() == text);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    if (data[0] % 2 == 0) {
        std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
        std::optional<JsonNode> root = Platform::JsonReader::Parse(text);
        if (root) CheckRoundTrip(FromNode(*root));
    } else {
        FuzzedDataProvider in(data + 1, size - 1);
        CheckRoundTrip(Build(in, 0));
    }
    return 0;
}
