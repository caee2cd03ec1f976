/*
 * Runs CatalogueSolver over small fixture catalogues and checks how many levels it counts, how
 * many it solves and what it reports about the rest. Spelling a word from the wheel's letters is a
 * static function, so a table of cases tests it without a world. The other tests need the fixture,
 * which sets the data and content folders and loads an empty scene before the solver runs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "CatalogueSolver.h"
#include "engine/core/World.h"
#include "engine/io/ContentFolder.h"
#include "engine/io/DataFolder.h"
#include "support/TempDir.h"

using Lexiweave::CatalogueSolver;
using ::testing::HasSubstr;

namespace {

// Members are destroyed in reverse order after the destructor body, so the temporary directory
// outlives the world.
struct SolverFixture : ::testing::Test {
    TestSupport::TempDir data;
    Engine::World world;

    SolverFixture() {
        Engine::DataFolder::SetRoot(data.Path());
        Engine::ContentFolder::SetRoot(LX_TEST_FIXTURES_DIR);
        // The scene must be registered before it can be loaded; its builder adds nothing.
        world.Scenes().Register("solve", 0, [](Engine::World&) {});
        world.Scenes().LoadImmediate("solve");
    }
    // The folder roots are set through static calls and would otherwise carry over into later
    // tests.
    ~SolverFixture() override {
        Engine::DataFolder::SetRoot({});
        Engine::ContentFolder::SetRoot({});
    }

    CatalogueSolver::Outcome Solve(const std::string& catalogue) {
        CatalogueSolver solver;
        solver.cataloguePath = catalogue;
        return solver.Run();
    }
};

}  // namespace

// The result takes its case from the wheel: "car" on the wheel "RAC" gives "CAR". An empty result
// means that a letter is lacking, or that the word itself was empty.
TEST(SpellFromLetters, TakesEachLetterFromTheWheelOnceInTheWheelsCase) {
    struct Case {
        const char* word;
        const char* letters;
        const char* spelled;
    } cases[] = {
        {"POT", "TPO", "POT"},
        {"car", "RAC", "CAR"},
        {"RAC", "rac", "rac"},
        {"ȘARPE", "peraș", "șarpe"},  // Romanian capitals match their small letters
        {"TOT", "TO", ""},             // the second T is not on the wheel
        {"SAC", "AC", ""},
        {"", "AC", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CatalogueSolver::SpellFromLetters(c.word, c.letters), c.spelled) << c.word << " from " << c.letters;
}

TEST_F(SolverFixture, SolvesGridAndListLevelsAcrossPacks) {
    CatalogueSolver::Outcome outcome = Solve("solve/good.json");
    EXPECT_TRUE(outcome.Passed());
    EXPECT_EQ(outcome.levels, 4);
    EXPECT_EQ(outcome.solved, 4);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(outcome.problems.empty()) << outcome.problems.front();
}

TEST_F(SolverFixture, ReportsEachLevelThatDoesNotCompleteAndGoesOn) {
    CatalogueSolver::Outcome outcome = Solve("solve/faulty.json");
    EXPECT_FALSE(outcome.Passed());
    EXPECT_EQ(outcome.levels, 5);
    // Levels 1 and 5 are solved although 2, 3 and 4 between them fail, which shows that a failure
    // does not end the run.
    EXPECT_EQ(outcome.solved, 2);  // the first l1.json and demo-7.json
    // The lines below index into the list, so a wrong size has to stop the test here.
    ASSERT_EQ(outcome.problems.size(), 3u);
    EXPECT_THAT(outcome.problems[0], HasSubstr("solve/unspellable.json (level 2, \"bad-1\")"));
    EXPECT_THAT(outcome.problems[0], HasSubstr("\"SAC\" cannot be spelled from the letters \"AC\""));
    EXPECT_THAT(outcome.problems[1], HasSubstr("word/broken.json (level 3"));
    EXPECT_THAT(outcome.problems[1], HasSubstr("not a level file"));
    // The fourth entry lists the first level's file again; it counts as a level but not as solved.
    EXPECT_THAT(outcome.problems[2], HasSubstr("word/l1.json (level 4, \"lvl-1\")"));
    EXPECT_THAT(outcome.problems[2], HasSubstr("id is used twice"));
}

TEST_F(SolverFixture, AMissingOrEmptyCatalogueFails) {
    // The second path does exist, but holds a level and not a catalogue. In both cases the solver
    // has to report one problem instead of passing with nothing solved.
    for (const char* catalogue : {"solve/none.json", "word/l1.json"}) {
        CatalogueSolver::Outcome outcome = Solve(catalogue);
        EXPECT_FALSE(outcome.Passed()) << catalogue;
        EXPECT_EQ(outcome.solved, 0) << catalogue;
        EXPECT_EQ(outcome.problems.size(), 1u) << catalogue;
    }
}
