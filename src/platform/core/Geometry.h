/*
 * Provides value types for plane geometry in doubles. Rectangles are stored as a corner and a
 * size, and operations that combine them work on the two extreme corners and convert back.
 * Matrices transform points and rectangles, and can be chained and inverted.
 */
#pragma once

#include <algorithm>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;

    friend bool operator==(Point, Point) = default;
    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator*(Point p, double factor) { return {p.x * factor, p.y * factor}; }
};

struct Size {
    double width = 0;
    double height = 0;

    friend bool operator==(Size, Size) = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    friend bool operator==(const Rect&, const Rect&) = default;

    // If `max` lies before `min`, the size is negative, which `empty` reports as empty.
    static Rect between(Point min, Point max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    Point center() const { return {x + width / 2, y + height / 2}; }
    bool empty() const { return width <= 0 || height <= 0; }
    // The right and bottom edges are outside: a rectangle from 0 to 10 contains 0 but not 10, so
    // neighbours do not both claim their common edge.
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

    // Empty rectangles count too: a default one united with {5, 5, 1, 1} gives {0, 0, 6, 6}.
    Rect united(const Rect& other) const {
        return between({std::min(x, other.x), std::min(y, other.y)},
                       {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
    }

    /// Empty when the two do not meet.
    Rect intersected(const Rect& other) const {
        const Point min{std::max(x, other.x), std::max(y, other.y)};
        // The outer maximum keeps sizes from going negative: for spans 0 to 10 and 20 to 30,
        // `min.x` is 20 and the right edge is raised from 10 to 20, giving width 0.
        return between(min, {std::max(min.x, std::min(right(), other.right())),
                             std::max(min.y, std::min(bottom(), other.bottom()))});
    }
};

/// An affine transformation: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The smallest upright rectangle around the transformed one.
    Rect apply(const Rect& rect) const {
        const Point origin = apply(Point{rect.x, rect.y});
        // The corners are the origin plus either, both or neither of these two edge vectors, so
        // the extremes come from adding their negative or positive parts. A quarter turn (a 0, b
        // 1, c -1, d 0) takes {0, 0, 2, 1} to {-1, 0, 1, 2}.
        const Point across{a * rect.width, b * rect.width};
        const Point down{c * rect.height, d * rect.height};
        return Rect::between({origin.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
                              origin.y + std::min(across.y, 0.0) + std::min(down.y, 0.0)},
                             {origin.x + std::max(across.x, 0.0) + std::max(down.x, 0.0),
                              origin.y + std::max(across.y, 0.0) + std::max(down.y, 0.0)});
    }

    /// Applies `inner` first, then `outer`.
    friend Matrix operator*(const Matrix& outer, const Matrix& inner) {
        const Point origin = outer.apply(Point{inner.tx, inner.ty});
        return {outer.a * inner.a + outer.c * inner.b,
                outer.b * inner.a + outer.d * inner.b,
                outer.a * inner.c + outer.c * inner.d,
                outer.b * inner.c + outer.d * inner.d,
                origin.x,
                origin.y};
    }

    bool invertible() const { return a * d != b * c; }

    /// A matrix that flattens everything has no inverse; it gives the identity.
    Matrix inverted() const {
        if (!invertible()) {
            return {};
        }
        const double det = a * d - b * c;
        // The translation is undone after scaling: with a and d of 2 and tx of 10, the new tx is
        // -20 / 4 = -5, so x = 10 maps back to 0.
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
};

} // namespace platform
