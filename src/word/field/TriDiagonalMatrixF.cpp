/*
 * Get and Set map a cell to one of the three arrays by row minus column, with every array indexed
 * by row. SolveInto sweeps down the rows to eliminate the sub-diagonal, then walks back up to find
 * the unknowns; Solve wraps it with temporary buffers.
 */
#include "word/field/TriDiagonalMatrixF.h"

#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace Lexiweave {

float TriDiagonalMatrixF::Get(int row, int col) const {
    // Cell (2, 1) gives 1 and reads A[2]; cell (1, 2) gives -1 and reads C[1]. Cells off the three
    // diagonals read as 0, though Set refuses them.
    int di = row - col;
    if (di == 0) return B[size_t(row)];
    if (di == -1) return C[size_t(row)];
    if (di == 1) return A[size_t(row)];
    return 0;
}

void TriDiagonalMatrixF::Set(int row, int col, float value) {
    int di = row - col;
    if (di == 0)
        B[size_t(row)] = value;
    else if (di == -1)
        C[size_t(row)] = value;
    else if (di == 1)
        A[size_t(row)] = value;
    else
        throw std::invalid_argument("Only the main, super, and sub diagonals can be set.");
}

std::string TriDiagonalMatrixF::ToDisplayString(const std::string& fmt, const std::string& prefix) const {
    if (N() <= 0) return prefix + "0x0 Matrix";
    std::ostringstream out;
    for (int r = 0; r < N(); ++r) {
        out << prefix;
        for (int c = 0; c < N(); ++c) {
            if (c > 0) out << ", ";
            if (fmt.empty()) {
                out << Get(r, c);
            } else {
                char buf[64];
                // Text past 63 characters is cut to fit the buffer.
                std::snprintf(buf, sizeof buf, fmt.c_str(), double(Get(r, c)));
                out << buf;
            }
        }
        out << "\n";
    }
    return out.str();
}

void TriDiagonalMatrixF::Reset(int n) {
    A.assign(size_t(n), 0.f);
    B.assign(size_t(n), 0.f);
    C.assign(size_t(n), 0.f);
}

std::vector<float> TriDiagonalMatrixF::Solve(const std::vector<float>& d) const {
    std::vector<float> x, cPrime, dPrime;
    SolveInto(d, x, cPrime, dPrime);
    return x;
}

void TriDiagonalMatrixF::SolveInto(const std::vector<float>& d, std::vector<float>& x, std::vector<float>& cPrime,
                                   std::vector<float>& dPrime) const {
    int n = N();
    if (int(d.size()) != n) throw std::invalid_argument("The input d is not the same size as this matrix.");
    cPrime.resize(size_t(n));
    dPrime.resize(size_t(n));
    x.resize(size_t(n));
    if (n == 0) return;
    // Needs a non-zero B[0], and every later divisor must be non-zero too, since rows are never
    // swapped. With B = {2, 2}, A[1] = 1, C[0] = 1 and d = {3, 3}: cPrime[0] = 0.5, dPrime = {1.5,
    // 1}, so x[1] = 1 and x[0] = 1.5 - 0.5 * 1 = 1.
    cPrime[0] = C[0] / B[0];
    for (int i = 1; i < n; ++i) cPrime[size_t(i)] = C[size_t(i)] / (B[size_t(i)] - cPrime[size_t(i - 1)] * A[size_t(i)]);
    dPrime[0] = d[0] / B[0];
    for (int i = 1; i < n; ++i)
        dPrime[size_t(i)] =
            (d[size_t(i)] - dPrime[size_t(i - 1)] * A[size_t(i)]) / (B[size_t(i)] - cPrime[size_t(i - 1)] * A[size_t(i)]);
    // The last row has no unknown to its right, so it is solved first and each row above uses the
    // one below.
    x[size_t(n - 1)] = dPrime[size_t(n - 1)];
    for (int i = n - 2; i >= 0; --i) x[size_t(i)] = dPrime[size_t(i)] - cPrime[size_t(i)] * x[size_t(i + 1)];
}

}  // namespace Lexiweave
