/*
 * Builds the crossword for one level and keeps its cells fitted to the board's rectangle. Setup
 * empties the board, works out the cell size, fills the grid with placeholders, puts letter cells
 * into those a word passes through, and replays the saved progress. That order matters: a new cell
 * needs its placeholder as parent and the cell size for its scale, and progress can only be shown
 * on cells that exist. Placeholders and cells are kept in two tables with the same [row][col]
 * indexing.
 */
#include "word/field/WordBoardGrid.h"

#include <algorithm>
#include <string>

#include "common/UIAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8CodePoints.h"
#include "engine/core/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "word/model/CatalogueRecords.h"
#include "word/model/LevelData.h"
#include "word/model/LevelSaveData.h"

namespace Lexiweave {

void WordBoardGrid::Initialize() {
    cellPlacements_.clear();
    wordBoardCells_.clear();
    Engine::SceneObject& placeholderTemplate = Engine::SceneObject::Create("cell_template", &Owner());
    placeholderTemplate.SetActive(false);
    Engine::SceneObject& container = ObjectPool::CreatePoolContainer(Owner(), "pool_container");
    cellPlacementPool_ = ObjectPool(placeholderTemplate, 9, container);
    if (cellTemplate)
        wordBoardCellPool_ = ObjectPool(cellTemplate, 9, container);
    else
        Engine::Log::Error("[WordBoardGrid] No cell template; the board shows no cells");

    Engine::SceneObject& board = Engine::SceneObject::Create("board_container", &Owner());
    board.AddComponent<Engine::GridLayoutGroup>();
    auto& fitter = board.AddComponent<Engine::ContentSizeFitter>();
    fitter.horizontalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
    fitter.verticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
    boardContainer_ = &board;
    initialized_ = true;
}

void WordBoardGrid::Setup(ActiveLevel& level) {
    if (!initialized_) Initialize();
    // Comes before the check for level data, so a level without any leaves an empty board, not the
    // previous one.
    Clear();
    if (!level.levelData) return;
    SetupGridLayout(*level.levelData);
    CreateCellPlacements(*level.levelData);
    CreateWordGridCells(level);
    ShowFoundWords(level);
}

void WordBoardGrid::SetupGridLayout(LevelData& levelData) {
    // At least 1, because SizeCells divides by both; CreateCellPlacements uses the raw counts, so
    // an empty level still gets no placeholders.
    rows_ = std::max(levelData.BoardRows(), 1);
    cols_ = std::max(levelData.BoardCols(), 1);
    auto* grid = boardContainer_->GetComponent<Engine::GridLayoutGroup>();
    grid->constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = cols_;
    grid->spacing = {cellSpacing, cellSpacing};
    grid->startCorner = Engine::GridLayoutGroup::Corner::UpperLeft;
    grid->startAxis = Engine::GridLayoutGroup::Axis::Horizontal;
    SizeCells();
}

void WordBoardGrid::SizeCells() {
    Engine::Vec2 size = RectT().Size();
    // The tighter direction wins. For a 1080 × 1000 rectangle, 10 rows, 8 columns and spacing 10,
    // the height gives (1000 - 90) / 10 = 91 and the width (1080 - 70) / 8 = 126.25, so cells are
    // 91.
    gridCellSize_ = std::min({maxCellSize, (size.y - cellSpacing * float(rows_ - 1)) / float(rows_),
                              (size.x - cellSpacing * float(cols_ - 1)) / float(cols_)});
    // A rectangle smaller than the gaps alone would give a negative size.
    gridCellSize_ = std::max(gridCellSize_, 0.0f);
    if (auto* grid = boardContainer_->GetComponent<Engine::GridLayoutGroup>()) grid->cellSize = {gridCellSize_, gridCellSize_};
    // The layout group sizes only the placeholders, so letter cells already placed need their
    // scale set again here.
    for (auto& row : wordBoardCells_)
        for (auto& slot : row)
            if (WordBoardCell* cell = slot.Get()) ScaleCell(*cell);
    Owner().GetWorld().MarkLayoutDirty();
}

void WordBoardGrid::ScaleCell(WordBoardCell& cell) const {
    Engine::Vec2 own = cell.RectT().Size();
    // The longer side fills the grid cell and the proportions stay: a 130 × 100 cell in a grid of
    // 91 gets 91 / 130 = 0.7 and shows as 91 × 70. The tiny minimum avoids dividing by zero.
    float s = gridCellSize_ / std::max({own.x, own.y, 1e-6f});
    cell.RectT().SetLocalScale({s, s, 1});
}

void WordBoardGrid::OnRectTransformDimensionsChange() {
    // Can be called before Initialize or the first Setup, when there is nothing to fit yet;
    // SetupGridLayout does the sizing then.
    if (initialized_ && rows_ > 0 && boardContainer_) SizeCells();
}

void WordBoardGrid::CreateCellPlacements(LevelData& levelData) {
    Engine::SceneObject& board = *boardContainer_.Get();
    const int rows = levelData.BoardRows(), cols = levelData.BoardCols();
    cellPlacements_.assign(size_t(std::max(rows, 0)), {});
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) {
            Engine::SceneObject& placeholder = cellPlacementPool_.GetObject(board);
            placeholder.SetName("cell_" + std::to_string(r) + "_" + std::to_string(c));
            cellPlacements_[size_t(r)].emplace_back(&placeholder);
        }
}

