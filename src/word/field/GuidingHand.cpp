/*
 * Demonstrates the first board word by moving a hand over the wheel's letters in a loop. Each
 * Update checks whether guiding applies, ends it for good once a board word is found, and hides
 * the hand while the wheel is busy. Otherwise it builds the path when a showing begins and passes
 * the elapsed time to Place, which derives position and opacity from that time alone. Start reads
 * the stored finished state back from the settings.
 */
#include "word/field/GuidingHand.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/io/SettingsStore.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "platform/Utf8Letters.h"
#include "word/field/LetterWheel.h"
#include "word/model/LevelData.h"
#include "word/model/LevelSaveData.h"
#include "word/model/WordData.h"
#include "word/model/WordGame.h"

namespace Lexiweave {

namespace {
// Reads both the level data and the save data unchecked, so ShouldGuide must have accepted the
// level first, as Update ensures.
bool AnyBoardWordFound(ActiveLevel& level) {
    const auto& found = level.levelSaveData->foundWords;
    for (const WordData& word : level.levelData->Words())
        if (std::find(found.begin(), found.end(), word.Word()) != found.end()) return true;
    return false;
}
}  // namespace

void GuidingHand::Start() {
    Hide();
    finished_ = Seen();
}

bool GuidingHand::Seen() { return Engine::SettingsStore::Instance().GetInt(seenKey, 0) != 0; }

// The catalogue's first level, started by a player who has completed no
// level (the next level is still the first), before any board word is found.
bool GuidingHand::ShouldGuide() {
    WordGame* game = wordGame.Get();
    if (!game || !game->CurrentActiveLevel()) return false;
    ActiveLevel& level = *game->CurrentActiveLevel();
    if (!level.levelData || !level.levelSaveData) return false;
    const LevelData& data = *level.levelData;
    if (data.PackIndex != 0 || data.CategoryIndex != 0 || data.LevelIndex != 0) return false;
    if (game->NextPackIndex() != 0 || game->NextCategoryIndex() != 0 || game->NextLevelIndex() != 0 ||
        game->LastLevelCompleted() || level.levelSaveData->completed)
        return false;
    // BuildPath takes the front of this list, so an empty one has to be refused here.
    return !level.levelData->Words().empty();
}

// The wheel's letters that spell the first board word, in its order.
bool GuidingHand::BuildPath() {
    path_.clear();
    WordGame* game = wordGame.Get();
    LetterWheel* wheel = letterWheel.Get();
    if (!game || !wheel || !game->CurrentActiveLevel()) return false;
    const WordData& word = game->CurrentActiveLevel()->levelData->Words().front();
    // Each wheel letter serves once, so LEVEL needs two separate L's and two E's on the wheel.
    std::vector<const LetterUI*> used;
    for (const std::string& letter : Platform::Utf8::Split(word.Word())) {
        const LetterUI* pick = nullptr;
        for (const auto& handle : wheel->LetterUIs()) {
            const LetterUI* candidate = handle.Get();
            if (!candidate || !candidate->letterText || std::find(used.begin(), used.end(), candidate) != used.end())
                continue;
            if (Platform::Utf8::Split(candidate->letterText->GetText()) == std::vector<std::string>{letter}) {
                pick = candidate;
                break;
            }
        }
        if (!pick) return false;  // the wheel cannot spell it: nothing to show
        used.push_back(pick);
        // Used unchanged as the hand's anchored position, so hand and letters need matching parent
        // space and anchors. The positions are a snapshot; hiding while letters animate forces a
        // rebuild afterwards.
        path_.push_back(pick->RectT().AnchoredPosition());
    }
    return !path_.empty();
}

void GuidingHand::Update() {
    if (finished_) return;
    WordGame* game = wordGame.Get();
    LetterWheel* wheel = letterWheel.Get();
    if (!ShouldGuide() || !wheel) {
        if (guiding_) Hide();
        return;
    }
    ActiveLevel& level = *game->CurrentActiveLevel();
    if (AnyBoardWordFound(level)) {
        // Learnt: never again, in this run or any later one.
        Engine::SettingsStore& settings = Engine::SettingsStore::Instance();
        settings.SetInt(seenKey, 1);
        settings.Save();
        finished_ = true;
        Hide();
        return;
    }
    // Out of the way while the player drags or the letters move; from the start afterwards.
    if (wheel->CurrentState() == LetterWheel::State::Selecting || wheel->IsAnimatingLetters()) {
        if (guiding_) Hide();
        return;
    }
    // A different level rebuilds the path even if no Hide came between. When a first build fails,
    // guiding_ stays false and the next frame tries again.
    if (!guiding_ || level_ != &level) {
        if (!BuildPath()) return;
        level_ = &level;
        guiding_ = true;
        elapsed_ = 0;
        if (Engine::SceneObject* h = hand.Get()) h->SetActive(true);
    } else {
        elapsed_ += Engine::Time::DeltaTime();
    }
    Place(elapsed_);
}

void GuidingHand::Place(float elapsed) {
    Engine::SceneObject* h = hand.Get();
    if (!h || path_.empty()) return;
    const float moves = moveDuration * float(path_.size() - 1);
    const float cycle = fadeDuration + moves + holdDuration + fadeDuration + pauseDuration;
    // The remainder of elapsed over the cycle: 7 s in a 3 s cycle gives 7 - 3 * 2 = 1 s. A zero
    // cycle gives 0 instead of a division by zero.
    float t = cycle > 0 ? elapsed - cycle * float(int(elapsed / cycle)) : 0;
    Engine::Vec2 at = path_.front();
    float alpha = 1;
    if (t < fadeDuration) {
        alpha = t / fadeDuration;
    } else if (t < fadeDuration + moves) {
        float along = (t - fadeDuration) / moveDuration;
        // Reaching this branch takes at least two letters, since one letter makes `moves` zero, so
        // size() - 2 cannot wrap. The min keeps from + 1 in range if rounding brings `along` up to
        // the last letter.
        size_t from = std::min(size_t(along), path_.size() - 2);
        float u = std::clamp(along - float(from), 0.0f, 1.0f);
        u = u * u * (3 - 2 * u);  // eased: a finger slows down on each letter
        at = path_[from] + (path_[from + 1] - path_[from]) * u;
    } else {
        at = path_.back();
        // Time since the hold ended: up to zero the hand stays opaque, then it fades, and it is
        // transparent through the pause. With a 0.5 s fade, 0.125 s gives 0.75.
        float out = t - fadeDuration - moves - holdDuration;
        alpha = out <= 0 ? 1 : out < fadeDuration ? 1 - out / fadeDuration : 0;
    }
    h->Transform().SetAnchoredPosition(at);
    if (auto* group = h->GetComponent<Engine::CanvasGroup>()) group->alpha = alpha;
}

// Clearing both fields makes the next showing rebuild its path and restart from zero.
void GuidingHand::Hide() {
    guiding_ = false;
    level_ = nullptr;
    if (Engine::SceneObject* h = hand.Get()) h->SetActive(false);
}

}  // namespace Lexiweave
