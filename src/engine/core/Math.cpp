/*
 * Does the longer vector, colour and affine-matrix arithmetic, working only from the operands
 * given and reporting failure through a bool where a result may not exist.
 */
#include "engine/core/Math.h"

#include <cstdlib>
#include <cstring>

namespace Engine {

Vec2 Vec2::Normalized() const {
    float len = Length();
    // A vector this short has no usable direction, so it yields zero instead of a division that
    // could give infinities or NaN.
    if (len <= 1e-5f) return {0, 0};
    return {x / len, y / len};
}

Vec2 Vec2::Rotated(float degrees) const {
    float r = degrees * kDegToRad;
    float cs = std::cos(r);
    float sn = std::sin(r);
    return {x * cs - y * sn, x * sn + y * cs};
}

Color Color::Lerp(Color from, Color to, float t) {
    t = Clamp01(t);
    return {Engine::Lerp(from.r, to.r, t), Engine::Lerp(from.g, to.g, t), Engine::Lerp(from.b, to.b, t),
            Engine::Lerp(from.a, to.a, t)};
}

bool Color::FromHex(const char* text, Color& out) {
    if (!text) return false;
    if (*text == '#') ++text;
    size_t len = std::strlen(text);
    if (len != 6 && len != 8) return false;
    for (size_t i = 0; i < len; ++i) {
        char ch = text[i];
        bool hex = (ch >= '0' && ch <= '9') || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
        if (!hex) return false;
    }
    unsigned long v = std::strtoul(text, nullptr, 16);
    // Six digits carry no alpha, so an opaque one is appended: 3a7bd5 becomes 3a7bd5ff, and both
    // lengths then unpack alike.
    if (len == 6) v = (v << 8) | 0xffu;
    out = {float((v >> 24) & 0xff) / 255.f, float((v >> 16) & 0xff) / 255.f, float((v >> 8) & 0xff) / 255.f,
           float(v & 0xff) / 255.f};
    return true;
}

Matrix2D Matrix2D::TRS(Vec2 t, float rotationDegrees, Vec2 s) {
    Matrix2D m;
    float cs = 1, sn = 0;
    if (rotationDegrees != 0) {
        float r = rotationDegrees * kDegToRad;
        cs = std::cos(r);
        sn = std::sin(r);
    }
    m.a = cs * s.x;
    m.b = sn * s.x;
    m.c = -sn * s.y;
    m.d = cs * s.y;
    m.tx = t.x;
    m.ty = t.y;
    return m;
}

Matrix2D Matrix2D::operator*(const Matrix2D& o) const {
    Matrix2D m;
    m.a = a * o.a + c * o.b;
    m.b = b * o.a + d * o.b;
    m.c = a * o.c + c * o.d;
    m.d = b * o.c + d * o.d;
    m.tx = a * o.tx + c * o.ty + tx;
    m.ty = b * o.tx + d * o.ty + ty;
    return m;
}

// On false, out is left untouched. It must not be this same matrix, because a to d are still read
// after out's fields are written.
bool Matrix2D::Invert(Matrix2D& out) const {
    float det = a * d - b * c;
    if (std::fabs(det) < 1e-12f) return false;
    float inv = 1.0f / det;
    out.a = d * inv;
    out.b = -b * inv;
    out.c = -c * inv;
    out.d = a * inv;
    // The inverse must also undo the translation: with scale 2 and tx 10, out.a is 0.5 and out.tx
    // is -5, so 10 maps back to 0.
    out.tx = -(out.a * tx + out.c * ty);
    out.ty = -(out.b * tx + out.d * ty);
    return true;
}

}  // namespace Engine
