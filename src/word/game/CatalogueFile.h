#pragma once
// The word game's authored catalogue, read from a JSON text asset
// (content/word/catalogue.json):
//   {"settings": {"coinsToStart": 500, "wordFile": "word/dictionary-ro.txt", …},
//    "packs": [{"packName": "…", "color": "#RRGGBB", "background": "word/backgrounds/x.png",
//               "categories": [{"displayName": "…", "coinsAwarded": 25,
//                               "levelFiles": ["word/levels/a.json", …],
//                               "levelIds": ["a", …]}]}]}
// A pack's "background" picture is decoded when the pack is first shown.
// "levelIds" gives the id of each level file, in the same order, so that the
// controller learns them without reading the files; it may be left out.
// Settings that are missing keep the controller's defaults. A file that
// cannot be read gives an empty catalogue and an error in the log.

#include "engine/io/TextAsset.h"

namespace Lexiweave {

class GameController;

class CatalogueFile {
public:
    // Fills the controller's packs and settings; false when the file is missing or not JSON.
    static bool Apply(const Engine::TextAsset& catalogue, GameController& controller);
    static bool ApplyText(const std::string& text, GameController& controller);
    // Starts reading `catalogue` on a thread of its own (the hub does, while
    // it shows): the catalogue of 100,000 levels takes tens of milliseconds
    // to read and make level records for. The next Apply of the same file
    // takes that reading (waiting for it if need be) instead of reading the
    // file again; a file that cannot be read or is not JSON is read again
    // there, so the log says why. Nothing in the browser or on Android.
    static void ReadAhead(const Engine::TextAsset& catalogue);

    // Ten times the largest catalogue the game could ever ship.
    static constexpr std::size_t kMaxBytes = std::size_t(32) << 20;
};

}  // namespace Lexiweave
