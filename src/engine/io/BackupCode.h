#pragma once
// A text that carries a payload (the player's progress) through a clipboard,
// a chat message or a file, from one device or browser to another:
//
//     LXW1.<raw bytes>.<packed bytes>.<crc>.<data>
//
//   LXW1    the mark of these codes and the format's version (1);
//   raw     the payload's length in bytes, so that a code can be refused as
//           too large before anything is unpacked;
//   packed  the length of the compressed payload, so that a code that lost
//           its end reads as cut short rather than as changed;
//   crc     CRC-32 (8 hex digits) of everything before it and of <data>:
//           every change of up to 32 bits in a row, i.e. any one character
//           changed, dropped or swapped with its neighbour, is caught for
//           certain, which a truncated hash only makes likely;
//   data    the payload deflated (JSON shrinks several times), then base64url
//           without padding: no '+', '/' or '=', so a code survives URLs,
//           file names and chat apps.
// White space anywhere in a code (a line wrapped by a mail program) is
// ignored. Nothing here knows what the payload means.

#include <cstddef>
#include <string>
#include <string_view>

namespace Engine {

class BackupCode {
public:
    enum class Problem {
        None,
        Empty,       // nothing there
        Foreign,     // not one of these codes at all
        Version,     // made by a newer game (another version of the format)
        Truncated,   // its end is missing
        Altered,     // a character changed (the checksum disagrees)
        Oversized,   // beyond the size cap
        Damaged,     // the checksum agrees but the payload does not unpack to its length
    };

    struct Decoded {
        Problem problem = Problem::None;
        std::string payload;
        bool Ok() const { return problem == Problem::None; }
    };

    static constexpr int kVersion = 1;
    static constexpr std::string_view kMark = "LXW";
    // A payload of more than this is refused both ways.
    static constexpr std::size_t kMaxPayloadBytes = 16u << 20;
    // A longer text is refused before it is read.
    static constexpr std::size_t kMaxCodeChars = 24u << 20;

    // The code for `payload`; empty when the payload is over the cap.
    static std::string Encode(std::string_view payload);
    static Decoded Decode(std::string_view code);

    // English, for the log.
    static const char* Describe(Problem problem);

    // CRC-32 (the zlib polynomial) of `bytes`, continuing from `crc`.
    static unsigned long Crc32(std::string_view bytes, unsigned long crc = 0);
};

}  // namespace Engine
