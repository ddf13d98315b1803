#pragma once

#include <algorithm>
#include <cmath>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <numbers>

namespace ilyra {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

inline constexpr Vec2 kCanvasSize{720, 1280};

inline float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }
inline float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
inline float Length(Vec2 v) { return std::hypot(v.x, v.y); }

// Not clamped, so that an overshooting easing carries through.
template <class T>
T Lerp(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}

struct Rect {
  Vec2 min{0, 0};
  Vec2 max{0, 0};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0f, center + size / 2.0f}; }

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) / 2.0f; }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  // The point at the given fractions of the width and height.
  Vec2 At(Vec2 fraction) const { return min + size() * fraction; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  Rect Intersect(const Rect& other) const {
    return {{std::max(min.x, other.min.x), std::max(min.y, other.min.y)},
            {std::min(max.x, other.max.x), std::min(max.y, other.max.y)}};
  }
  bool operator==(const Rect&) const = default;
};

inline constexpr Rect kCanvasRect{{-360, -640}, {360, 640}};

struct Insets {
  float left = 0, top = 0, right = 0, bottom = 0;

  Vec2 total() const { return {left + right, top + bottom}; }
  bool operator==(const Insets&) const = default;
};

// A plane transform: the images of the two axes and of the origin.
struct Affine {
  Vec2 x{1, 0};
  Vec2 y{0, 1};
  Vec2 origin{0, 0};

  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(Radians(degrees)), sin = std::sin(Radians(degrees));
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
  }

  Vec2 Direction(Vec2 v) const { return {x.x * v.x + y.x * v.y, x.y * v.x + y.y * v.y}; }
  Vec2 Point(Vec2 p) const { return {x.x * p.x + y.x * p.y + origin.x, x.y * p.x + y.y * p.y + origin.y}; }
  Affine operator*(const Affine& inner) const { return {Direction(inner.x), Direction(inner.y), Point(inner.origin)}; }

  // A transform that flattens the plane has no inverse; it yields one that sends everything to the origin.
  Affine Inverse() const {
    const float determinant = x.x * y.y - y.x * x.y;
    if (determinant == 0) return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }

  // The upright box around the transformed rectangle.
  Rect Bounds(const Rect& rect) const {
    const Vec2 size = rect.size();
    return Rect::Around(Point(rect.center()), {std::abs(x.x * size.x) + std::abs(y.x * size.y),
                                               std::abs(x.y * size.x) + std::abs(y.y * size.y)});
  }
};

}  // namespace ilyra
