// A new player's first level teaches: a hand traces the first board word on
// the wheel, over and over, until a board word is found; then never again,
// and never for a player who has completed a level.

#include <gtest/gtest.h>

#include "MainGridPlaying.h"
#include "engine/io/SettingsStore.h"
#include "engine/ui/CanvasGroup.h"
#include "word/field/GuidingHand.h"

using namespace Engine;

namespace Lexiweave::App {
namespace {

struct MainGridFirstLevel : MainGridPlaying {
    GuidingHand* Guide() { return world.FindObjectOfType<GuidingHand>(); }
    // Where the hand is while it shows (its fingertip, in the wheel's coordinates).
    std::optional<Vec2> HandAt() {
        SceneObject* hand = world.Find("Canvas/Screens/game/GuideLayer/Hand");
        if (!hand || hand->GetComponent<CanvasGroup>()->alpha <= 0) return std::nullopt;
        return hand->Transform().AnchoredPosition();
    }
    // The wheel's places of the letters of `word`, in its order.
    std::vector<Vec2> LetterPlaces(const std::string& word) {
        std::vector<Vec2> places;
        std::set<const LetterUI*> used;
        for (const std::string& letter : Platform::Utf8::Split(word))
            for (const auto& l : world.FindObjectOfType<LetterWheel>()->LetterUIs())
                if (!used.count(l.Get()) && l->letterText->GetText() == letter) {
                    used.insert(l.Get());
                    places.push_back(l->RectT().AnchoredPosition());
                    break;
                }
        return places;
    }
};

TEST_F(MainGridFirstLevel, AHandTracesTheFirstWordUntilAWordIsFoundAndNeverAgain) {
    SceneOptions options;
    options.advertsAvailable = false;
    Open(options);
    PlayNextFromHome();
    GameController* game = GameController::Instance();
    const std::string first = game->CurrentActiveLevel()->levelData->Words().front().Word();
    const std::vector<Vec2> places = LetterPlaces(first);
    ASSERT_TRUE(Guide()->IsGuiding());

    // Over two rounds the fingertip rests on each letter of the word, in order, and round again.
    std::vector<size_t> visits;
    for (int frame = 0; frame < 2 * 60 * 3; ++frame) {
        Frames(1);
        if (auto at = HandAt())
            for (size_t i = 0; i < places.size(); ++i)
                if (Vec2::Distance(*at, places[i]) < 1 && (visits.empty() || visits.back() != i)) visits.push_back(i);
    }
    ASSERT_GE(visits.size(), 2 * places.size()) << "the hand does not go round " << first << " twice";
    for (size_t k = 1; k < visits.size(); ++k)
        EXPECT_EQ(visits[k], (visits[k - 1] + 1) % places.size()) << "the hand leaves the order of " << first;

    // A finger on the wheel sends the hand away; a wrong word brings it back.
    Vec2 p = ToReference(world.FindObjectOfType<LetterWheel>()->LetterUIs()[0]->Owner().Transform().WorldPosition());
    std::string at = std::to_string(p.x) + " " + std::to_string(p.y);
    Play("0 down " + at + "\n");
    EXPECT_FALSE(HandAt());
    Play("0 up " + at + "\n");
    Wait(0.5f);
    EXPECT_TRUE(Guide()->IsGuiding());

    Play(Spell(game->CurrentActiveLevel()->levelData->Words().back().Word()));  // any board word will do
    Wait(0.3f);
    EXPECT_FALSE(Guide()->IsGuiding());
    EXPECT_FALSE(HandAt());
    EXPECT_NE(data.Read("settings.json").find("word_first_level_guide_seen"), std::string::npos) << "not kept";

    // The next run, on the same unfinished first level: no hand.
    world.SendPause(true);
    Engine::SettingsStore::ResetInstance();
    world.Scenes().LoadImmediate("Main_Grid");
    Frames(2);
    PlayNextFromHome();
    ASSERT_EQ(GameController::Instance()->CurrentActiveLevel()->levelData->GameLevelNumber, 1);
    Wait(1.0f);
    EXPECT_FALSE(Guide()->IsGuiding());
}

TEST_F(MainGridFirstLevel, APlayerWhoCompletedALevelIsNotShownTheHandEvenOnTheFirstLevel) {
    SaveCompletedLevels(1);
    SceneOptions options;
    options.advertsAvailable = false;
    Open(options);
    Tap("Canvas/Screens/home/PacksButton");
    Wait(0.5f);
    Tap("Canvas/Screens/pack/PackList/Pack/Categories/Category");
    Wait(0.5f);
    Tap("Canvas/Screens/level/LevelList/Level");  // the first level, replayed
    Wait(0.6f);
    ASSERT_TRUE(GameController::Instance()->CurrentActiveLevel());
    ASSERT_EQ(GameController::Instance()->CurrentActiveLevel()->levelData->GameLevelNumber, 1);
    Wait(1.0f);
    EXPECT_FALSE(Guide()->IsGuiding());
    EXPECT_FALSE(HandAt());
}

}  // namespace
}  // namespace Lexiweave::App
