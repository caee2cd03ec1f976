/*
 * Searches for a small crossword by backtracking on a fixed grid. Search orders the words by
 * length, lays the first at the origin and lets Descend add one word per level: Candidates lists
 * the legal crossings, Place writes one, the recursion handles the rest and Remove takes it back.
 * A full board that passes the area check goes to Record, and its area then cuts off branches that
 * cannot beat it. The grid and the stack of placed words are shared by the whole recursion, so
 * Descend must undo each Place before it tries the next candidate.
 */
#include "word/levelgen/GridLayout.h"

#include <algorithm>
#include <array>
#include <numeric>

namespace Levels {

namespace {

// Work area big enough for any board the limits allow, with the first word
// placed in its middle.
constexpr int Size = 48;
constexpr int Origin = Size / 2;

// The two flags say which directions use the letter. A crossing has both set, which lets Remove
// take one word away and leave the other whole.
struct Cell {
    char32_t letter = 0;
    bool across = false;
    bool down = false;
};

// Bounds are inclusive, hence the + 1: columns 24 to 30 make 7.
struct Box {
    int minRow = Origin, maxRow = Origin, minCol = Origin, maxCol = Origin;

    int Rows() const { return maxRow - minRow + 1; }
    int Cols() const { return maxCol - minCol + 1; }
    int Area() const { return Rows() * Cols(); }
};

class Search {
public:
    // Only the indices are sorted, so a placement can still name its word's position in the
    // caller's list. Words of equal length keep the caller's order.
    Search(const std::vector<std::u32string>& words, const GridLayout::Options& options)
        : words(words)
        , options(options)
    {
        order.resize(words.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_sort(order.begin(), order.end(),
                         [&](std::size_t a, std::size_t b) { return words[a].size() > words[b].size(); });
    }

    std::optional<GridLayout::Result> Run()
    {
        if (words.empty())
            return std::nullopt;
        const std::u32string& first = words[order[0]];
        const int length = static_cast<int>(first.size());
        // The longer side is the limit because the board may be turned at the end.
        if (length == 0 || length > std::max(options.maxCols, options.maxRows))
            return std::nullopt;
        // A word longer than the board is wide is laid down and the result
        // turned; every layout has a mirror image with columns and rows swapped.
        Place(order[0], false, Origin, Origin);
        Box box{Origin, Origin, Origin, Origin + length - 1};
        Descend(1, box);
        if (!best)
            return std::nullopt;
        return best;
    }

private:
    // The box is the board's extent once this word is added. It travels with the candidate, so
    // taking a word back needs no shrinking of bounds.
    struct Candidate {
        bool vertical;
        int row;
        int col;
        Box box;
    };

    Cell& At(int row, int col) { return grid[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)]; }
    bool Empty(int row, int col) { return At(row, col).letter == 0; }

    // With limits of 5 rows and 8 columns, a box of 8 rows and 5 columns fits, as Record can turn
    // it.
    bool Fits(const Box& box) const
    {
        // Either orientation of the board may be used, so the box fits when
        // it or its transpose fits the limits.
        const int rows = box.Rows();
        const int cols = box.Cols();
        return (rows <= options.maxRows && cols <= options.maxCols) || (cols <= options.maxRows && rows <= options.maxCols);
    }

    bool Valid(const std::u32string& word, bool vertical, int row, int col)
    {
        const int length = static_cast<int>(word.size());
        const int dr = vertical ? 1 : 0;
        const int dc = vertical ? 0 : 1;
        const int endRow = row + dr * (length - 1);
        const int endCol = col + dc * (length - 1);
        // Keeps a free border one cell wide, so the neighbour checks below never index outside the
        // grid.
        if (row < 1 || col < 1 || endRow >= Size - 1 || endCol >= Size - 1)
            return false;
        // Nothing directly before the first letter or after the last one.
        if (!Empty(row - dr, col - dc) || !Empty(endRow + dr, endCol + dc))
            return false;
        int crossings = 0;
        for (int i = 0; i < length; ++i) {
            const int r = row + dr * i;
            const int c = col + dc * i;
            const Cell& cell = At(r, c);
            if (cell.letter != 0) {
                // A shared cell must hold the same letter and belong only to a word of the other
                // direction; otherwise two words would overlap along one line.
                if (cell.letter != word[static_cast<std::size_t>(i)] || (vertical ? cell.down : cell.across))
                    return false;
                ++crossings;
                continue;
            }
            // A new letter must have no neighbours across the word's direction,
            // or it would join them into an unlisted word.
            if (!Empty(r - dc, c - dr) || !Empty(r + dc, c + dr))
                return false;
        }
        return crossings > 0;
    }

    // Expects a position that Valid accepted, or the empty grid for the first word. On a crossing
    // it rewrites the same letter and adds its own direction flag.
    void Place(std::size_t index, bool vertical, int row, int col)
    {
        const std::u32string& word = words[index];
        for (std::size_t i = 0; i < word.size(); ++i) {
            Cell& cell = vertical ? At(row + static_cast<int>(i), col) : At(row, col + static_cast<int>(i));
            cell.letter = word[i];
            (vertical ? cell.down : cell.across) = true;
        }
        placed.push_back({word, index, vertical, row, col});
    }

