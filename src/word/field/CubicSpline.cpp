/*
 * Fits a smooth curve by solving for one slope per knot, then evaluates it from two coefficients
 * per segment. Fit fills m_ and r_, solves them into k_ and turns the slopes into a_ and b_; the
 * evaluators read those and the copied knots. They step forwards through lastIndex_, so one object
 * must not be evaluated on two threads at once. FitParametric runs an x and a y spline over a
 * shared distance.
 */
#include "word/field/CubicSpline.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <stdexcept>

#include "word/field/TriDiagonalMatrixF.h"

namespace Lexiweave {

CubicSpline::CubicSpline(const std::vector<float>& x, const std::vector<float>& y, float startSlope, float endSlope,
                         bool debug) {
    Fit(x, y, startSlope, endSlope, debug);
}

// Needs at least two knots and a y for each x, as both ends read a neighbour. The knots (0,0),
// (1,1), (2,0) with NaN slopes give 2k0 + k1 = 3, k0 + 4k1 + k2 = 0 and k1 + 2k2 = -3, so the
// slopes are 1.5, 0 and -1.5.
void CubicSpline::Fit(const std::vector<float>& x, const std::vector<float>& y, float startSlope, float endSlope,
                      bool /*debug*/) {
    // Checked before anything is stored, so a refused call leaves an earlier fit usable.
    if (std::isinf(startSlope) || std::isinf(endSlope))
        throw std::runtime_error("startSlope and endSlope cannot be infinity.");
    xOrig_ = x;
    yOrig_ = y;
    int n = int(x.size());
    TriDiagonalMatrixF& m = m_;
    m.Reset(n);
    std::vector<float>& r = r_;
    r.assign(size_t(n), 0.f);
    if (std::isnan(startSlope)) {
        float dx = x[1] - x[0];
        m.C[0] = 1.0f / dx;
        m.B[0] = 2.0f * m.C[0];
        r[0] = 3 * (y[1] - y[0]) / (dx * dx);
    } else {
        m.B[0] = 1;
        r[0] = startSlope;
    }
    for (int i = 1; i < n - 1; ++i) {
        float dx1 = x[size_t(i)] - x[size_t(i - 1)];
        float dx2 = x[size_t(i + 1)] - x[size_t(i)];
        m.A[size_t(i)] = 1.0f / dx1;
        m.C[size_t(i)] = 1.0f / dx2;
        // Row i makes the second derivatives of the two segments meeting at knot i equal, which
        // keeps the bend continuous.
        m.B[size_t(i)] = 2.0f * (m.A[size_t(i)] + m.C[size_t(i)]);
        float dy1 = y[size_t(i)] - y[size_t(i - 1)];
        float dy2 = y[size_t(i + 1)] - y[size_t(i)];
        r[size_t(i)] = 3 * (dy1 / (dx1 * dx1) + dy2 / (dx2 * dx2));
    }
    if (std::isnan(endSlope)) {
        float dx = x[size_t(n - 1)] - x[size_t(n - 2)];
        float dy = y[size_t(n - 1)] - y[size_t(n - 2)];
        m.A[size_t(n - 1)] = 1.0f / dx;
        m.B[size_t(n - 1)] = 2.0f * m.A[size_t(n - 1)];
        r[size_t(n - 1)] = 3 * (dy / (dx * dx));
    } else {
        m.B[size_t(n - 1)] = 1;
        r[size_t(n - 1)] = endSlope;
    }
    std::vector<float>& k = k_;
    m.SolveInto(r, k, cPrime_, dPrime_);
    a_.assign(size_t(n - 1), 0.f);
    b_.assign(size_t(n - 1), 0.f);
    for (int i = 1; i < n; ++i) {
        float dx = x[size_t(i)] - x[size_t(i - 1)];
        float dy = y[size_t(i)] - y[size_t(i - 1)];
        // How far the end slopes depart from the straight line: slopes 1.5 and 0 over dx = 1, dy =
        // 1 give a = 0.5 and b = 1.
        a_[size_t(i - 1)] = k[size_t(i - 1)] * dx - dy;
        b_[size_t(i - 1)] = -k[size_t(i)] * dx + dy;
    }
    fitted_ = true;
}

void CubicSpline::CheckAlreadyFitted() const {
    if (!fitted_) throw std::runtime_error("Fit must be called before you can evaluate.");
}

int CubicSpline::GetNextXIndex(float x) {
    // The index only moves forwards, so a point left of the current segment is refused, as is one
    // before the first knot. With knots 0, 1, 3, a point at 2 gives index 1, and one past 3 stays
    // on the last segment's cubic.
    if (x < xOrig_[size_t(lastIndex_)]) throw std::invalid_argument("The X values to evaluate must be sorted.");
    while (lastIndex_ < int(xOrig_.size()) - 2 && x > xOrig_[size_t(lastIndex_ + 1)]) ++lastIndex_;
    return lastIndex_;
}

float CubicSpline::EvalSpline(float x, int j, bool debug) const {
    float dx = xOrig_[size_t(j + 1)] - xOrig_[size_t(j)];
    float t = (x - xOrig_[size_t(j)]) / dx;
    // A straight line plus a correction that vanishes at t = 0 and t = 1, so the knots are met.
    // From y = 0 to 1 with a = 0.5, b = 1, t = 0.5 gives 0.5 + 0.25 * 0.75 = 0.6875.
    float y = (1 - t) * yOrig_[size_t(j)] + t * yOrig_[size_t(j + 1)] +
              t * (1 - t) * (a_[size_t(j)] * (1 - t) + b_[size_t(j)] * t);
    if (debug) std::printf("xs = %g, j = %d, t = %g\n", double(x), j, double(t));
    return y;
}

std::vector<float> CubicSpline::Eval(const std::vector<float>& x, bool debug) {
    std::vector<float> y;
    EvalInto(x, y, debug);
    return y;
}

void CubicSpline::EvalInto(const std::vector<float>& x, std::vector<float>& y, bool debug) {
    CheckAlreadyFitted();
    y.resize(x.size());
    // Without this restart, a second call beginning at a smaller x could throw.
    lastIndex_ = 0;
    for (size_t i = 0; i < x.size(); ++i) y[i] = EvalSpline(x[i], GetNextXIndex(x[i]), debug);
}

std::vector<float> CubicSpline::EvalSlope(const std::vector<float>& x, bool debug) {
    CheckAlreadyFitted();
    std::vector<float> qPrime(x.size());
    lastIndex_ = 0;
    for (size_t i = 0; i < x.size(); ++i) {
        int j = GetNextXIndex(x[i]);
        float dx = xOrig_[size_t(j + 1)] - xOrig_[size_t(j)];
        float dy = yOrig_[size_t(j + 1)] - yOrig_[size_t(j)];
        float t = (x[i] - xOrig_[size_t(j)]) / dx;
        // The derivative of EvalSpline's formula; dividing by dx turns a slope per t into a slope
        // per x.
        qPrime[i] = dy / dx + (1 - 2 * t) * (a_[size_t(j)] * (1 - t) + b_[size_t(j)] * t) / dx +
                    t * (1 - t) * (b_[size_t(j)] - a_[size_t(j)]) / dx;
        if (debug) std::printf("[%zu]: xs = %g, j = %d, t = %g\n", i, double(x[i]), j, double(t));
    }
    return qPrime;
}

std::vector<float> CubicSpline::FitAndEval(const std::vector<float>& x, const std::vector<float>& y,
                                           const std::vector<float>& xs, float startSlope, float endSlope,
                                           bool debug) {
    Fit(x, y, startSlope, endSlope, debug);
    return Eval(xs, debug);
}

std::vector<float> CubicSpline::Compute(const std::vector<float>& x, const std::vector<float>& y,
                                        const std::vector<float>& xs, float startSlope, float endSlope, bool debug) {
    CubicSpline spline;
    return spline.FitAndEval(x, y, xs, startSlope, endSlope, debug);
}

void CubicSpline::NormalizeVector(float& dx, float& dy) {
    // One NaN makes both NaN, so the x and y splines both get a natural end; a zero vector throws.
    if (std::isnan(dx) || std::isnan(dy)) {
        dx = dy = std::numeric_limits<float>::quiet_NaN();
        return;
    }
    float d = std::sqrt(dx * dx + dy * dy);
    if (!(d > std::numeric_limits<float>::denorm_min()))
        throw std::invalid_argument("The input vector is too small to be normalized.");
    dx /= d;
    dy /= d;
}

void CubicSpline::FitParametric(const std::vector<float>& x, const std::vector<float>& y, int nOutputPoints,
                                std::vector<float>& xs, std::vector<float>& ys, float firstDx, float firstDy,
                                float lastDx, float lastDy) {
    size_t n = x.size();
    // Scratch kept between calls: the letter wheel smooths its line on every pointer move.
    thread_local std::vector<float> dists, times;
    thread_local CubicSpline xSpline, ySpline;
    dists.resize(n);
    // Knots sit at the running straight-line length, so neighbouring points must differ or Fit
    // divides by a zero gap. The points (0,0), (3,4), (3,10) give 0, 5, 11, and 12 outputs then
    // lie 1 apart.
    dists[0] = 0;
    float totalDist = 0;
    for (size_t i = 1; i < n; ++i) {
        float dx = x[i] - x[i - 1];
        float dy = y[i] - y[i - 1];
        totalDist += std::sqrt(dx * dx + dy * dy);
        dists[i] = totalDist;
    }
    float dt = totalDist / float(nOutputPoints - 1);
    times.resize(size_t(nOutputPoints));
    times[0] = 0;
    for (size_t i = 1; i < times.size(); ++i) times[i] = times[i - 1] + dt;
    NormalizeVector(firstDx, firstDy);
    NormalizeVector(lastDx, lastDy);
    xSpline.Fit(dists, x, firstDx / dt, lastDx / dt);
    xSpline.EvalInto(times, xs);
    ySpline.Fit(dists, y, firstDy / dt, lastDy / dt);
    ySpline.EvalInto(times, ys);
}

}  // namespace Lexiweave
