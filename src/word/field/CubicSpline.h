#pragma once
// An interpolating cubic spline through knots with strictly increasing x,
// and its arc-length parametric form for smoothing a polyline. A NaN end
// slope gives a natural end. Errors are thrown as exceptions:
// std::invalid_argument for unsorted evaluation points and too-small
// vectors, std::runtime_error for infinite slopes and evaluation before Fit.

#include <vector>

#include "word/field/TriDiagonalMatrixF.h"

namespace Lexiweave {

class CubicSpline {
public:
    CubicSpline() = default;
    CubicSpline(const std::vector<float>& x, const std::vector<float>& y, float startSlope, float endSlope,
                bool debug = false);

    void Fit(const std::vector<float>& x, const std::vector<float>& y, float startSlope, float endSlope,
             bool debug = false);
    std::vector<float> Eval(const std::vector<float>& x, bool debug = false);
    // Eval into a caller-owned buffer (no allocation once it has grown).
    void EvalInto(const std::vector<float>& x, std::vector<float>& y, bool debug = false);
    std::vector<float> EvalSlope(const std::vector<float>& x, bool debug = false);
    std::vector<float> FitAndEval(const std::vector<float>& x, const std::vector<float>& y,
                                  const std::vector<float>& xs, float startSlope, float endSlope, bool debug = false);
    static std::vector<float> Compute(const std::vector<float>& x, const std::vector<float>& y,
                                      const std::vector<float>& xs, float startSlope, float endSlope,
                                      bool debug = false);
    // Samples `nOutputPoints` points, evenly spaced by arc length, on the
    // spline through the points (x[i], y[i]).
    static void FitParametric(const std::vector<float>& x, const std::vector<float>& y, int nOutputPoints,
                              std::vector<float>& xs, std::vector<float>& ys, float firstDx, float firstDy,
                              float lastDx, float lastDy);

private:
    void CheckAlreadyFitted() const;
    int GetNextXIndex(float x);
    float EvalSpline(float x, int j, bool debug) const;
    static void NormalizeVector(float& dx, float& dy);

    std::vector<float> a_, b_, xOrig_, yOrig_;
    // Reused between fits, so smoothing a line every frame allocates nothing.
    TriDiagonalMatrixF m_;
    std::vector<float> r_, k_, cPrime_, dPrime_;
    bool fitted_ = false;
    int lastIndex_ = 0;
};

}  // namespace Lexiweave