    // Takes back the latest word only, so removals run in the reverse order of placements. A
    // letter goes only when no word uses its cell any more.
    void Remove()
    {
        const GridLayout::Placement placement = placed.back();
        placed.pop_back();
        for (std::size_t i = 0; i < placement.word.size(); ++i) {
            Cell& cell = placement.vertical ? At(placement.row + static_cast<int>(i), placement.col)
                                            : At(placement.row, placement.col + static_cast<int>(i));
            (placement.vertical ? cell.down : cell.across) = false;
            if (!cell.across && !cell.down)
                cell.letter = 0;
        }
    }

    // Pairs each letter of the word with each equal letter on the board and turns the word across
    // the one it meets. If letter i = 2 meets a cell at row 24 of an across word, the new word
    // starts at row 22 in the same column.
    std::vector<Candidate> Candidates(const std::u32string& word, const Box& box)
    {
        std::vector<Candidate> found;
        for (const GridLayout::Placement& other : placed) {
            for (std::size_t j = 0; j < other.word.size(); ++j) {
                const int r = other.vertical ? other.row + static_cast<int>(j) : other.row;
                const int c = other.vertical ? other.col : other.col + static_cast<int>(j);
                for (std::size_t i = 0; i < word.size(); ++i) {
                    if (word[i] != other.word[j])
                        continue;
                    const bool vertical = !other.vertical;
                    const int row = vertical ? r - static_cast<int>(i) : r;
                    const int col = vertical ? c : c - static_cast<int>(i);
                    // A word that crosses two placed words at once is reached from both, so the
                    // same start can come up twice.
                    const auto same = [&](const Candidate& k) { return k.vertical == vertical && k.row == row && k.col == col; };
                    if (std::any_of(found.begin(), found.end(), same) || !Valid(word, vertical, row, col))
                        continue;
                    const int length = static_cast<int>(word.size());
                    Box grown = box;
                    grown.minRow = std::min(grown.minRow, row);
                    grown.minCol = std::min(grown.minCol, col);
                    grown.maxRow = std::max(grown.maxRow, vertical ? row + length - 1 : row);
                    grown.maxCol = std::max(grown.maxCol, vertical ? col : col + length - 1);
                    if (Fits(grown))
                        found.push_back({vertical, row, col, grown});
                }
            }
        }
        // Small boards first, so a good layout is found early and bounds the rest.
        std::stable_sort(found.begin(), found.end(),
                         [](const Candidate& a, const Candidate& b) { return a.box.Area() < b.box.Area(); });
        return found;
    }

    void Descend(std::size_t next, const Box& box)
    {
        // Once the budget is spent every further call returns here, the recursion unwinds and the
        // best board so far stands.
        if (++nodes > options.nodeBudget)
            return;
        // Adding words never shrinks the box, so a board already as large as the best cannot lead
        // to a smaller one.
        if (best && box.Area() >= best->Area())
            return;
        if (next == order.size()) {
            Record(box);
            return;
        }
        for (const Candidate& candidate : Candidates(words[order[next]], box)) {
            // Candidates come sorted by area, so the rest are no better. The test is repeated for
            // each one because the recursion may have lowered the best area meanwhile.
            if (best && candidate.box.Area() >= best->Area())
                break;
            Place(order[next], candidate.vertical, candidate.row, candidate.col);
            Descend(next + 1, candidate.box);
            Remove();
        }
    }

    void Record(const Box& box)
    {
        GridLayout::Result result;
        result.rows = box.Rows();
        result.cols = box.Cols();
        // Copies each placement, since the search goes on using the originals after this board is
        // stored. Subtracting the box's minimum makes the top left cell (0, 0).
        for (GridLayout::Placement placement : placed) {
            placement.row -= box.minRow;
            placement.col -= box.minCol;
            result.placements.push_back(std::move(placement));
        }
        // Turn the board when it only fits the limits the other way round,
        // and otherwise prefer it no taller than wide.
        const bool fitsAsIs = result.rows <= options.maxRows && result.cols <= options.maxCols;
        const bool fitsTurned = result.cols <= options.maxRows && result.rows <= options.maxCols;
        // Under limits of 8 x 8, a board of 7 rows and 5 columns becomes 5 rows and 7 columns. The
        // area stays the same, so the comparisons in Descend hold.
        if (!fitsAsIs || (fitsTurned && result.rows > result.cols)) {
            std::swap(result.rows, result.cols);
            for (GridLayout::Placement& placement : result.placements) {
                std::swap(placement.row, placement.col);
                placement.vertical = !placement.vertical;
            }
        }
        // Every word is placed exactly once, so after this sort placement k belongs to word k of
        // the caller's list.
        std::sort(result.placements.begin(), result.placements.end(),
                  [](const GridLayout::Placement& a, const GridLayout::Placement& b) { return a.source < b.source; });
        best = std::move(result);
    }

    // A reference, so the caller's list must outlive the search.
    const std::vector<std::u32string>& words;
    GridLayout::Options options;
    std::vector<std::size_t> order;
    std::array<std::array<Cell, Size>, Size> grid{};
    std::vector<GridLayout::Placement> placed;
    std::optional<GridLayout::Result> best;
    long nodes = 0;
};

}  // namespace

// Also gives none for an empty list, or when the node budget runs out before the first full board.
std::optional<GridLayout::Result> GridLayout::Find(const std::vector<std::u32string>& words, const Options& options)
{
    Search search(words, options);
    return search.Run();
}

}  // namespace Levels
