#pragma once
// The list board: every word of the level as its own row of letter cells,
// the rows stacked in up to maxNumberOfColumns columns, read down the first
// column and then the next. The whole list shrinks uniformly to fit the
// board (never enlarged). Cells report (word index, letter index) as their
// row and column. Columns, rows, holders and cells are all pooled.

#include <map>
#include <string>
#include <vector>

#include "common/ObjectPool.h"
#include "word/field/WordBoard.h"

namespace Lexiweave {

class WordBoardList : public WordBoard {
public:
    std::string_view TypeName() const override { return "Lexiweave.WordBoardList"; }

    // ---- authored in the scene ---------------------------------------------------
    int maxNumberOfColumns = 3;
    int preferredWordsPerColumn = 5;
    int spaceBetweenLetters = 5;
    int spaceBetweenRows = 10;
    int spaceBetweenColumns = 20;
    // Builds one fresh letter cell (with its WordBoardCell) under the parent it is given.
    ObjectPool::Factory cellTemplate;

    void Initialize() override;
    void Setup(ActiveLevel& level) override;
    void Clear() override;
    std::vector<WordBoardCell*> GetWordGridCells(const WordData& wordData) override;

    Engine::SceneObject* BoardContainer() const { return boardContainer_.Get(); }
    // How many words each column holds for `wordCount` words, first column first.
    std::vector<int> ColumnSizes(int wordCount) const;

private:
    Engine::SceneObject& CreateBoardContainer(Engine::SceneObject& board);
    Engine::SceneObject& CreateColumnContainerTemplate(Engine::SceneObject& board);
    Engine::SceneObject& CreateRowContainerTemplate(Engine::SceneObject& board);
    void CreateWordList(ActiveLevel& level);
    std::vector<Engine::Handle<WordBoardCell>> CreateWordBoardCells(ActiveLevel& level, int wordIndex,
                                                                    Engine::SceneObject& parent);
    WordBoardCell* CreateWordBoardCell(Engine::SceneObject& parent, const std::string& letter, bool hasCoin,
                                       Engine::Color packColor);

    ObjectPool wordBoardCellPool_;
    ObjectPool columnContainerPool_;
    ObjectPool rowContainerPool_;
    ObjectPool cellContainerPool_;
    Engine::Handle<Engine::SceneObject> boardContainer_;
    std::map<std::string, std::vector<Engine::Handle<WordBoardCell>>> wordBoardCells_;
    bool initialized_ = false;
};

}  // namespace Lexiweave
