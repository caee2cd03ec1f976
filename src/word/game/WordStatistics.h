#pragma once
// The word game's statistics: levels completed, board words spelled, extra
// words found, hints bought, and the longest run of days on which the puzzle
// of the day was solved (the current run is the puzzle of the day's own).
//
// They are this component's own member of the save file (save id "stats"),
// counted from the controller's notifications; each change comes in a frame
// that is a save point already, so it is on disk at that frame's end, and
// the record is the same few numbers however far the player has got.
//
// A save without the member (one written before the game kept statistics)
// starts from what the save shows: the levels its records mark completed and
// the current daily run as the longest; the words and hints it cannot tell
// start at 0. A member that cannot be read is logged and starts the same way.
// Set-up runs when the component wakes, after the controller and the daily.

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "platform/JsonReader.h"
#include "platform/SaveRegistry.h"

namespace Lexiweave {

class DailyController;

struct WordFigures {
    int levelsCompleted = 0;
    int wordsFound = 0;
    int extraWords = 0;
    int hintsUsed = 0;
    int longestDailyRun = 0;

    // The member's figures; none when it is not a record of non-negative whole numbers.
    static std::optional<WordFigures> Read(const Platform::JsonNode& member);
    Platform::Record Save() const;
};

class WordStatistics : public Engine::Component, public Platform::Saveable {
public:
    std::string_view TypeName() const override { return "Lexiweave.WordStatistics"; }

    // ---- settings authored in the scene --------------------------------------
    std::string saveId = "stats";
    Engine::Handle<DailyController> daily;

    // The figures now, the daily runs included.
    WordFigures Figures() const;
    int CurrentDailyRun() const;

    std::string SaveId() const override { return saveId; }
    Platform::Record Save() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Count(int WordFigures::*figure);
    void KeepLongestRun();
    // What the save shows without the member.
    WordFigures FromSave() const;

    WordFigures figures_;
    unsigned wordListener_ = 0, extraListener_ = 0, levelListener_ = 0, hintListener_ = 0;
    bool listening_ = false;
};

}  // namespace Lexiweave
