/*
 * Turns a payload into one line of checked text and back. Encode compresses the payload, writes
 * the result in a 64-character alphabet and puts a head of lengths and a checksum before it.
 * Decode undoes this in the opposite order, testing the cheap things first: size, mark, version,
 * fields, lengths and checksum, and only then unpacking. The first test that fails names the
 * Problem, and the payload is filled in only when none does. The functions share no changing
 * state, so calls do not depend on one another.
 */
#include "engine/io/BackupCode.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <optional>
#include <vector>

namespace Engine {
namespace {

// A character's position is its six-bit value, in both directions, so reordering would make
// existing codes unreadable. It must not gain a '.', which separates the fields.
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

std::string ToBase64Url(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() * 4 + 2) / 3);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t v = std::uint32_t(std::uint8_t(bytes[i])) << 16 |
                                std::uint32_t(std::uint8_t(bytes[i + 1])) << 8 | std::uint8_t(bytes[i + 2]);
        // Three bytes give four characters, highest six bits first: "Man" is 0x4D616E, which
        // splits into 19, 22, 5, 46 and reads "TWFu".
        for (int shift = 18; shift >= 0; shift -= 6) out += kAlphabet[(v >> shift) & 63];
    }
    const std::size_t rest = bytes.size() - i;
    // One byte left over gives two characters and two give three, the unused low bits being zero:
    // "M" (0x4D) gives 19 and 16, "TQ".
    if (rest > 0) {
        std::uint32_t v = std::uint32_t(std::uint8_t(bytes[i])) << 16;
        if (rest == 2) v |= std::uint32_t(std::uint8_t(bytes[i + 1])) << 8;
        out += kAlphabet[(v >> 18) & 63];
        out += kAlphabet[(v >> 12) & 63];
        if (rest == 2) out += kAlphabet[(v >> 6) & 63];
    }
    return out;
}

// How many characters ToBase64Url makes of `bytes` bytes.
std::size_t Base64UrlLength(std::size_t bytes) { return bytes / 3 * 4 + (bytes % 3 == 0 ? 0 : bytes % 3 + 1); }

std::optional<std::string> FromBase64Url(std::string_view text) {
    static const std::array<std::int8_t, 256> values = [] {
        std::array<std::int8_t, 256> v{};
        v.fill(-1);
        for (int i = 0; i < 64; ++i) v[std::uint8_t(kAlphabet[i])] = std::int8_t(i);
        return v;
    }();
    // A single character past a group of four holds six bits, too few for a byte, so no encoding
    // has that length.
    if (text.size() % 4 == 1) return std::nullopt;
    std::string out;
    out.reserve(text.size() * 3 / 4);
    std::uint32_t bits = 0;
    int count = 0;
    for (char c : text) {
        // The cast keeps characters above 127 from becoming negative indexes where char is signed.
        const int v = values[std::uint8_t(c)];
        if (v < 0) return std::nullopt;
        bits = bits << 6 | std::uint32_t(v);
        if (++count == 4) {
            out += char(bits >> 16 & 0xFF);
            out += char(bits >> 8 & 0xFF);
            out += char(bits & 0xFF);
            bits = 0;
            count = 0;
        }
    }
    // Two characters hold 12 bits, of which the low 4 are filler: "TQ" is 19 * 64 + 16 = 1232, and
    // 1232 >> 4 is 77, "M". Three hold 18 bits with 2 of filler.
    if (count == 2) out += char(bits >> 4 & 0xFF);
    if (count == 3) {
        out += char(bits >> 10 & 0xFF);
        out += char(bits >> 2 & 0xFF);
    }
    return out;
}

std::optional<std::string> Deflate(std::string_view raw) {
    uLongf size = compressBound(uLong(raw.size()));
    std::string packed(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
                  uLong(raw.size()), Z_BEST_COMPRESSION) != Z_OK)
        return std::nullopt;
    packed.resize(size);
    return packed;
}

// Exactly `rawBytes` bytes unpacked from `packed`, or nothing.
std::optional<std::string> Inflate(std::string_view packed, std::size_t rawBytes) {
    std::string raw(rawBytes, '\0');
    uLongf size = uLongf(rawBytes);
    // Both sizes go in as limits and come back as amounts used. Comparing them afterwards refuses
    // a payload shorter than promised and stray bytes after the compressed stream; a longer
    // payload does not fit and fails in zlib.
    uLong used = uLong(packed.size());
    const int status = uncompress2(reinterpret_cast<Bytef*>(raw.data()), &size,
                                   reinterpret_cast<const Bytef*>(packed.data()), &used);
    if (status != Z_OK || size != rawBytes || used != packed.size()) return std::nullopt;
    return raw;
}

std::string Hex8(unsigned long value) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string out(8, '0');
    // Leading zeros stay, since Decode insists on exactly eight digits.
    for (int i = 7; i >= 0; --i, value >>= 4) out[std::size_t(i)] = digits[value & 15];
    return out;
}

