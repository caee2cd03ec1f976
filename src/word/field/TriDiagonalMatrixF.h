#pragma once
// An n × n tridiagonal matrix kept as three arrays: A the sub-diagonal
// (A[i] is element (i, i − 1); A[0] is unused), B the main diagonal, C the
// super-diagonal (C[i] is element (i, i + 1); C[n − 1] is unused). Solves
// M·x = d with the Thomas algorithm (no pivoting).

#include <string>
#include <vector>

namespace Lexiweave {

class TriDiagonalMatrixF {
public:
    std::vector<float> A, B, C;

    TriDiagonalMatrixF() = default;
    explicit TriDiagonalMatrixF(int n) : A(size_t(n), 0.f), B(size_t(n), 0.f), C(size_t(n), 0.f) {}

    int N() const { return int(A.size()); }
    float Get(int row, int col) const;
    // Writes on the three diagonals; anywhere else throws std::invalid_argument.
    void Set(int row, int col, float value);
    // Every row of the full matrix: `prefix`, the elements formatted with
    // `fmt` (a printf conversion such as "%.2f"; empty for the shortest form)
    // joined by ", ", and a line break; "0x0 Matrix" after the prefix when empty.
    std::string ToDisplayString(const std::string& fmt = "", const std::string& prefix = "") const;
    // x with M·x = d; throws std::invalid_argument when d's size differs from N.
    std::vector<float> Solve(const std::vector<float>& d) const;
    // The same into caller-owned buffers, so repeated solves allocate nothing.
    void SolveInto(const std::vector<float>& d, std::vector<float>& x, std::vector<float>& cPrime,
                   std::vector<float>& dPrime) const;
    // Resizes to n × n, all zero, keeping capacity.
    void Reset(int n);
};

}  // namespace Lexiweave
