/*
 * Decides whether an interstitial may show, from two saved progress counts and the time of the
 * last one shown. Count() raises a count in the settings store, Refusal() reads it back through
 * Counted(), and Shown() sets the time the spacing is measured from. The counts outlast the run,
 * while that time lives in the component and starts empty with each new one.
 */
#include "platform/AdvertFrequency.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/io/SettingsStore.h"

namespace Platform {

namespace {

const char* KeyOf(AdvertMilestone milestone) {
    return milestone == AdvertMilestone::WordLevelCompleted ? AdvertFrequency::kWordLevelsKey
                                                            : AdvertFrequency::kQuizRoundsKey;
}

int NeededFor(AdvertMilestone milestone) {
    return milestone == AdvertMilestone::WordLevelCompleted ? AdvertFrequency::kWordLevelsBeforeFirst
                                                            : AdvertFrequency::kQuizRoundsBeforeFirst;
}

}  // namespace

// Looks for the kept component before making one: a second would have no last-shown time, and the
// spacing would be lost.
AdvertFrequency& AdvertFrequency::For(Engine::World& world) {
    if (AdvertFrequency* kept = world.FindObjectOfType<AdvertFrequency>()) return *kept;
    Engine::SceneObject& holder = Engine::SceneObject::Create("AdvertFrequency");
    world.DontDestroyOnLoad(holder);
    return holder.AddComponent<AdvertFrequency>();
}

int AdvertFrequency::Counted(AdvertMilestone milestone) {
    Engine::SettingsStore& store = Engine::SettingsStore::Instance();
    const char* key = KeyOf(milestone);
    if (!store.HasKey(key)) return 0;
    // The key exists by now, so -1 marks a value that gave no usable number; a stored negative
    // takes the same path and is reset.
    const int count = store.GetInt(key, -1);
    if (count >= 0) return std::min(count, NeededFor(milestone));
    Engine::Log::Warning(std::string("[Adverts] The stored ") + key +
                         " cannot be read; it counts from 0 again, and the player is spared adverts a while longer");
    store.SetInt(key, 0);
    store.SaveAtSavePoint();
    return 0;
}

void AdvertFrequency::Count(AdvertMilestone milestone) {
    const int count = Counted(milestone);
    if (count >= NeededFor(milestone)) return;  // the grace is over: nothing more to keep
    Engine::SettingsStore& store = Engine::SettingsStore::Instance();
    store.SetInt(KeyOf(milestone), count + 1);
    store.SaveAtSavePoint();
}

std::optional<std::string> AdvertFrequency::Refusal(const InterstitialPlacement& placement, double now) {
    const bool word = placement.kind == InterstitialPlacement::Kind::WordLevelStart;
    const AdvertMilestone counted = word ? AdvertMilestone::WordLevelCompleted : AdvertMilestone::QuizRoundFinished;
    // With a need of 2, counts of 0 and 1 refuse and 2 passes.
    if (const int done = Counted(counted); done < NeededFor(counted))
        return std::string(word ? "word levels completed: " : "quiz rounds finished: ") + std::to_string(done) +
               " of the first " + std::to_string(NeededFor(counted));
    if (word && placement.levelAlreadyBegun) return "the level was begun before";
    // At 59.9 s this refuses with "59 s ago", at 60 s it passes; before the first Shown() there is
    // nothing to measure.
    if (lastShownAt_ && now - *lastShownAt_ < kSpacingSeconds)
        return "the previous one showed " + std::to_string(int(now - *lastShownAt_)) + " s ago";
    return std::nullopt;
}

}  // namespace Platform