// The next field of `rest` up to a '.', which is taken off with it.
std::optional<std::string_view> TakeField(std::string_view& rest) {
    const std::size_t dot = rest.find('.');
    // Without a '.', `rest` stays as it was, so every later call on it fails too; Decode relies on
    // this to notice a missing field by testing the last one.
    if (dot == std::string_view::npos) return std::nullopt;
    std::string_view field = rest.substr(0, dot);
    rest.remove_prefix(dot + 1);
    return field;
}

bool Number(std::string_view field, std::size_t& value, int base = 10) {
    auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value, base);
    // The whole field must be digits that fit: "12x", "-1", an empty field and an overflowing
    // number are all refused.
    return !field.empty() && error == std::errc() && end == field.data() + field.size();
}

std::string WithoutWhiteSpace(std::string_view code) {
    std::string out;
    out.reserve(code.size());
    for (char c : code)
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') out += c;
    return out;
}

}  // namespace

unsigned long BackupCode::Crc32(std::string_view bytes, unsigned long crc) {
    // zlib takes at most a uInt at a time.
    while (!bytes.empty()) {
        const std::size_t n = std::min<std::size_t>(bytes.size(), 1u << 30);
        crc = crc32(crc, reinterpret_cast<const Bytef*>(bytes.data()), uInt(n));
        bytes.remove_prefix(n);
    }
    return crc;
}

std::string BackupCode::Encode(std::string_view payload) {
    if (payload.size() > kMaxPayloadBytes) return {};
    std::optional<std::string> packed = Deflate(payload);
    if (!packed) return {};
    const std::string head = std::string(kMark) + std::to_string(kVersion) + "." + std::to_string(payload.size()) +
                             "." + std::to_string(packed->size()) + ".";
    const std::string data = ToBase64Url(*packed);
    // The checksum stands between head and data in the text but is chained over the two as if they
    // were adjacent; Decode must follow the same order.
    const unsigned long crc = Crc32(data, Crc32(head));
    return head + Hex8(crc) + "." + data;
}

BackupCode::Decoded BackupCode::Decode(std::string_view given) {
    Decoded result;
    auto refuse = [&result](Problem problem) {
        result.problem = problem;
        return result;
    };
    // Counted before white space is dropped. The largest payload, even if it does not compress,
    // makes about 21.3 Mi characters, which leaves room for line breaks.
    if (given.size() > kMaxCodeChars) return refuse(Problem::Oversized);
    const std::string code = WithoutWhiteSpace(given);
    if (code.empty()) return refuse(Problem::Empty);
    if (code.compare(0, kMark.size(), kMark) != 0) return refuse(Problem::Foreign);
    std::string_view rest = std::string_view(code).substr(kMark.size());
    const std::string_view start = code;
    std::optional<std::string_view> version = TakeField(rest);
    std::size_t versionNumber = 0;
    if (!version || !Number(*version, versionNumber)) return refuse(Problem::Foreign);
    // Tested before the other fields are read, as another version may arrange them differently.
    if (versionNumber != std::size_t(kVersion)) return refuse(Problem::Version);
    std::optional<std::string_view> rawField = TakeField(rest), packedField = TakeField(rest);
    // Measured before the checksum field is taken, so the head ends with the '.' after the packed
    // length: "LXW1.5.13." gives 10.
    const std::size_t headLength = code.size() - rest.size();
    std::optional<std::string_view> crcField = TakeField(rest);
    if (!crcField) return refuse(Problem::Truncated);
    std::size_t raw = 0, packed = 0, crc = 0;
    if (!rawField || !packedField || crcField->size() != 8 || !Number(*rawField, raw) ||
        !Number(*packedField, packed) || !Number(*crcField, crc, 16))
        return refuse(Problem::Altered);
    // Must come before Inflate, which allocates `raw` bytes up front on the word of the text.
    if (raw > kMaxPayloadBytes || packed > kMaxCodeChars) return refuse(Problem::Oversized);
    const std::string_view data = rest;
    // Asked before the checksum, which would also fail on a shortened code and hide the cause. A
    // packed length of 13 needs 18 characters; surplus ones count as Altered below.
    if (data.size() < Base64UrlLength(packed)) return refuse(Problem::Truncated);
    if (Crc32(data, Crc32(start.substr(0, headLength))) != crc || data.size() != Base64UrlLength(packed))
        return refuse(Problem::Altered);
    std::optional<std::string> bytes = FromBase64Url(data);
    if (!bytes || bytes->size() != packed) return refuse(Problem::Altered);
    std::optional<std::string> payload = Inflate(*bytes, raw);
    if (!payload) return refuse(Problem::Damaged);
    result.payload = std::move(*payload);
    return result;
}

const char* BackupCode::Describe(Problem problem) {
    switch (problem) {
    case Problem::None: return "a good code";
    case Problem::Empty: return "no code was given";
    case Problem::Foreign: return "it is not a Lexiweave backup code";
    case Problem::Version: return "it was made by another version of the game";
    case Problem::Truncated: return "its end is missing";
    case Problem::Altered: return "it was changed (its checksum disagrees)";
    case Problem::Oversized: return "it is larger than a backup may be";
    case Problem::Damaged: return "its progress does not unpack";
    }
    return "unknown";
}

}  // namespace Engine
