#pragma once
// The crossword board: a rows × columns grid of placeholders, with a letter
// cell in every placeholder a word passes through. Cells are as large as
// the board's rectangle allows (never above maxCellSize), and the grid
// shrinks to its content, centred in the board; a board whose rectangle
// changes size (a resized window) sizes its cells again. Placeholders and cells are
// pooled and taken again for every level.

#include <vector>

#include "common/ObjectPool.h"
#include "word/field/WordBoard.h"

namespace Lexiweave {

class LevelData;

class WordBoardGrid : public WordBoard {
public:
    std::string_view TypeName() const override { return "Lexiweave.WordBoardGrid"; }

    // ---- authored in the scene ---------------------------------------------------
    float maxCellSize = 200;
    float cellSpacing = 10;
    // Builds one fresh letter cell (with its WordBoardCell) under the parent it is given.
    ObjectPool::Factory cellTemplate;

    void Initialize() override;
    void Setup(ActiveLevel& level) override;
    void Clear() override;
    std::vector<WordBoardCell*> GetWordGridCells(const WordData& wordData) override;

    float GridCellSize() const { return gridCellSize_; }
    Engine::SceneObject* BoardContainer() const { return boardContainer_.Get(); }
    // The cell at [row][col], or null where no word passes.
    WordBoardCell* CellAt(int row, int col) const;

protected:
    void OnRectTransformDimensionsChange() override;
    // A board set up while hidden may have changed shape since (the screen
    // turned before it showed): its cells are fitted again as it shows.
    void OnEnable() override { OnRectTransformDimensionsChange(); }

private:
    void SetupGridLayout(LevelData& levelData);
    // Fits rows_ × cols_ cells in the board's rectangle and scales the cells placed so far to it.
    void SizeCells();
    void ScaleCell(WordBoardCell& cell) const;
    void CreateCellPlacements(LevelData& levelData);
    void CreateWordGridCells(ActiveLevel& level);
    void CreateWordGridCells(ActiveLevel& level, const WordData& word);
    WordBoardCell* CreateWordGridCell(int row, int col);

    ObjectPool cellPlacementPool_;
    ObjectPool wordBoardCellPool_;
    Engine::Handle<Engine::SceneObject> boardContainer_;
    float gridCellSize_ = 0;
    int rows_ = 0, cols_ = 0;  // of the level set up; 0 before any
    std::vector<std::vector<Engine::Handle<Engine::SceneObject>>> cellPlacements_;
    std::vector<std::vector<Engine::Handle<WordBoardCell>>> wordBoardCells_;
    bool initialized_ = false;
};

}  // namespace Lexiweave
