// The game screen's scene file damaged: the screen says what it lacks in the
// log, and the level is still played.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "MainGridPlaying.h"
#include "support/LogCapture.h"

using namespace Engine;

namespace Lexiweave::App {
namespace {

// Builds a content folder that mirrors the shipped one through symbolic links, with one scene file
// replaced, so the shipped files stay as they are.
struct MainGridScreenFile : MainGridPlaying {
    // Before Open: the shipped content, but with `text` as the game screen's file.
    void UseGameScreenFile(const std::string& text) {
        namespace fs = std::filesystem;
        // Taken before SetRoot below moves the root; both loops list the shipped folder.
        const fs::path shipped = ContentFolder::Root();
        for (const auto& entry : fs::directory_iterator(shipped))
            if (entry.path().filename() != "scenes") fs::create_directory_symlink(entry.path(), content.Path() / entry.path().filename());
        // A real folder, not a link: writing into a linked one would land in the shipped scenes.
        fs::create_directories(content.Path() / "scenes");
        for (const auto& entry : fs::directory_iterator(shipped / "scenes"))
            if (entry.path().filename() != "word-game.json")
                fs::create_symlink(entry.path(), content.Path() / "scenes" / entry.path().filename());
        content.Write("scenes/word-game.json", text);
        // Last, once the folder is complete; Open has to come after it.
        ContentFolder::SetRoot(content.Path());
    }
};

struct DamagedFile {
    // Becomes the end of the test's name, so it holds letters only.
    const char* what;
    const char* file;
    const char* logged;  // a word of the warning
};

struct MainGridDamagedScreen : MainGridScreenFile, ::testing::WithParamInterface<DamagedFile> {};

TEST_P(MainGridDamagedScreen, StillPlaysTheLevelAndSaysWhatItLacks) {
    UseGameScreenFile(GetParam().file);
    // Capturing starts before Open, because the lines searched below are those logged while the
    // scene opens.
    TestSupport::LogCapture log;
    SceneOptions options;
    options.advertsAvailable = false;
    Open(options);
    bool named = false;
    for (const auto& line : log.Lines()) named = named || line.text.find(GetParam().logged) != std::string::npos;
    EXPECT_TRUE(named) << "no warning names " << GetParam().logged;

    PlayNextFromHome();
    GameController* game = GameController::Instance();
    ASSERT_TRUE(game && game->CurrentActiveLevel());
    const int coins = game->Coins();
    // Called directly instead of tapping HintButton, since neither damaged file provides that
    // button.
    game->ShowHint();
    Wait(0.5f);
    EXPECT_EQ(game->Coins(), coins - game->CoinCostPerHint()) << "the hint is bought";
    auto* grid = world.FindObjectOfType<WordBoardGrid>();
    ASSERT_NE(grid, nullptr);
    bool shown = false;
    // Sweeps 12 x 12 positions; those without a cell answer null and are skipped, and one cell in
    // the Hint state is enough.
    for (int r = 0; r < 12; ++r)
        for (int col = 0; col < 12; ++col)
            if (WordBoardCell* cell = grid->CellAt(r, col)) shown = shown || cell->CurrentState == WordBoardCell::State::Hint;
    EXPECT_TRUE(shown) << "the hint shows a letter on the board";
}

// The first file breaks off after a comma, so it cannot be parsed and the log must name the file
// itself. The second parses but holds only the board, so the log must name the absent LetterWheel.
INSTANTIATE_TEST_SUITE_P(
    Files, MainGridDamagedScreen,
    ::testing::Values(DamagedFile{"NotJson", "{\"name\": \"game\", ", "word-game.json"},
                      DamagedFile{"WithoutWheelOrHints",
                                  R"({"name": "game", "anchors": "fill", "children": [
                                       {"name": "BoardArea", "anchors": "fill", "children": [
                                         {"name": "Grid", "anchors": "fill"}, {"name": "List", "anchors": "fill"}]}]})",
                                  "LetterWheel"}),
    [](const ::testing::TestParamInfo<DamagedFile>& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace Lexiweave::App
