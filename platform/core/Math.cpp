/*
 * Does the arithmetic behind the engine's angles, rotations and affine transforms. AngleAxis,
 * Euler and LookRotation build rotations as quaternions, the product joins them with the right
 * operand acting first, and EulerAngles reads them back. Rotating a vector, EulerAngles, Angle and
 * Slerp rely on unit quaternions and don't normalise their input. Matrices keep column c, row r in
 * m[c * 4 + r].
 */
#include "platform/core/Math.h"

#include <algorithm>

namespace tr {

float WrapAngle360(float degrees) {
  float wrapped = std::fmod(degrees, 360.0f);
  if (wrapped < 0) wrapped += 360.0f;
  // fmod of a tiny negative can round to exactly 360 after the add.
  return wrapped >= 360.0f ? 0.0f : wrapped;
}

// The remainder lies between -360 and 360, so one correction is enough: from 350 to 10 the
// difference is -340, which becomes 20.
float DeltaAngle(float from, float to) {
  float delta = std::fmod(to - from, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  if (delta < -180.0f) delta += 360.0f;
  return delta;
}

Color Lerp(Color a, Color b, float t) {
  t = Clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
  Vec3 n = axis.Normalized();
  float half = degrees * kDegToRad * 0.5f;
  float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quat Quat::Euler(Vec3 d) {
  Quat yaw = AngleAxis(d.y, Vec3::Up());
  Quat pitch = AngleAxis(d.x, Vec3::Right());
  Quat roll = AngleAxis(d.z, Vec3::Forward());
  return yaw * pitch * roll;
}

Quat Quat::Normalized() const {
  float len = std::sqrt(x * x + y * y + z * z + w * w);
  if (len < 1e-12f) return Identity();
  return {x / len, y / len, z / len, w / len};
}

Quat operator*(Quat a, Quat b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
          a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
          a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w,
          a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// For a unit q this is q * v * inverse(q), expanded into two cross products.
Vec3 operator*(Quat q, Vec3 v) {
  Vec3 u{q.x, q.y, q.z};
  Vec3 t = Cross(u, v) * 2.0f;
  return v + t * q.w + Cross(u, t);
}

float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

float Angle(Quat a, Quat b) {
  // q and -q are the same rotation, hence the absolute value. The cap keeps rounding from pushing
  // acos out of its domain; rotations less than about 0.16 degrees apart read as 0.
  float d = std::min(std::fabs(Dot(a, b)), 1.0f);
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRadToDeg;
}

Vec3 Quat::EulerAngles() const {
  // Rows of the rotation matrix that the Z-X-Y order decomposes from.
  float m02 = 2 * (x * z + w * y);
  float m22 = 1 - 2 * (x * x + y * y);
  float m12 = 2 * (y * z - w * x);
  float m10 = 2 * (x * y + w * z);
  float m11 = 1 - 2 * (x * x + z * z);
  float m00 = 1 - 2 * (y * y + z * z);
  float m20 = 2 * (x * z - w * y);
  // atan2 rather than asin: asin loses most of its precision next to straight
  // up or down, where top-down cameras live.
  float cosPitch = std::sqrt(m02 * m02 + m22 * m22);
  float pitch = std::atan2(-m12, cosPitch);
  float yaw, roll;
  // Within about 0.06 degrees of straight up or down, yaw and roll turn about the same axis, so
  // roll is set to 0 and yaw carries the whole turn.
  if (cosPitch > 1e-3f) {
    yaw = std::atan2(m02, m22);
    roll = std::atan2(m10, m11);
  } else {
    yaw = std::atan2(-m20, m00);
    roll = 0;
  }
  return {WrapAngle360(pitch * kRadToDeg), WrapAngle360(yaw * kRadToDeg),
          WrapAngle360(roll * kRadToDeg)};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
  Vec3 f = forward.Normalized();
  if (f.SqrLength() < 1e-12f) return Identity();
  Vec3 r = Cross(up, f).Normalized();
  // An up parallel to forward leaves no right vector, so Z stands in: looking straight down with
  // the default up gives r = (1, 0, 0) and u = (0, 0, 1).
  if (r.SqrLength() < 1e-12f) r = Cross(Vec3::Forward(), f).Normalized();
  Vec3 u = Cross(f, r);
  // Columns r, u, f form the rotation matrix; convert it to a quaternion.
  float trace = r.x + u.y + f.z;
  Quat q;
  // Each branch solves first for a component of at least 0.5 in size, because s is four times that
  // component and divides the others. Facing (0, 0, -1) has w = 0 and a trace of -1; the y branch
  // gives s = 4 and y = 1.
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2;
    q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
  } else if (r.x > u.y && r.x > f.z) {
    float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2;
    q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
  } else if (u.y > f.z) {
    float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2;
    q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
  } else {
    float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2;
    q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
  }
  return q.Normalized();
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
  t = Clamp01(t);
  float d = Dot(a, b);
  // Negating b keeps its rotation but makes the blend take the short way round.
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // Below about 3.6 degrees apart sin(theta) gets too small to divide by, so a renormalised
  // straight blend takes over. It also catches a d rounded above 1, which acos can't take.
  if (d > 0.9995f) {
    Quat q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
           a.w + (b.w - a.w) * t};
    return q.Normalized();
  }
  float theta = std::acos(d);
  float sa = std::sin((1 - t) * theta) / std::sin(theta);
  float sb = std::sin(t * theta) / std::sin(theta);
  return {a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb};
}

Mat4 Mat4::TRS(Vec3 t, Quat r, Vec3 s) {
  Vec3 cx = r * Vec3{s.x, 0, 0};
  Vec3 cy = r * Vec3{0, s.y, 0};
  Vec3 cz = r * Vec3{0, 0, s.z};
  Mat4 out;
  float values[16] = {cx.x, cx.y, cx.z, 0, cy.x, cy.y, cy.z, 0, cz.x, cz.y, cz.z, 0, t.x, t.y, t.z, 1};
  std::copy(values, values + 16, out.m);
  return out;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 out;
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 4; ++r) {
      float sum = 0;
      for (int k = 0; k < 4; ++k) sum += m[k * 4 + r] * o.m[c * 4 + k];
      out.m[c * 4 + r] = sum;
    }
  }
  return out;
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
  return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
          m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
          m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
}