void WordBoardGrid::CreateWordGridCells(ActiveLevel& level) {
    const int rows = level.levelData->BoardRows(), cols = level.levelData->BoardCols();
    wordBoardCells_.assign(size_t(std::max(rows, 0)), std::vector<Engine::Handle<WordBoardCell>>(size_t(std::max(cols, 0))));
    for (const WordData& word : level.levelData->Words()) CreateWordGridCells(level, word);
}

void WordBoardGrid::CreateWordGridCells(ActiveLevel& level, const WordData& word) {
    const bool completed = level.levelSaveData && level.levelSaveData->completed;
    const Engine::Color packColor = level.packInfo ? level.packInfo->color : Engine::Color::White();
    const std::string& text = word.Word();
    size_t pos = 0;
    int k = 0;
    for (int r = word.BoardRowStartIndex(); r <= word.BoardRowEndIndex(); ++r)
        for (int c = word.BoardColStartIndex(); c <= word.BoardColEndIndex(); ++c) {
            WordBoardCell* cell = CreateWordGridCell(r, c);
            size_t begin = pos;
            char32_t letter = 0;
            // `pos` counts bytes and `k` counts letters: "ÉTÉ" is cut at bytes 0, 2 and 3 for k =
            // 0, 1 and 2. The letter is read even when there is no cell, so that the following
            // letters stay in step.
            Engine::Utf8::Next(text, pos, letter);
            if (cell) {
                cell->SetLetter(text.substr(begin, pos - begin));
                cell->SetBackgroundColor(packColor);
                // A cell shared by two words keeps a coin either of them gave it.
                if (!cell->HasCoin) {
                    const auto& coins = word.CoinIndices();
                    cell->HasCoin = !completed && coins &&
                                    std::find(coins->begin(), coins->end(), k) != coins->end();
                    cell->ShowCoin(cell->HasCoin);
                }
            }
            ++k;
        }
}

WordBoardCell* WordBoardGrid::CreateWordGridCell(int row, int col) {
    if (row < 0 || col < 0 || size_t(row) >= wordBoardCells_.size() || size_t(col) >= wordBoardCells_[size_t(row)].size()) {
        Engine::Log::Warning("[WordBoardGrid] A word runs off the board at row " + std::to_string(row) + ", column " +
                             std::to_string(col));
        return nullptr;
    }
    Engine::Handle<WordBoardCell>& slot = wordBoardCells_[size_t(row)][size_t(col)];
    // A crossing word gets the cell the earlier word made, with its coin, and must not reset it.
    if (WordBoardCell* existing = slot.Get()) return existing;
    Engine::SceneObject* placeholder = cellPlacements_[size_t(row)][size_t(col)].Get();
    if (!placeholder || !wordBoardCellPool_.Parent()) return nullptr;
    WordBoardCell* cell = wordBoardCellPool_.GetObject<WordBoardCell>(*placeholder);
    if (!cell) {
        Engine::Log::Error("[WordBoardGrid] The cell template makes no WordBoardCell");
        return nullptr;
    }
    cell->Row = row;
    cell->Col = col;
    // A coin left from the cell's last use would survive, since CreateWordGridCells only decides
    // on a coin while HasCoin is false.
    cell->HasCoin = false;
    cell->OnCellClicked = CellClickedCallback();
    cell->ResetForReuse();
    // Set directly, because SetWordBoardState refuses to change a cell that is still Found from an
    // earlier level.
    cell->SetState(WordBoardCell::State::Blank);
    ScaleCell(*cell);
    slot = cell;
    return cell;
}

WordBoardCell* WordBoardGrid::CellAt(int row, int col) const {
    if (row < 0 || col < 0 || size_t(row) >= wordBoardCells_.size() || size_t(col) >= wordBoardCells_[size_t(row)].size())
        return nullptr;
    return wordBoardCells_[size_t(row)][size_t(col)].Get();
}

// Walks the same ranges in the same order as CreateWordGridCells, so with all the word's cells on
// the board, entry i is the letter that hint and coin index i refers to.
std::vector<WordBoardCell*> WordBoardGrid::GetWordGridCells(const WordData& wordData) {
    std::vector<WordBoardCell*> cells;
    for (int r = wordData.BoardRowStartIndex(); r <= wordData.BoardRowEndIndex(); ++r)
        for (int c = wordData.BoardColStartIndex(); c <= wordData.BoardColEndIndex(); ++c)
            if (WordBoardCell* cell = CellAt(r, c)) cells.push_back(cell);
    return cells;
}

void WordBoardGrid::Clear() {
    // Pooled cells live on, so a shake still running would go on moving them after the next level
    // has taken them; it has to stop first. Cells go back before the placeholders they sit in.
    StopAllRoutines();
    wordBoardCellPool_.ReturnAllObjectsToPool();
    cellPlacementPool_.ReturnAllObjectsToPool();
    cellPlacements_.clear();
    wordBoardCells_.clear();
}

}  // namespace Lexiweave
