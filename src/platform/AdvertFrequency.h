#pragma once
// The simulated network's frequency rules for interstitials, the way a real
// network's settings spare a new player and a player who is busy:
//  - a first-session grace: none at a word level start before the player
//    has completed two word levels, none at a quiz round end before the
//    player has finished two rounds (the one ending counts);
//  - none within a minute of the previous one, on the game's unscaled
//    clock (a paused game still counts the minute);
//  - none as a word level the player already began opens again.
// One for the run, kept across scene loads (For()), so the minute holds
// from one game to the other. The counts of levels and rounds are kept in
// the settings store and stop at what the grace needs, so the grace ends
// once for good; a stored count that cannot be read (another type, below
// zero) counts from 0 again, with a warning, and touches nothing else.

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "platform/AdvertsService.h"

namespace Engine {
class World;
}

namespace Platform {

class AdvertFrequency : public Engine::Component {
public:
    std::string_view TypeName() const override { return "Platform.AdvertFrequency"; }

    static constexpr int kWordLevelsBeforeFirst = 2;
    static constexpr int kQuizRoundsBeforeFirst = 2;
    static constexpr double kSpacingSeconds = 60;
    static constexpr const char* kWordLevelsKey = "AdvertGraceWordLevels";
    static constexpr const char* kQuizRoundsKey = "AdvertGraceQuizRounds";

    // The run's rules, made on first use and kept across `world`'s scene loads.
    static AdvertFrequency& For(Engine::World& world);

    // Why no interstitial may show at `placement` at `now` (unscaled
    // seconds of the game's clock); none when one may.
    std::optional<std::string> Refusal(const InterstitialPlacement& placement, double now);
    void Shown(double now) { lastShownAt_ = now; }
    void Count(AdvertMilestone milestone);
    // The count kept for `milestone`, at most what the grace needs.
    int Counted(AdvertMilestone milestone);

private:
    std::optional<double> lastShownAt_;
};

}  // namespace Platform
