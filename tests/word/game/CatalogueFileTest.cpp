/*
 * Checks how a catalogue text becomes the settings and packs of a GameController. Results are not
 * compared field by field: the Shown functions turn the controller and the captured log into one
 * text, which must match the expected text exactly. A table covers single texts, valid and
 * invalid; a seeded writer then produces long random catalogues that have to read back as they
 * were; a last test reads paths that give no text. Controllers are given a first catalogue before
 * the one under test, so it can be seen what a second reading replaces, keeps or leaves untouched.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/World.h"
#include "engine/io/ContentFolder.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"
#include "word/game/CatalogueFile.h"
#include "word/game/GameController.h"
#include "word/model/LevelData.h"

using namespace Lexiweave;

namespace {

// Text shown so that every byte can be seen: quotes, backslashes, bytes
// below 0x20 and the NUL byte escaped; other bytes (UTF-8 letters) as they are.
std::string Shown(const std::string& text) {
    // The text is put between quotes, so an empty string shows as "" and spaces at its ends stay
    // visible. Since line breaks are escaped, a name that contains one still takes a single line
    // of the result.
    std::string out = "\"";
    // The loop variable is unsigned on purpose. Where char is signed, the bytes of letters such as
    // Ă are negative, would count as below 0x20 and would be escaped instead of copied.
    for (unsigned char ch : text) {
        if (ch == '"' || ch == '\\') {
            out += '\\';
            out += char(ch);
        } else if (ch < 0x20) {
            // An escape is four characters and a closing NUL, for example \x09 for a tab, so eight
            // bytes are enough.
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", ch);
            out += hex;
        } else {
            out += char(ch);
        }
    }
    return out + "\"";
}

// Gives a colour as eight lower-case hex digits, red to alpha, whatever the case in the catalogue:
// "#2E9E62" shows as #2e9e62ff, the missing alpha being full.
std::string Shown(const Engine::Color& c) {
    char text[32];
    // Channels are rounded and not cut off. A channel stored as 46 / 255 can come out just under
    // 46 when multiplied back, and cutting would then show 2d in place of 2e.
    std::snprintf(text, sizeof text, "#%02x%02x%02x%02x", int(std::lround(c.r * 255)), int(std::lround(c.g * 255)),
                  int(std::lround(c.b * 255)), int(std::lround(c.a * 255)));
    return text;
}

// Writes one line for each pack and an indented line for each category below it. A new member of
// either type has to be added here too, or the tests will not notice when it is read wrongly.
std::string Shown(const std::vector<PackInfo>& packs) {
    std::string out;
    for (const PackInfo& pack : packs) {
        out += "pack " + Shown(pack.packName) + " " + Shown(pack.color) + " " + Shown(pack.backgroundPath) + "\n";
        for (const CategoryInfo& category : pack.categoryInfos) {
            // The words "files" and "ids" are written even when nothing follows them, so an empty
            // list is visible: a category read from {} gives category "" 0 files ids.
            out += "  category " + Shown(category.displayName) + " " + std::to_string(category.coinsAwarded) + " files";
            for (const Engine::TextAsset& file : category.levelFiles) out += " " + Shown(file.Path());
            out += " ids";
            // Files and ids are listed apart and not as pairs, because their counts may differ.
            // Three files with one id show exactly that, and nothing is filled in.
            for (const std::string& id : category.levelIds) out += " " + Shown(id);
            out += "\n";
        }
    }
    return out;
}

// Everything the catalogue sets on the controller, and the log lines, one per line.
std::string Shown(bool applied, const GameController& game, const TestSupport::LogCapture& log) {
    // The answer of the reader comes first, then the settings, the packs and the log, always in
    // this order. The expected texts of the table are written by hand in the same form, so a
    // change to the order or the spacing here means changing all of them.
    std::string out = applied ? "applied\n" : "refused\n";
    // Seven numbers and two texts in a fixed order. In most of the table this line reads 1 1 10 25
    // 50 5 3 "old" "": the first number and "old" come from the earlier catalogue, the others are
    // the values a controller has when no catalogue sets them.
    out += "settings " + std::to_string(game.coinsToStart) + " " + std::to_string(game.coinsMultiplier) + " " +
           std::to_string(game.coinCostPerHint) + " " + std::to_string(game.coinCostPerTargetHint) + " " +
           std::to_string(game.coinCostPerMultiHint) + " " + std::to_string(game.numToShowForMultiHint) + " " +
           std::to_string(game.numLevelsTillAd) + " " + Shown(game.saveFileName) + " " + Shown(game.wordFile.Path()) +
           "\n";
    out += Shown(game.packInfos);
    // Log lines keep the order in which they were written. Any level other than Error is shown as
    // a warning.
    for (const auto& line : log.Lines())
        out += std::string(line.level == Engine::LogLevel::Error ? "error " : "warning ") + line.text + "\n";
    return out;
}

// Writes catalogues as an author might: every way JSON allows of writing a
// letter (escaped or not, either case of hex digit, surrogate pairs), any
// whitespace between tokens, and members the game does not know.
class CatalogueWriter {
public:
    // The seed alone decides the drawn numbers, so a failure can be repeated with the seed that
    // the trace names.
    explicit CatalogueWriter(unsigned seed) : state_(seed) {}

    // Builds the text by joining pieces, with drawn whitespace between the tokens. The language
    // does not fix the order in which the parts of one long sum are evaluated, so the same seed
    // may give different spacing under another compiler. The content is the same in any case, and
    // only the content is compared.
    std::string Write(const std::vector<PackInfo>& packs) {
        std::string out = "{" + Space() + "\"packs\"" + Space() + ":" + Space() + "[";
        for (size_t p = 0; p < packs.size(); ++p) {
            const PackInfo& pack = packs[p];
            // The colour is written as a constant and the pack's own colour is not looked at. A
            // caller that wants to compare the packs afterwards has to give each pack this same
            // colour.
            out += (p ? "," : "") + Space() + "{" + Member("packName", Text(pack.packName)) + "," +
                   Member("color", Text("#2E9E62")) + "," + Unknown() + Member("background", Text(pack.backgroundPath)) +
                   "," + Space() + "\"categories\":" + Space() + "[";
            for (size_t c = 0; c < pack.categoryInfos.size(); ++c) {
                const CategoryInfo& category = pack.categoryInfos[c];
                // The two lists are joined beforehand, each with commas only between entries, so
                // an empty list becomes [] or a pair of brackets with whitespace between them.
                std::string files, ids;
                for (size_t i = 0; i < category.levelFiles.size(); ++i)
                    files += (i ? "," : "") + Space() + Text(category.levelFiles[i].Path());
                for (size_t i = 0; i < category.levelIds.size(); ++i) ids += (i ? "," : "") + Space() + Text(category.levelIds[i]);
                // Unknown brings its own comma behind it, so it stands before a known member. At
                // the end of the object it would leave a trailing comma, which the reader refuses.
                out += std::string(c ? "," : "") + "{" + Unknown() + Member("displayName", Text(category.displayName)) + "," +
                       Member("coinsAwarded", std::to_string(category.coinsAwarded)) + "," +
                       Member("levelFiles", "[" + files + Space() + "]") + "," + Member("levelIds", "[" + ids + "]") + "}";
            }
            out += Space() + "]" + Space() + "}";
        }
        return out + "]" + Space() + "}" + Space();
    }

    // Steps a linear congruential generator and returns a number from 0 to 32767. The state is
    // unsigned, so overflow wraps round as intended. The upper bits are used because the low bits
    // of such a generator repeat after very few steps, which would show at once in remainders like
    // % 2. Seed 1 gives the state 1103527590 and from it 16838.
    unsigned Next() {
        state_ = state_ * 1103515245u + 12345u;
        return (state_ >> 16) & 0x7fff;
    }

private:
    std::string Space() {
        // The empty string is listed twice, so about two places in seven get no whitespace. The
        // divisor below has to match the number of entries.
        static const char* const spaces[] = {"", "", " ", "\n    ", "\t", "\r\n", "  \n"};
        return spaces[Next() % 7];
    }
    // The value must already be JSON text, such as a quoted string or a bracketed list; only the
    // key is quoted here. Keys are written as they are, so escaped key names are left to the
    // table.
    std::string Member(const char* key, const std::string& value) {
        return Space() + "\"" + key + "\"" + Space() + ":" + Space() + value + Space();
    }
    std::string Unknown() {
        // The values are of every JSON kind, with nesting, and one is the string "levelFiles". A
        // reader that mistook this value for the key of that name would go wrong on what follows.
        static const char* const values[] = {"null", "true", "[1, -2.5e3, {\"a\": [\"x\"]}]", "{}", "\"levelFiles\"", "0"};
        // In about one case of three a member is written; otherwise nothing is, not even the
        // comma.
        return Next() % 3 ? "" : Member("note", values[Next() % 6]) + ",";
    }
    std::string Hex(unsigned unit) {
        char text[8];
        std::snprintf(text, sizeof text, Next() % 2 ? "\\u%04x" : "\\u%04X", unit);
        return text;
    }
    // Turns UTF-8 text into a quoted JSON string and draws for each letter whether to escape it.
    // The input has to be valid UTF-8, because the bytes of a letter are counted from its first
    // byte and read without checking that they are there.
    std::string Text(const std::string& text) {
        std::string out = "\"";
        for (size_t i = 0; i < text.size();) {
            const auto byte = static_cast<unsigned char>(text[i]);
            const size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
            // The first byte gives up its length marks and each following byte adds six bits. Ă is
            // the bytes C4 82: C4 & 1F leaves 4, and 4 * 64 + 2 is 0x102. A single byte is its own
            // value.
            unsigned point = length == 1 ? byte : byte & (0x7F >> length);
            for (size_t k = 1; k < length; ++k) point = (point << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
            const bool escape = Next() % 3 == 0;
            if (point == '"' || point == '\\') {
                out += escape ? Hex(point) : std::string("\\") + char(point);
            } else if (point < 0x20) {
                out += Hex(point);
            } else if (point == '/' && escape) {
                // JSON also permits a backslash before a slash. Without this branch that form
                // would not be written, since the slash is an ordinary character that needs no
                // escape.
                out += "\\/";
            } else if (!escape) {
                out += text.substr(i, length);
            } else if (point < 0x10000) {
                out += Hex(point);
            } else {
                out += Hex(0xD800 + ((point - 0x10000) >> 10)) + Hex(0xDC00 + ((point - 0x10000) & 0x3FF));
            }
            i += length;
        }
        return out + "\"";
    }
    unsigned state_;
};

struct CatalogueFileTest : ::testing::Test {
    Engine::World world;
    CatalogueFileTest() {
        // The scene's builder does nothing, so what the tests work on is what they create
        // themselves.
        world.Scenes().Register("Main_Grid", 0, [](Engine::World&) {});
        world.Scenes().LoadImmediate("Main_Grid");
    }
    // A controller that has read `first`, as a game that reads a second catalogue would have.
    GameController& Controller(const std::string& first) {
        Engine::SceneObject& o = Engine::SceneObject::Create("game");
        o.SetActive(false);
        GameController& game = o.AddComponent<GameController>();
        // EXPECT is used and not ASSERT, because ASSERT returns without a value and this function
        // has to return a reference.
        EXPECT_TRUE(CatalogueFile::ApplyText(first, game));
        return game;
    }
};

// Each catalogue is read by a controller that has read a small one before,
// so a text that is refused leaves what was there, and settings it does not
// give keep the values they had.
TEST_F(CatalogueFileTest, ReadsEveryKindOfCatalogueTextAsBefore) {
    // These values are markers. After a refusal the pack "Old" must still be listed; after a
    // reading that succeeds it is gone, even if the new text has no packs key or its root is a
    // bare number. A setting that is still 1 or "old" was not given, or was given as a kind that
    // does not count.
    const std::string before = R"({"settings":{"coinsToStart":1,"saveFileName":"old"},"packs":[{"packName":"Old"}]})";
    // Coins show how numbers are narrowed. Fractions are cut towards zero, so 2.9 gives 2. Whole
    // values are held to the signed 64-bit range and then keep their low 32 bits: 4294967321 is
    // 2^32 + 25 and gives 25, 1e10 gives 1410065408, 99999999999999999999 stops at the upper limit
    // and gives -1, and its negative stops at the lower limit and gives 0. Values that are not
    // numbers give 0, also "25" in quotes.
    const struct {
        // Names the case in a failure through SCOPED_TRACE. By custom the names of texts that must
        // be refused begin with "invalid:".
        const char* name;
        // A std::string and not a C string, because two cases contain a NUL byte. They are built
        // with an explicit length, 31 and 13, so that the NUL and what follows it are part of the
        // text; without it the literal would end at the NUL. The reader takes the NUL as the end
        // and ignores the rest.
        std::string text;
        // Texts are treated differently by place. In packs and categories a number or a truth
        // value becomes text, so packName 12 shows as "12" and 3.0 as "3", while null, lists and
        // objects give an empty text. In the settings a value of the wrong kind is passed over:
        // saveFileName 5 leaves "old", and coinsToStart "5" leaves 1.
        std::string expected = "";
    } cases[] = {
        {"a whole catalogue",
         R"({"settings": {"coinsToStart": 250, "coinsMultiplier": 2, "coinCostPerHint": 11, "coinCostPerTargetHint": 26,
                          "coinCostPerMultiHint": 51, "numToShowForMultiHint": 4, "numLevelsTillAd": 7,
                          "saveFileName": "salvare", "wordFile": "word/dictionary-ro.txt"},
             "packs": [
               {"packName": "ÎNCEPĂTOR", "color": "#2E9E62", "background": "word/backgrounds/incepator.png",
                "categories": [
                  {"displayName": "PRIMII PAȘI", "coinsAwarded": 25,
                   "levelFiles": ["word/levels/lvl-001.json", "word/levels/lvl-002.json"], "levelIds": ["lvl-001", "lvl-002"]},
                  {"displayName": "Țări și orașe", "coinsAwarded": 30, "levelFiles": ["word/levels/lvl-003.json"]}]},
               {"packName": "AVANSAT", "color": "#3a7bd5ff", "background": "",
                "categories": [{"displayName": "Ștefan", "coinsAwarded": 0, "levelFiles": [], "levelIds": []}]}]}
)",
         "applied\n"
         "settings 250 2 11 26 51 4 7 \"salvare\" \"word/dictionary-ro.txt\"\n"
         "pack \"ÎNCEPĂTOR\" #2e9e62ff \"word/backgrounds/incepator.png\"\n"
         "  category \"PRIMII PAȘI\" 25 files \"word/levels/lvl-001.json\" \"word/levels/lvl-002.json\" ids \"lvl-001\" \"lvl-002\"\n"
         "  category \"Țări și orașe\" 30 files \"word/levels/lvl-003.json\" ids\n"
         "pack \"AVANSAT\" #3a7bd5ff \"\"\n"
         "  category \"Ștefan\" 0 files ids\n"},
        {"escapes in names",
         R"({"packs":[{"packName":"\"Q\" \\ \/ \b\f\n\r\t \u0103\u0218\u021B \ud83d\ude00 \u0000end",
                       "categories":[{"displayName":"a\u0022b","levelFiles":["word\/levels\/x.json","\u0077ord/y.json"],
                                      "levelIds":["\u0078","y\n"]}]}]})",
         "applied\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"\\\"Q\\\" \\\\ / \\x08\\x0c\\x0a\\x0d\\x09 ăȘț 😀 \\x00end\" #ffffffff \"\"\n"
         "  category \"a\\\"b\" 0 files \"word/levels/x.json\" \"word/y.json\" ids \"x\" \"y\\x0a\"\n"},
        {"keys missing everywhere", R"({"packs":[{},{"categories":[{}]},{"categories":[{"levelFiles":["a.json"]}]}]})",
         "applied\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"\" #ffffffff \"\"\n"
         "pack \"\" #ffffffff \"\"\n"
         "  category \"\" 0 files ids\n"
         "pack \"\" #ffffffff \"\"\n"
         "  category \"\" 0 files \"a.json\" ids\n"},
        {"no packs key", R"({"settings":{"coinsToStart":9}})",
         "applied\n"
         "settings 9 1 10 25 50 5 3 \"old\" \"\"\n"},
        {"an empty object", "{}",
         "applied\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"},
        {"empty packs and categories", R"({"packs":[{"packName":"A","categories":[]},{"packName":"B","categories":[{"displayName":"C","levelFiles":[]}]}],"settings":{}})",
         "applied\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"A\" #ffffffff \"\"\n"
         "pack \"B\" #ffffffff \"\"\n"
         "  category \"C\" 0 files ids\n"},
        {"no packs at all", R"({"packs":[]})",
         "applied\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"},
        {"a root that is not an object", "[1, 2, {\"packs\": []}]",
         "applied\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"},
        {"a root that is a number", " 5 ",
         "applied\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"},
        {"a root that is a string", "\"packs\"",
         "applied\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"},
        {"a root that is null", "null",
         "applied\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"},
        {"packs of the wrong kind", R"({"packs":{"packName":"A"}})",
         "applied\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"},
        {"packs that are not objects", R"({"packs":[1,"x",null,[],true,{"packName":"real"}]})",
         "applied\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"\" #ffffffff \"\"\n"
         "pack \"\" #ffffffff \"\"\n"
         "pack \"\" #ffffffff \"\"\n"
         "pack \"\" #ffffffff \"\"\n"
         "pack \"\" #ffffffff \"\"\n"
         "pack \"real\" #ffffffff \"\"\n"},
        {"categories that are not objects", R"({"packs":[{"categories":[7,"c",[{"displayName":"deep"}],{"displayName":"real"}]}]})",
         "applied\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"\" #ffffffff \"\"\n"
         "  category \"\" 0 files ids\n"
         "  category \"\" 0 files ids\n"
         "  category \"\" 0 files ids\n"
         "  category \"real\" 0 files ids\n"},
        {"texts of other kinds",
         R"({"packs":[{"packName":12,"color":true,"background":null,"categories":[
              {"displayName":-7,"levelFiles":[1,null,"",[],{},true,false,18446744073709551615,-9223372036854775808,"ok.json"],
               "levelIds":[0,null,"id",{}]},
              {"displayName":{"a":"b"},"levelFiles":"word/levels/a.json","levelIds":"a"},
              {"displayName":["x"],"levelFiles":{"0":"a.json"}}]}]})",
         "applied\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"12\" #ffffffff \"\"\n"
         "  category \"-7\" 0 files \"1\" \"\" \"\" \"\" \"\" \"true\" \"false\" \"18446744073709551615\" \"-9223372036854775808\" \"ok.json\" ids \"0\" \"\" \"id\" \"\"\n"
         "  category \"\" 0 files ids\n"
         "  category \"\" 0 files ids\n"
         "warning [CatalogueFile] Pack 12 has an unreadable colour true\n"},
        {"whole numbers written as decimals in texts", R"({"packs":[{"packName":3.0,"categories":[{"displayName":-2.0e2,"levelFiles":[1E1,0.0]}]}]})",
         "applied\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"3\" #ffffffff \"\"\n"
         "  category \"-200\" 0 files \"10\" \"0\" ids\n"},
        {"fractions and huge numbers in texts", R"({"packs":[{"packName":2.5,"categories":[{"displayName":1e20,"levelFiles":[0.1,-1.5e-7,123456789012345678901234567890]}]}]})",
         "applied\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"2.5\" #ffffffff \"\"\n"
         "  category \"1e+20\" 0 files \"0.1\" \"-1.5e-07\" \"1.2345678901234568e+29\" ids\n"},
        {"coins of other kinds",
         R"({"packs":[{"categories":[{"coinsAwarded":"25"},{"coinsAwarded":2.9},{"coinsAwarded":-2.9},{"coinsAwarded":1e10},
              {"coinsAwarded":99999999999999999999},{"coinsAwarded":-99999999999999999999},{"coinsAwarded":true},
              {"coinsAwarded":null},{"coinsAwarded":[25]},{"coinsAwarded":4294967321},{"coinsAwarded":-0},
              {"coinsAwarded":9223372036854775807},{"coinsAwarded":9223372036854775808},
              {"coinsAwarded":-1E-2},{"coinsAwarded":25}]}]})",
         "applied\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"\" #ffffffff \"\"\n"
         "  category \"\" 0 files ids\n"
         "  category \"\" 2 files ids\n"
         "  category \"\" -2 files ids\n"
         "  category \"\" 1410065408 files ids\n"
         "  category \"\" -1 files ids\n"
         "  category \"\" 0 files ids\n"
         "  category \"\" 0 files ids\n"
         "  category \"\" 0 files ids\n"
         "  category \"\" 0 files ids\n"
         "  category \"\" 25 files ids\n"
         "  category \"\" 0 files ids\n"
         "  category \"\" -1 files ids\n"
         "  category \"\" -1 files ids\n"
         "  category \"\" 0 files ids\n"
         "  category \"\" 25 files ids\n"},
        {"settings of other kinds",
         R"({"settings":{"coinsToStart":"5","coinsMultiplier":7.8,"coinCostPerHint":true,"coinCostPerTargetHint":null,
                         "coinCostPerMultiHint":-3,"numToShowForMultiHint":1e3,"numLevelsTillAd":5000000000,
                         "saveFileName":5,"wordFile":["word/x.txt"]},"packs":[]})",
         "applied\n"
         "settings 1 7 10 25 -3 1000 705032704 \"old\" \"\"\n"},
        {"settings that are not an object", R"({"settings":[{"coinsToStart":5}],"packs":[]})",
         "applied\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"},
        {"empty texts in settings", R"({"settings":{"saveFileName":"","wordFile":""}})",
         "applied\n"
         "settings 1 1 10 25 50 5 3 \"\" \"\"\n"},
        {"unknown keys",
         R"({"version":2,"notes":{"a":[1,2,{"b":null}]},"packs":[{"id":"x","packName":"A","extra":[[[]]],
              "categories":[{"hint":"h","displayName":"C","more":{"levelFiles":["no.json"]},"levelFiles":["yes.json"]}]}],
             "settings":{"volume":0.5,"coinsToStart":3,"nested":{"coinsToStart":4}}})",
         "applied\n"
         "settings 3 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"A\" #ffffffff \"\"\n"
         "  category \"C\" 0 files \"yes.json\" ids\n"},
        {"repeated keys take the last value",
         R"({"packs":[{"packName":"first","packName":"second","color":"bad","color":"#010203",
                       "categories":[{"displayName":"gone"}],"categories":[{"displayName":"kept","levelFiles":["a.json"],
                       "levelFiles":["b.json"],"levelIds":["x","y"],"levelIds":["z"],"coinsAwarded":1,"coinsAwarded":2}]}],
             "packs":[{"packName":"second list","color":"#nothex","color":"#ABCDEF"}],
             "settings":{"coinsToStart":77,"coinsMultiplier":3},"settings":{"coinsMultiplier":4}})",
         "applied\n"
         "settings 1 4 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"second list\" #abcdefff \"\"\n"},
        {"keys written with escapes",
         R"({"\u0070acks":[{"packName":"plain","pack\u004Eame":"escaped","categories":[{"display\u004eame":"C",
              "levelFiles":["a.json"],"level\u0049ds":["a"]}]}],"settings":{"coins\u0054oStart":9}})",
         "applied\n"
         "settings 9 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"escaped\" #ffffffff \"\"\n"
         "  category \"C\" 0 files \"a.json\" ids \"a\"\n"},
        {"a repeated colour is checked only as it ends", R"({"packs":[{"packName":"P","color":"#010203","color":"oops"}]})",
         "applied\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"P\" #ffffffff \"\"\n"
         "warning [CatalogueFile] Pack P has an unreadable colour oops\n"},
        {"a colour given before the name", R"({"packs":[{"color":"#12345","packName":"Named later"}]})",
         "applied\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"Named later\" #ffffffff \"\"\n"
         "warning [CatalogueFile] Pack Named later has an unreadable colour #12345\n"},
        {"colours",
         R"({"packs":[{"packName":"a","color":"#12345"},{"packName":"b","color":"#GGGGGG"},{"packName":"c","color":"red"},
              {"packName":"d","color":""},{"packName":"e","color":"#2e9e62ff"},{"packName":"f","color":"2E9E62"},
              {"packName":"g","color":123456},{"packName":"h","color":1234567},{"packName":"i","color":"#102030\u0000zz"},
              {"packName":"j","color":"##102030"},{"packName":"k","color":"#1020304"},{"packName":"l","color":"#-10203"},
              {"packName":"m","color":" #102030"}]})",
         "applied\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"a\" #ffffffff \"\"\n"
         "pack \"b\" #ffffffff \"\"\n"
         "pack \"c\" #ffffffff \"\"\n"
         "pack \"d\" #ffffffff \"\"\n"
         "pack \"e\" #2e9e62ff \"\"\n"
         "pack \"f\" #2e9e62ff \"\"\n"
         "pack \"g\" #123456ff \"\"\n"
         "pack \"h\" #ffffffff \"\"\n"
         "pack \"i\" #102030ff \"\"\n"
         "pack \"j\" #ffffffff \"\"\n"
         "pack \"k\" #ffffffff \"\"\n"
         "pack \"l\" #ffffffff \"\"\n"
         "pack \"m\" #ffffffff \"\"\n"
         "warning [CatalogueFile] Pack a has an unreadable colour #12345\n"
         "warning [CatalogueFile] Pack b has an unreadable colour #GGGGGG\n"
         "warning [CatalogueFile] Pack c has an unreadable colour red\n"
         "warning [CatalogueFile] Pack h has an unreadable colour 1234567\n"
         "warning [CatalogueFile] Pack j has an unreadable colour ##102030\n"
         "warning [CatalogueFile] Pack k has an unreadable colour #1020304\n"
         "warning [CatalogueFile] Pack l has an unreadable colour #-10203\n"
         "warning [CatalogueFile] Pack m has an unreadable colour  #102030\n"},
        {"level ids fewer than files",
         R"({"packs":[{"categories":[{"levelFiles":["a.json","b.json","c.json"],"levelIds":["a"]},
              {"levelIds":["x","y"],"levelFiles":["d.json"]},{"levelIds":[],"levelFiles":["e.json"]}]}]})",
         "applied\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"\" #ffffffff \"\"\n"
         "  category \"\" 0 files \"a.json\" \"b.json\" \"c.json\" ids \"a\"\n"
         "  category \"\" 0 files \"d.json\" ids \"x\" \"y\"\n"
         "  category \"\" 0 files \"e.json\" ids\n"},
        {"a byte order mark before the text", "\xEF\xBB\xBF{\"packs\":[{\"packName\":\"BOM\"}]}",
         "applied\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"BOM\" #ffffffff \"\"\n"},
        {"whitespace of every kind", "\t\r\n {\r\n\t\"packs\" :\n[ {\"packName\"\t:\t\"W\" } ] \n}\r\n",
         "applied\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"W\" #ffffffff \"\"\n"},
        {"invalid: cut short", R"({"packs":[{"packName":"A")",
         "refused\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"Old\" #ffffffff \"\"\n"
         "error [CatalogueFile] The catalogue is not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 26: syntax error while parsing object - unexpected end of input; expected '}'\n"},
        {"invalid: an unclosed array", R"({"packs":[})",
         "refused\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"Old\" #ffffffff \"\"\n"
         "error [CatalogueFile] The catalogue is not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 11: syntax error while parsing value - unexpected '}'; expected '[', '{', or a literal\n"},
        {"invalid: a trailing comma", R"({"packs":[{"packName":"A"},]})",
         "refused\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"Old\" #ffffffff \"\"\n"
         "error [CatalogueFile] The catalogue is not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 28: syntax error while parsing value - unexpected ']'; expected '[', '{', or a literal\n"},
        {"invalid: text after the root", R"({"packs":[]} x)",
         "refused\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"Old\" #ffffffff \"\"\n"
         "error [CatalogueFile] The catalogue is not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 14: syntax error while parsing value - invalid literal; last read: '\"packs\":[]} x'; expected end of input\n"},
        {"invalid: two roots", R"({} {})",
         "refused\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"Old\" #ffffffff \"\"\n"
         "error [CatalogueFile] The catalogue is not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 4: syntax error while parsing value - unexpected '{'; expected end of input\n"},
        {"invalid: empty", "",
         "refused\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"Old\" #ffffffff \"\"\n"
         "error [CatalogueFile] The catalogue is not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 1: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal\n"},
        {"invalid: only whitespace", " \n ",
         "refused\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"Old\" #ffffffff \"\"\n"
         "error [CatalogueFile] The catalogue is not valid JSON: [json.exception.parse_error.101] parse error at line 2, column 2: syntax error while parsing value - unexpected end of input; expected '[', '{', or a literal\n"},
        {"invalid: a misspelt literal", R"({"packs":nul})",
         "refused\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"Old\" #ffffffff \"\"\n"
         "error [CatalogueFile] The catalogue is not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 13: syntax error while parsing value - invalid literal; last read: '\"packs\":nul}'\n"},
        {"invalid: a single-quoted string", R"({'packs':[]})",
         "refused\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"Old\" #ffffffff \"\"\n"
         "error [CatalogueFile] The catalogue is not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 2: syntax error while parsing object key - invalid literal; last read: '{''; expected string literal\n"},
        {"invalid: a key without quotes", R"({packs:[]})",
         "refused\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"Old\" #ffffffff \"\"\n"
         "error [CatalogueFile] The catalogue is not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 2: syntax error while parsing object key - invalid literal; last read: '{p'; expected string literal\n"},
        {"invalid: a lone surrogate", R"({"packs":[{"packName":"\ud800"}]})",
         "refused\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"Old\" #ffffffff \"\"\n"
         "error [CatalogueFile] The catalogue is not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 30: syntax error while parsing value - invalid string: surrogate U+D800..U+DBFF must be followed by U+DC00..U+DFFF; last read: '\"\\ud800\"'\n"},
        {"invalid: a reversed surrogate pair", R"({"packs":[{"packName":"\udc00\ud800"}]})",
         "refused\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"Old\" #ffffffff \"\"\n"
         "error [CatalogueFile] The catalogue is not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 29: syntax error while parsing value - invalid string: surrogate U+DC00..U+DFFF must follow U+D800..U+DBFF; last read: '\"\\udc00'\n"},
        {"invalid: an unknown escape", R"({"packs":[{"packName":"\x41"}]})",
         "refused\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"Old\" #ffffffff \"\"\n"
         "error [CatalogueFile] The catalogue is not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 25: syntax error while parsing value - invalid string: forbidden character after backslash; last read: '\"\\x'\n"},
        {"invalid: a short unicode escape", R"({"packs":[{"packName":"\u12"}]})",
         "refused\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"Old\" #ffffffff \"\"\n"
         "error [CatalogueFile] The catalogue is not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 28: syntax error while parsing value - invalid string: '\\u' must be followed by 4 hex digits; last read: '\"\\u12\"'\n"},
        {"invalid: a raw control character", "{\"packs\":[{\"packName\":\"a\tb\"}]}",
         "refused\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"Old\" #ffffffff \"\"\n"
         "error [CatalogueFile] The catalogue is not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 25: syntax error while parsing value - invalid string: control character U+0009 (HT) must be escaped to \\u0009 or \\t; last read: '\"a<U+00…\n"},
        {"invalid: a byte that is not UTF-8", "{\"packs\":[{\"packName\":\"a\xff\"}]}",
         "refused\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"Old\" #ffffffff \"\"\n"
         "error [CatalogueFile] The catalogue is not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 25: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: '\"a\xff""'\n"},
        {"invalid: an overlong UTF-8 letter", "{\"packs\":[{\"packName\":\"\xC0\xAF\"}]}",
         "refused\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"Old\" #ffffffff \"\"\n"
         "error [CatalogueFile] The catalogue is not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 24: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: '\"\xc0""'\n"},
        {"invalid: a cut UTF-8 letter", "{\"packs\":[{\"packName\":\"\xC4\"}]}",
         "refused\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"Old\" #ffffffff \"\"\n"
         "error [CatalogueFile] The catalogue is not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 25: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: '\"\xc4""\"'\n"},
        {"invalid: UTF-8 of a surrogate", "{\"packs\":[{\"packName\":\"\xED\xA0\x80\"}]}",
         "refused\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"Old\" #ffffffff \"\"\n"
         "error [CatalogueFile] The catalogue is not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 25: syntax error while parsing value - invalid string: ill-formed UTF-8 byte; last read: '\"\xed""\xa0""'\n"},
        {"invalid: a leading zero", R"({"packs":[{"categories":[{"coinsAwarded":025}]}]})",
         "refused\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"Old\" #ffffffff \"\"\n"
         "error [CatalogueFile] The catalogue is not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 44: syntax error while parsing object - unexpected number literal; expected '}'\n"},
        {"invalid: a plus sign", R"({"packs":[{"categories":[{"coinsAwarded":+25}]}]})",
         "refused\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"Old\" #ffffffff \"\"\n"
         "error [CatalogueFile] The catalogue is not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 42: syntax error while parsing value - invalid literal; last read: '\"coinsAwarded\":+'\n"},
        {"invalid: a bare point", R"({"packs":[{"categories":[{"coinsAwarded":1.}]}]})",
         "refused\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"Old\" #ffffffff \"\"\n"
         "error [CatalogueFile] The catalogue is not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 44: syntax error while parsing value - invalid number; expected digit after '.'; last read: '1.}'\n"},
        {"invalid: a bare exponent", R"({"packs":[{"categories":[{"coinsAwarded":1e}]}]})",
         "refused\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"Old\" #ffffffff \"\"\n"
         "error [CatalogueFile] The catalogue is not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 44: syntax error while parsing value - invalid number; expected '+', '-', or digit after exponent; last read: '1e}'\n"},
        {"invalid: a lone minus", R"({"packs":[{"categories":[{"coinsAwarded":-}]}]})",
         "refused\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"Old\" #ffffffff \"\"\n"
         "error [CatalogueFile] The catalogue is not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 43: syntax error while parsing value - invalid number; expected digit after '-'; last read: '-}'\n"},
        {"invalid: a form feed between values", "{\"packs\":\f[]}",
         "refused\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"Old\" #ffffffff \"\"\n"
         "error [CatalogueFile] The catalogue is not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 10: syntax error while parsing value - invalid literal; last read: '\"packs\":<U+000C>'\n"},
        {"invalid: a missing colon", R"({"packs" []})",
         "refused\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"Old\" #ffffffff \"\"\n"
         "error [CatalogueFile] The catalogue is not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 10: syntax error while parsing object separator - unexpected '['; expected ':'\n"},
        {"invalid: a missing comma", R"({"packs":[{"packName":"A" "color":"#000000"}]})",
         "refused\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"Old\" #ffffffff \"\"\n"
         "error [CatalogueFile] The catalogue is not valid JSON: [json.exception.parse_error.101] parse error at line 1, column 33: syntax error while parsing object - unexpected string literal; expected '}'\n"},
        {"nesting as deep as may be", "{\"x\":" + std::string(511, '[') + std::string(511, ']') + ",\"packs\":[{\"packName\":\"deep\"}]}",
         "applied\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"deep\" #ffffffff \"\"\n"},
        {"invalid: nesting one deeper", "{\"x\":" + std::string(512, '[') + std::string(512, ']') + ",\"packs\":[{\"packName\":\"deep\"}]}",
         "refused\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"Old\" #ffffffff \"\"\n"
         "error [CatalogueFile] The catalogue is not valid JSON: nested deeper than 512 levels\n"},
        {"a tiny number in an unknown key", R"({"x":1e-400,"y":-0.0,"z":[0,-0,1E+2,1e-2],"packs":[{"packName":"tiny"}]})",
         "applied\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"tiny\" #ffffffff \"\"\n"},
        {"invalid: a number too large for a double", R"({"x":1e999,"packs":[{"packName":"huge"}]})",
         "refused\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"Old\" #ffffffff \"\"\n"
         "error [CatalogueFile] The catalogue is not valid JSON: [json.exception.out_of_range.406] number overflow parsing '1e999'\n"},
        {"invalid: a whole number too large for a double", "{\"x\":" + std::string(400, '9') + ",\"packs\":[]}",
         "refused\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"Old\" #ffffffff \"\"\n"
         "error [CatalogueFile] The catalogue is not valid JSON: [json.exception.out_of_range.406] number overflow parsing '999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999…\n"},
        {"a NUL byte and more after the root", std::string("{\"packs\":[{\"packName\":\"N\"}]}\0{x", 31),
         "applied\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"
         "pack \"N\" #ffffffff \"\"\n"},
        {"a NUL byte after the root", std::string("{\"packs\":[]}\0", 13),
         "applied\n"
         "settings 1 1 10 25 50 5 3 \"old\" \"\"\n"},
    };
    // For repeated keys the last value counts as a whole and nothing is merged. In that case the
    // first settings give 77 coins and the second only a multiplier of 4, so the start sum falls
    // back to the 1 of the earlier catalogue. Colours are judged when the pack is complete: a bad
    // colour that a good one replaces gives no warning, and the warning can name a pack whose name
    // comes after the colour.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new controller, so nothing that one text sets can reach the next.
        GameController& game = Controller(before);
        // The capture begins after the first catalogue has been read, so the log compared below
        // belongs to the text under test.
        TestSupport::LogCapture log;
        // The two nesting cases mark the limit of 512 levels. The outer object is one level, so
        // 511 brackets inside it just pass and 512 are refused, with a message of the reader's own
        // that has no position. The other refusals carry the JSON library's message, so a
        // different version of that library may call for new expected texts.
        bool applied = CatalogueFile::ApplyText(c.text, game);
        // One comparison covers the answer, the controller and the log, so an unexpected warning
        // fails the case as well. Colour warnings follow in the order of the packs. An empty
        // colour text gives none, and the # may be left out, which is why the number 123456 is
        // read as a colour. Two expected error lines end in an ellipsis because the long message
        // is cut.
        EXPECT_EQ(Shown(applied, game, log), c.expected);
    }
}

// Long catalogues written in every way JSON allows read back as written.
TEST_F(CatalogueFileTest, ReadsBackWhatItsAuthorWrote) {
    // The names bring in what a string reader can stumble over: quotes and backslashes, control
    // characters, letters of two and four bytes, a slash and the empty text. Each is used for
    // names, backgrounds, file paths and ids alike.
    const std::vector<std::string> names = {"ÎNCEPĂTOR", "Țări și orașe", "a \"quoted\" \\ name", "tab\tand\nline",
                                            "😀 zâmbet", "word/levels/x.json", "", "ȘȚĂÂÎ șțăâî", "\x01\x1f", "ok"};
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        CatalogueWriter writer(seed);
        // Between no pack and five; for seed 1 the first draw is 16838, and 16838 % 6 gives two.
        // The packs are drawn completely before anything is written, each draw in a statement of
        // its own, so their content for a seed is the same everywhere.
        std::vector<PackInfo> packs(writer.Next() % 6);
        for (PackInfo& pack : packs) {
            pack.packName = names[writer.Next() % names.size()];
            // These are the channels of #2E9E62, the colour that the writer puts into every pack:
            // 2E is 46, 9E is 158 and 62 is 98. With other values the comparison below would fail.
            pack.color = {46 / 255.f, 158 / 255.f, 98 / 255.f, 1};
            pack.backgroundPath = names[writer.Next() % names.size()];
            pack.categoryInfos.resize(writer.Next() % 4);
            for (CategoryInfo& category : pack.categoryInfos) {
                category.displayName = names[writer.Next() % names.size()];
                // Runs from -10 to 89, so negative awards are written and read back too.
                category.coinsAwarded = int(writer.Next() % 100) - 10;
                const unsigned levels = writer.Next() % 60;
                for (unsigned l = 0; l < levels; ++l) {
                    category.levelFiles.emplace_back("word/levels/" + names[writer.Next() % names.size()] + ".json");
                    // Gives fewer ids than files once a category has more than six levels: six
                    // levels get six ids, seven also get six and twenty get thirteen. The added
                    // index keeps the ids of a category distinct although names are drawn
                    // repeatedly.
                    if (l < levels / 2 + 3) category.levelIds.push_back(names[writer.Next() % names.size()] + std::to_string(l));
                }
            }
        }
        const std::string text = writer.Write(packs);
        // The empty catalogue leaves no packs behind, so whatever is compared below comes from the
        // written text.
        GameController& game = Controller("{}");
        TestSupport::LogCapture log;
        // A refusal ends the test here, since comparing packs that were never read would tell
        // nothing. The text is printed because it cannot be seen from the seed alone.
        ASSERT_TRUE(CatalogueFile::ApplyText(text, game)) << text;
        // Both sides go through the same Shown, so a difference appears as readable lines. Colours
        // are compared as whole steps of 1/255, which hides tiny rounding differences between the
        // two ways of computing them.
        EXPECT_EQ(Shown(game.packInfos), Shown(packs)) << text;
        // Members the game does not know must be skipped silently, without a warning.
        EXPECT_TRUE(log.Lines().empty());
    }
}

// A catalogue that cannot be read leaves the controller as it was, with an error naming the file.
TEST_F(CatalogueFileTest, AnUnreadableCatalogueChangesNothing) {
    TestSupport::TempDir content;
    // Writing a file below it makes word/folder exist as a directory. The two paths thus fail in
    // different ways: word/none.json is not there at all, while word/folder is there but is not a
    // file.
    content.Write("word/folder/inside.txt", "x");
    // Paths of text assets are resolved against this root, so the reading stays within the
    // temporary folder.
    Engine::ContentFolder::SetRoot(content.Path());
    for (const char* path : {"word/none.json", "word/folder"}) {
        SCOPED_TRACE(path);
        GameController& game = Controller(R"({"packs":[{"packName":"Old"}]})");
        // As in the table, the capture starts after the first catalogue and holds only what the
        // failed reading logs.
        TestSupport::LogCapture log;
        EXPECT_FALSE(CatalogueFile::Apply(Engine::TextAsset(path), game));
        // The count is asserted before the first pack is looked at, because indexing an empty list
        // would be undefined.
        ASSERT_EQ(game.packInfos.size(), 1u);
        EXPECT_EQ(game.packInfos[0].packName, "Old");
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, std::string("[CatalogueFile] The catalogue ") + path + " cannot be read"));
    }
    // The root is global to the program. It is emptied again before the temporary folder goes out
    // of scope, so later tests do not read from a folder that is gone.
    Engine::ContentFolder::SetRoot({});
}

}  // namespace
