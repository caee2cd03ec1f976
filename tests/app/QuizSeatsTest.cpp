// The seats of a quiz round as the players see them: whose turn it is, each
// seat's own lives, the row's place on the canvas, and every seat's score on
// the result panels, with one seat's round worded for one player.

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "QuizPlayFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

using namespace QuizPlay;
using Lexiweave::App::QuizLevelName;

namespace {

struct SeatTexts {
    const char* lang;
    const char* turnOfThird;  // the turn caption of seat 3
};
const SeatTexts kSeatTexts[] = {
    {"ro", "Rândul jucătorului 3"}, {"en", "Player 3's turn"}, {"es", "Turno del jugador 3"}};

class QuizSeats : public QuizApp {
protected:
    void StartWithSeats(const char* lang, int seats, Engine::Vec2 screen = {1080, 1920}) {
        Launch(lang, QuizLevelName(1));
        world->SetScreenSize(screen);
        Find("StartCanvas/NumberOfPlayers")->GetComponent<Engine::Slider>()->SetValue(float(seats));
        Step();
        Press("StartCanvas/Start");
    }
    bool Lit(int seat) const {
        Engine::SceneObject* light = Find("PlayersObject/Seat" + std::to_string(seat) + "/Light");
        return light && light->ActiveInHierarchy();
    }
    // The row's seats in play, left and right edges in screen units.
    std::pair<float, float> RowEdges(int seats) const {
        float left = 1e9f, right = -1e9f;
        for (int i = 0; i < seats; ++i) {
            const Engine::RectTransform& seat = Find("PlayersObject/Seat" + std::to_string(i))->Transform();
            const float half = seat.Width() * seat.LossyScale().x / 2;
            left = std::min(left, seat.WorldPosition().x - half);
            right = std::max(right, seat.WorldPosition().x + half);
        }
        return {left, right};
    }
};

}  // namespace

// At every pass the seat whose turn it is is lit and named, and the row stays
// centred on the canvas, at any screen shape.
TEST_F(QuizSeats, TheLitSeatAndItsCaptionFollowTheTurnInACentredRow) {
    for (const SeatTexts& t : kSeatTexts) {
        for (Engine::Vec2 screen : {Engine::Vec2{540, 960}, Engine::Vec2{1200, 800}, Engine::Vec2{400, 900}}) {
            SCOPED_TRACE(std::string(t.lang) + " at " + std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)));
            StartWithSeats(t.lang, 4, screen);
            const Engine::RectTransform& canvas = world->Find(Root())->Transform();
            const float scale = canvas.LossyScale().x;
            const float canvasLeft = canvas.WorldPosition().x - canvas.Width() * scale / 2;
            const float canvasRight = canvas.WorldPosition().x + canvas.Width() * scale / 2;
            for (int pass = 0; pass < 6; ++pass) {
                ASSERT_TRUE(WaitForQuestion());
                StepSeconds(1);
                const int turn = Controller()->CurrentPlayer();
                ASSERT_EQ(turn, pass % 4);
                for (int i = 0; i < 4; ++i) EXPECT_EQ(Lit(i), i == turn) << "seat " << i << " on pass " << pass;
                if (turn == 2) {
                    EXPECT_EQ(TextOf("TurnText"), t.turnOfThird);
                }
                const auto [left, right] = RowEdges(4);
                EXPECT_GE(left, canvasLeft) << "pass " << pass;
                EXPECT_LE(right, canvasRight) << "pass " << pass;
                EXPECT_NEAR(left - canvasLeft, canvasRight - right, 2 * scale) << "the row is centred, pass " << pass;
                Press(AnswerButton(true));
            }
        }
    }
}

// A life lost shows on the seat that lost it, not on a counter shared by all.
TEST_F(QuizSeats, EachSeatShowsItsOwnLives) {
    StartWithSeats("en", 4);
    ASSERT_TRUE(WaitForQuestion());
    Press(AnswerButton(false));  // Player 1 misses; the question goes to Player 2
    ASSERT_TRUE(Controller()->AskingQuestion());
    Press(AnswerButton(false));  // Player 2 misses too, and loses a life
    ASSERT_EQ(Controller()->players[1].lives, 2);
    StepSeconds(1);
    EXPECT_EQ(TextOf("PlayersObject/Seat0/Lives"), "♥♥♥");
    EXPECT_EQ(TextOf("PlayersObject/Seat1/Lives"), "♥♥♡");
    EXPECT_EQ(TextOf("PlayersObject/Seat2/Lives"), "♥♥♥");
    EXPECT_EQ(TextOf("PlayersObject/Seat3/Lives"), "♥♥♥");
}

// One seat plays alone: nobody's turn is announced and nothing is lit as a turn.
TEST_F(QuizSeats, ASoloRoundNamesNoTurn) {
    StartWithSeats("ro", 1);
    ASSERT_TRUE(WaitForQuestion());
    EXPECT_EQ(TextOf("TurnText"), "");
    EXPECT_FALSE(Lit(0));
}

// Both result panels list every seat in play with its score.
TEST_F(QuizSeats, TheResultPanelsListEverySeatsScore) {
    struct Case {
        const char* panel;
        bool win;
    };
    for (const Case& c : {Case{"GameOver", false}, Case{"Victory", true}}) {
        SCOPED_TRACE(c.panel);
        Launch("en", QuizLevelName(1));
        Find("StartCanvas/NumberOfPlayers")->GetComponent<Engine::Slider>()->SetValue(4);
        Step();
        if (c.win) {
            PlayPerfectRound();
        } else {
            Press("StartCanvas/Start");
            for (int right = 0; right < 5 && WaitForQuestion(); ++right) Press(AnswerButton(true));
            while (WaitForQuestion()) Press(AnswerButton(false));
            StepSeconds(2);
        }
        ASSERT_NE(Find(c.panel), nullptr);
        std::multiset<std::pair<std::string, std::string>> shown, seats;
        for (int i = 0; i < 4; ++i) {
            const std::string row = std::string(c.panel) + "/ScoreTexts/Players/Row" + std::to_string(i);
            ASSERT_NE(Find(row), nullptr) << row;
            shown.insert({TextOf(row), TextOf(row + "/Score")});
            const Brainfair::Types::Player& seat = Controller()->players[size_t(i)];
            seats.insert({seat.name, std::to_string(int(seat.score))});
        }
        EXPECT_EQ(shown, seats);
    }
}

// A round played alone ends in words for one player, with no table of one.
TEST_F(QuizSeats, ASoloVictoryIsWordedForOnePlayer) {
    struct Case {
        const char* lang;
        const char* before;
        const char* after;
    };
    for (const Case& c : {Case{"ro", "Nivel terminat: ", " de puncte"}, Case{"en", "Level complete: ", " points"},
                          Case{"es", "Nivel completado: ", " puntos"}}) {
        SCOPED_TRACE(c.lang);
        Launch(c.lang, QuizLevelName(1));
        PlayPerfectRound();
        ASSERT_NE(Find("Victory"), nullptr);
        const std::string points = std::to_string(int(Controller()->players[0].score));
        EXPECT_EQ(TextOf("Victory/TextResult"), c.before + points + c.after);
        EXPECT_EQ(Find("Victory/ScoreTexts"), nullptr) << "one seat needs no table";
    }
}
