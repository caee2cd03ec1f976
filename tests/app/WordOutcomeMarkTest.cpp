// A submitted word's outcome is named by a symbol beside the letters, not by
// their motion or colour alone: found, extra, already found and wrong each
// show their own, in reduced motion too (where a wrong and an already-found
// word both only fade), and the symbol goes with the word's feedback.

#include <gtest/gtest.h>

#include <algorithm>

#include "MainGridPlaying.h"
#include "engine/ui/CanvasGroup.h"
#include "platform/Comfort.h"
#include "word/field/LetterWheel.h"
#include "word/field/SelectedLetters.h"

namespace Lexiweave::App {
namespace {

struct WordOutcomeMark : MainGridPlaying, ::testing::WithParamInterface<bool> {
    // The symbol showing beside the letters, "" when none is.
    std::string Mark() {
        auto* letters = world.FindObjectOfType<SelectedLetters>();
        if (!letters || !letters->outcomeMark || !letters->outcomeMarkText) return "<no mark>";
        auto* group = letters->outcomeMark->GetComponent<Engine::CanvasGroup>();
        if (!letters->outcomeMark->ActiveInHierarchy() || !group || group->alpha < 0.99f) return "";
        return letters->outcomeMarkText->GetText();
    }
    // Every arrangement of two or more of the wheel's letters that `keep` accepts, the first found.
    std::string Arrangement(const std::function<bool(const std::string&)>& keep) {
        std::vector<std::string> letters;
        for (const auto& letter : world.FindObjectOfType<LetterWheel>()->LetterUIs())
            if (letter) letters.push_back(letter->letterText->GetText());
        const size_t n = letters.size();
        for (uint32_t subset = 1; subset < (1u << n); ++subset) {
            std::vector<std::string> pick;
            for (size_t i = 0; i < n; ++i)
                if (subset & (1u << i)) pick.push_back(letters[i]);
            if (pick.size() < 2) continue;
            std::sort(pick.begin(), pick.end());
            do {
                std::string word;
                for (const std::string& l : pick) word += l;
                if (keep(word)) return word;
            } while (std::next_permutation(pick.begin(), pick.end()));
        }
        return {};
    }
};

TEST_P(WordOutcomeMark, EachOutcomeShowsItsOwnSymbolUntilItsFeedbackEnds) {
    Platform::Comfort::SetReducedMotion(GetParam());
    SceneOptions options;
    options.advertsAvailable = false;
    UseCatalogue({"word/levels/lvl-002.json"});  // three letters that spell extra words too
    Open(options);
    PlayNextFromHome();
    ASSERT_TRUE(WaitForDictionary());
    GameController* game = GameController::Instance();
    const std::vector<WordData> words = game->CurrentActiveLevel()->levelData->Words();
    auto levelWord = [&](const std::string& w) {
        return std::any_of(words.begin(), words.end(), [&](const WordData& d) { return d.Word() == w; });
    };
    const std::string wrong = Arrangement([&](const std::string& w) { return !levelWord(w) && !game->IsExtraWord(w); });
    const std::string extra = Arrangement([&](const std::string& w) { return !levelWord(w) && game->IsExtraWord(w); });
    ASSERT_FALSE(wrong.empty());
    ASSERT_FALSE(extra.empty());
    EXPECT_EQ(Mark(), "");

    struct Case {
        std::string word;
        const char* mark;
    };
    std::vector<Case> cases = {{wrong, SelectedLetters::WrongMark},
                               {words.front().Word(), SelectedLetters::CorrectMark},
                               {words.front().Word(), SelectedLetters::AlreadyFoundMark},
                               {extra, SelectedLetters::ExtraMark}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word + " → " + c.mark);
        Play(Spell(c.word));
        EXPECT_EQ(Mark(), c.mark);
        Wait(0.4f);
        EXPECT_EQ(Mark(), c.mark) << "the symbol stays while the word's feedback plays";
        Wait(0.6f);
        EXPECT_EQ(Mark(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Motion, WordOutcomeMark, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Reduced" : "Full"; });

}  // namespace
}  // namespace Lexiweave::App
