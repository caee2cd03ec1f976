/*
 * Lays a level's words out as rows of letter cells, spread over columns. The objects nest as board
 * container, column, row, holder and cell, with a pool for each level below the container. Setup
 * clears the old level, builds the rows and then replays saved progress through the base class.
 * The map from a word's text to its cells, filled while the rows are built, is how later reveals
 * and shakes find them.
 */
#include "word/field/WordBoardList.h"

#include <algorithm>
#include <cmath>

#include "common/ScaleToFit.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8CodePoints.h"
#include "engine/core/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "word/model/CatalogueRecords.h"
#include "word/model/LevelData.h"

namespace Lexiweave {

void WordBoardList::Initialize() {
    wordBoardCells_.clear();
    Engine::SceneObject& board = Owner();
    Engine::SceneObject& columnTemplate = CreateColumnContainerTemplate(board);
    Engine::SceneObject& rowTemplate = CreateRowContainerTemplate(board);
    Engine::SceneObject& holderTemplate = Engine::SceneObject::Create("cell_template", &board);
    // The models rest switched off beside the list; only their clones are laid out.
    for (Engine::SceneObject* t : {&columnTemplate, &rowTemplate, &holderTemplate}) t->SetActive(false);

    Engine::SceneObject& container = ObjectPool::CreatePoolContainer(board, "pool_container");
    // Without a factory the cell pool keeps no parent, and CreateWordBoardCell returns null before
    // it takes a holder.
    if (cellTemplate)
        wordBoardCellPool_ = ObjectPool(cellTemplate, 10, container);
    else
        Engine::Log::Error("[WordBoardList] No cell template; the board shows no cells");
    columnContainerPool_ = ObjectPool(columnTemplate, 10, container);
    rowContainerPool_ = ObjectPool(rowTemplate, 10, container);
    cellContainerPool_ = ObjectPool(holderTemplate, 10, container);
    boardContainer_ = &CreateBoardContainer(board);
    initialized_ = true;
}

Engine::SceneObject& WordBoardList::CreateBoardContainer(Engine::SceneObject& board) {
    Engine::SceneObject& o = Engine::SceneObject::Create("board_container", &board);
    auto& row = o.AddComponent<Engine::HorizontalLayoutGroup>();
    row.spacing = float(spaceBetweenColumns);
    // Each column gets its size from this layout, and the fitter then shrinks the container to the
    // preferred size of all columns together.
    row.childControlWidth = row.childControlHeight = true;
    row.childForceExpandWidth = row.childForceExpandHeight = true;
    auto& fitter = o.AddComponent<Engine::ContentSizeFitter>();
    fitter.horizontalFit = fitter.verticalFit = Engine::ContentSizeFitter::FitMode::PreferredSize;
    o.AddComponent<ScaleToFit>();
    return o;
}

Engine::SceneObject& WordBoardList::CreateColumnContainerTemplate(Engine::SceneObject& board) {
    Engine::SceneObject& o = Engine::SceneObject::Create("column_container_template", &board);
    auto& column = o.AddComponent<Engine::VerticalLayoutGroup>();
    column.spacing = float(spaceBetweenRows);
    column.childControlWidth = column.childControlHeight = true;
    // Without forced expansion, spare height in a shorter column is not shared out among its rows.
    column.childForceExpandWidth = column.childForceExpandHeight = false;
    return o;
}

Engine::SceneObject& WordBoardList::CreateRowContainerTemplate(Engine::SceneObject& board) {
    Engine::SceneObject& o = Engine::SceneObject::Create("row_container_template", &board);
    auto& row = o.AddComponent<Engine::HorizontalLayoutGroup>();
    row.spacing = float(spaceBetweenLetters);
    // The row must not control its children's size, because CreateWordBoardCell gives each holder
    // the size of its cell.
    row.childControlWidth = row.childControlHeight = false;
    row.childForceExpandWidth = row.childForceExpandHeight = false;
    return o;
}

void WordBoardList::Setup(ActiveLevel& level) {
    if (!initialized_) Initialize();
    Clear();
    if (!level.levelData) return;
    CreateWordList(level);
    ShowFoundWords(level);
}

// Picks the number of columns by rounding up, then shares the words out so that column sizes
// differ by at most one. With 11 words, 4 wanted per column and room for 5 columns, (11 + 3) / 4
// gives 3 columns; 11 / 3 is 3 with 2 left over, so the sizes are 4, 4 and 3. If only 2 columns
// are allowed, they grow past the wanted length to 6 and 5.
std::vector<int> WordBoardList::ColumnSizes(int wordCount) const {
    std::vector<int> sizes;
    if (wordCount <= 0) return sizes;
    const int perColumnWanted = std::max(preferredWordsPerColumn, 1);
    // The lower bound of 1 protects the division below when the column limit is zero or negative.
    const int columns = std::max(1, std::min(maxNumberOfColumns, (wordCount + perColumnWanted - 1) / perColumnWanted));
    const int perColumn = wordCount / columns;
    int remainder = wordCount - perColumn * columns;
    for (int c = 0; c < columns; ++c) {
        sizes.push_back(perColumn + (remainder > 0 ? 1 : 0));
        if (remainder > 0) --remainder;
    }
    return sizes;
}

void WordBoardList::CreateWordList(ActiveLevel& level) {
    const std::vector<WordData>& words = level.levelData->Words();
    const int n = int(words.size());
    Engine::SceneObject& board = *boardContainer_.Get();
    int wordIndex = 0;
    for (int count : ColumnSizes(n)) {
        Engine::SceneObject& column = columnContainerPool_.GetObject(board);
        // A pooled column may come back at another place among its siblings; moving it last keeps
        // the columns in word order.
        column.SetAsLastSibling();
        int placed = 0;
        for (int k = 0; k < count && wordIndex + k < n; ++k) {
            Engine::SceneObject& row = rowContainerPool_.GetObject(column);
            auto cells = CreateWordBoardCells(level, wordIndex + k, row);
            const std::string& text = words[size_t(wordIndex + k)].Word();
            // The text is the key, and emplace keeps the first entry. A repeated word still gets
            // its row on the board, but lookups by text lead to the earlier one.
            if (!wordBoardCells_.emplace(text, std::move(cells)).second)
                Engine::Log::Warning("[WordBoardList] The word " + Engine::Log::Echo(text) +
                                     " is in the level twice; only its first row is revealed");
            ++placed;
        }
        // Moves on to the first word of the next column: with sizes 4, 4 and 3 the columns start
        // at words 0, 4 and 8.
        wordIndex += placed;
    }
    Owner().GetWorld().MarkLayoutDirty();
}

std::vector<Engine::Handle<WordBoardCell>> WordBoardList::CreateWordBoardCells(ActiveLevel& level, int wordIndex,
                                                                               Engine::SceneObject& parent) {
    const WordData& word = level.levelData->Words()[size_t(wordIndex)];
    const Engine::Color packColor = level.packInfo ? level.packInfo->color : Engine::Color::White();
    std::vector<Engine::Handle<WordBoardCell>> cells;
    const std::string& text = word.Word();
    size_t pos = 0;
    char32_t letter = 0;
    // The loop ends by bytes while i counts letters, so a letter of two UTF-8 bytes makes one cell
    // and raises Col by one.
    for (int i = 0; pos < text.size(); ++i) {
        size_t begin = pos;
        Engine::Utf8::Next(text, pos, letter);
        // The coin flag belongs to the whole word here: either each of its letters carries a coin
        // or none does.
        WordBoardCell* cell = CreateWordBoardCell(parent, text.substr(begin, pos - begin), word.AwardCoins(), packColor);
        // If a cell cannot be made the rest of the word is given up, and the cells made so far are
        // still returned.
        if (!cell) break;
        cell->Row = wordIndex;
        cell->Col = i;
        cell->OnCellClicked = CellClickedCallback();
        cells.emplace_back(cell);
    }
    return cells;
}

WordBoardCell* WordBoardList::CreateWordBoardCell(Engine::SceneObject& parent, const std::string& letter, bool hasCoin,
                                                  Engine::Color packColor) {
    if (!wordBoardCellPool_.Parent()) return nullptr;
    // The row's layout positions the holder, not the cell inside it, so a shake can move the cell
    // without disturbing the row.
    Engine::SceneObject& holder = cellContainerPool_.GetObject(parent);
    holder.SetAsLastSibling();
    WordBoardCell* cell = wordBoardCellPool_.GetObject<WordBoardCell>(holder);
    if (!cell) {
        Engine::Log::Error("[WordBoardList] The cell template makes no WordBoardCell");
        return nullptr;
    }
    // The holder takes the cell's own size, so the row spaces cells by their real size.
    holder.Transform().SetSizeDelta(cell->RectT().Size());
    cell->SetLetter(letter);
    cell->SetBackgroundColor(packColor);
    cell->ResetForReuse();
    cell->HasCoin = hasCoin;
    // SetState(Blank) does not touch the coin, so ShowCoin must follow to show it or to hide one
    // left from an earlier use.
    cell->SetState(WordBoardCell::State::Blank);
    cell->ShowCoin(hasCoin);
    return cell;
}

// An unknown word gives an empty list, which makes the base class's reveal and shake do nothing.
std::vector<WordBoardCell*> WordBoardList::GetWordGridCells(const WordData& wordData) {
    std::vector<WordBoardCell*> cells;
    auto it = wordBoardCells_.find(wordData.Word());
    if (it == wordBoardCells_.end()) return cells;
    for (auto& handle : it->second)
        if (WordBoardCell* cell = handle.Get()) cells.push_back(cell);
    return cells;
}

// Stops running shakes, then returns objects from the inside out, each before the parent that
// holds it. The map is emptied too, so that no word leads to a cell already back in its pool.
void WordBoardList::Clear() {
    StopAllRoutines();
    wordBoardCellPool_.ReturnAllObjectsToPool();
    cellContainerPool_.ReturnAllObjectsToPool();
    rowContainerPool_.ReturnAllObjectsToPool();
    columnContainerPool_.ReturnAllObjectsToPool();
    wordBoardCells_.clear();
}

}  // namespace Lexiweave