Vec3 Mat4::MultiplyVector(Vec3 v) const {
  return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
          m[2] * v.x + m[6] * v.y + m[10] * v.z};
}

Mat4 Mat4::InverseAffine() const {
  // Inverse of the upper 3x3 by cofactors, then the translation.
  const float* a = m;
  float c00 = a[5] * a[10] - a[9] * a[6], c01 = a[8] * a[6] - a[4] * a[10], c02 = a[4] * a[9] - a[8] * a[5];
  float det = a[0] * c00 + a[1] * c01 + a[2] * c02;
  // A scale of zero on an axis makes det zero; inv = 0 then sends every point to the origin
  // instead of producing infinities.
  float inv = std::fabs(det) > 1e-20f ? 1.0f / det : 0.0f;
  Mat4 out;
  out.m[0] = c00 * inv;
  out.m[4] = c01 * inv;
  out.m[8] = c02 * inv;
  out.m[1] = (a[9] * a[2] - a[1] * a[10]) * inv;
  out.m[5] = (a[0] * a[10] - a[8] * a[2]) * inv;
  out.m[9] = (a[8] * a[1] - a[0] * a[9]) * inv;
  out.m[2] = (a[1] * a[6] - a[5] * a[2]) * inv;
  out.m[6] = (a[4] * a[2] - a[0] * a[6]) * inv;
  out.m[10] = (a[0] * a[5] - a[4] * a[1]) * inv;
  out.m[3] = out.m[7] = out.m[11] = 0;
  // Undoing p = A * x + t gives x = inverse(A) * p - inverse(A) * t, so this needs the finished
  // 3x3 above.
  Vec3 t = out.MultiplyVector({a[12], a[13], a[14]});
  out.m[12] = -t.x;
  out.m[13] = -t.y;
  out.m[14] = -t.z;
  out.m[15] = 1;
  return out;
}

}  // namespace tr
