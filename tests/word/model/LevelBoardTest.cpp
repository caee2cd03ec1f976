#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "word/model/LevelBoard.h"
#include "word/model/LevelData.h"
#include "word/model/LevelSaveData.h"

using Lexiweave::LevelBoard;
using Lexiweave::LevelData;
using Lexiweave::LevelSaveData;
using Lexiweave::WordOutcome;
using Kind = Lexiweave::WordOutcome::Kind;

namespace {

// A two-by-two crossword: AM over RE, AR and ME down. Spelling AM and RE
// fills every cell, so AR and ME are then found without being spelled.
// The A (shared by AM and AR) and the E of ME (shared with RE) carry coins.
const std::string kCross =
    R"({"id":"cross","type":0,"letters":"AMRE","rowCount":2,"colCount":2,"words":[)"
    R"({"word":"AM","vertical":false,"rowIndex":0,"colIndex":0,"coinIndices":[]},)"
    R"({"word":"RE","vertical":false,"rowIndex":1,"colIndex":0,"coinIndices":[]},)"
    R"({"word":"AR","vertical":true,"rowIndex":0,"colIndex":0,"coinIndices":[0]},)"
    R"({"word":"ME","vertical":true,"rowIndex":0,"colIndex":1,"coinIndices":[1]}]})";

struct Played {
    explicit Played(const std::string& file, bool completed = false) : data(file), record(data) {
        record.completed = completed;
    }
    LevelData data;
    LevelSaveData record;
};

std::vector<std::string> Words(const WordOutcome& outcome) {
    std::vector<std::string> words;
    for (const auto& reveal : outcome.revealed) words.push_back(reveal.word->Word());
    return words;
}

int CoinsPaid(const WordOutcome& outcome) {
    int n = 0;
    for (const auto& reveal : outcome.revealed) n += int(reveal.coinLetters.size());
    return n;
}

}  // namespace

// One game played word by word: what each entry did to the board.
TEST(LevelBoard, ATableOfWordsAgainstACrossingBoard) {
    struct Step {
        std::string entry;
        bool dictionary;
        Kind kind;
        std::vector<std::string> revealed;
        int coins;
        bool completes;
    };
    const std::vector<Step> steps = {
        {"AM", false, Kind::BoardWord, {"AM"}, 1, false},  // the A's coin
        {"AM", false, Kind::AlreadyFound, {}, 0, false},
        {"MARE", true, Kind::ExtraWord, {}, 0, false},
        {"MARE", true, Kind::AlreadyFound, {}, 0, false},
        {"XY", false, Kind::Invalid, {}, 0, false},
        {"RE", false, Kind::BoardWord, {"AR", "ME", "RE"}, 1, true},  // crossings first; the E's coin once
    };
    Played p(kCross);
    LevelBoard board(p.data, p.record);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.entry);
        WordOutcome outcome = board.EnterWord(step.entry, step.dictionary);
        EXPECT_EQ(outcome.kind, step.kind);
        EXPECT_EQ(Words(outcome), step.revealed);
        EXPECT_EQ(CoinsPaid(outcome), step.coins);
        EXPECT_EQ(outcome.completesLevel, step.completes);
    }
    EXPECT_EQ(p.record.extraWords, 1);
    EXPECT_EQ(p.record.foundWords, (std::vector<std::string>{"AM", "MARE", "RE", "AR", "ME"}));
    EXPECT_EQ(p.record.characterGrid, (std::vector<std::u16string>{u"AM", u"RE"}));
}

TEST(LevelBoard, QueriesChangeNothing) {
    Played p(kCross);
    LevelBoard board(p.data, p.record);
    board.PlaceWord(*p.data.GetLevelWordData("AM"));
    board.PlaceWord(*p.data.GetLevelWordData("RE"));
    const std::vector<std::string> before = p.record.foundWords;
    EXPECT_TRUE(board.AreAllCellsFilled(*p.data.GetLevelWordData("AR")));
    std::vector<const Lexiweave::WordData*> crossing = board.CrossingWordsCompleted(*p.data.GetLevelWordData("AM"));
    ASSERT_EQ(crossing.size(), 2u);  // AR through the A, ME through the M
    EXPECT_EQ(crossing[0]->Word(), "AR");
    EXPECT_EQ(crossing[1]->Word(), "ME");
    EXPECT_FALSE(board.IsComplete());
    EXPECT_EQ(p.record.foundWords, before);
}

// A coin cell pays the first time it is revealed, by a hint or a word, and never again.
TEST(LevelBoard, ACoinCellPaysOnce) {
    Played p(kCross);
    LevelBoard board(p.data, p.record);
    const auto& ar = *p.data.GetLevelWordData("AR");
    EXPECT_TRUE(board.RevealLetter(ar, 0));  // hinted: paid now
    EXPECT_FALSE(board.RevealLetter(ar, 0));
    EXPECT_TRUE(board.RevealWord(ar).coinLetters.empty());
    EXPECT_TRUE(board.RevealWord(*p.data.GetLevelWordData("AM")).coinLetters.empty());  // the shared A paid already
    EXPECT_EQ(board.RevealWord(*p.data.GetLevelWordData("ME")).coinLetters, std::vector<int>{1});
    EXPECT_FALSE(board.RevealLetter(*p.data.GetLevelWordData("RE"), 1));
    EXPECT_FALSE(board.RevealLetter(ar, 7));  // no such letter
}

TEST(LevelBoard, SavedProgressIsRevealedAndACompletedLevelPaysNoGridCoins) {
    Played saved(kCross);
    saved.record.foundWords = {"AM"};
    saved.record.HintIndicesFor("ME")->at(1) = true;
    LevelBoard board(saved.data, saved.record);
    EXPECT_TRUE(board.RevealWord(*saved.data.GetLevelWordData("AR")).coinLetters.empty());
    EXPECT_TRUE(board.RevealWord(*saved.data.GetLevelWordData("RE")).coinLetters.empty());

    Played replay(kCross, true);
    LevelBoard again(replay.data, replay.record);
    EXPECT_EQ(CoinsPaid(again.EnterWord("AM", false)), 0);
}

TEST(LevelBoard, AListWordPaysPerLetterStillHiddenEvenOnAReplay) {
    Played p(R"({"id":"c","type":1,"letters":"CASĂ","words":[{"word":"CASĂ","awardCoins":true},{"word":"AS"}]})", true);
    LevelBoard board(p.data, p.record);
    const auto& casa = *p.data.GetLevelWordData("CASĂ");
    EXPECT_TRUE(board.RevealLetter(casa, 1));
    WordOutcome outcome = board.EnterWord("CASĂ", false);
    ASSERT_EQ(outcome.revealed.size(), 1u);
    EXPECT_EQ(outcome.revealed[0].coinLetters, (std::vector<int>{0, 2, 3}));
    EXPECT_TRUE(board.EnterWord("AS", false).revealed[0].coinLetters.empty());
    EXPECT_TRUE(p.record.characterGrid.empty());
}
