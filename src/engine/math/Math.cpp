/*
 * Does the heavier arithmetic behind the vector, quaternion, matrix and colour types. Quaternions
 * and matrices cross into glm through the ToGlm and FromGlm pairs where glm supplies the
 * algorithm; the rest is written out here. Matrices are indexed column first throughout, and a
 * rotation or matrix acts on the vector to its right. Euler and EulerAngles are inverses and must
 * change together. Only SmoothDamp carries something from one call to the next, in the caller's
 * velocity.
 */
#include <cmath>
#include <cstdio>

#include <fmt/format.h>
#include <glm/gtc/matrix_inverse.hpp>
#include <glm/gtc/quaternion.hpp>
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Rect.h"

namespace engine {

namespace {
// glm also indexes by column first, so the elements copy across without a transpose.
glm::mat4 ToGlm(const Matrix4x4& m) {
    glm::mat4 out;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            out[c][r] = m.m[c][r];
    return out;
}
Matrix4x4 FromGlm(const glm::mat4& m) {
    Matrix4x4 out;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            out.m[c][r] = m[c][r];
    return out;
}
glm::quat ToGlm(Quaternion q) {
    // The glm constructor takes w first, whereas Quaternion keeps it last.
    return glm::quat(q.w, q.x, q.y, q.z);
}
Quaternion FromGlm(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}
// Wraps an angle into [0, 360). fmod keeps the sign of its input, so -90 stays -90 and then
// becomes 270. A tiny negative such as -0.000001 rounds to exactly 360 when 360 is added, which
// the last line turns into 0.
float NormalizeAngle(float degrees) {
    float value = std::fmod(degrees, 360.0f);
    if (value < 0.0f) value += 360.0f;
    return value >= 360.0f ? 0.0f : value;
}
} // namespace

// Moves current towards target like a critically damped spring, without overshoot. The caller must
// keep velocity between calls and pass the same variable again, because each step starts from the
// speed the last one left.
float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::fmax(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTarget = target;
    float maxChange = maxSpeed * smoothTime;
    // Limits speed by pulling the goal closer. From 0 to 10 with smoothTime 1 and maxSpeed 5,
    // change is cut from -10 to -5, so this step aims at 5 instead of 10.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Both sides agree when the step has passed the real target: going from 9 to 10 with an output
    // of 10.2, both are true and the result snaps to 10.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        velocity = (output - originalTarget) / deltaTime;
    }
    return output;
}

// Vectors no longer than 1e-5 give zero, since their direction would be mostly rounding noise.
Vector2 Vector2::Normalized() const {
    float length = Magnitude();
    return length > 1e-5f ? *this / length : Zero();
}
Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}
// Steps at most maxDistance along the straight line and lands exactly on target when it is within
// reach. From (0, 0) towards (3, 4) with a step of 1 the result is (0.6, 0.8).
Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    Vector2 delta = target - current;
    float distance = delta.Magnitude();
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + delta / distance * maxDistance;
}
std::string Vector2::ToString() const {
    return fmt::format("({:.2f}, {:.2f})", x, y);
}

Vector3 Vector3::Normalized() const {
    float length = Magnitude();
    return length > 1e-5f ? *this / length : Zero();
}
float Vector3::Distance(Vector3 a, Vector3 b) {
    return (a - b).Magnitude();
}
Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}
Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    Vector3 delta = target - current;
    float distance = delta.Magnitude();
    // The zero test matters when maxDistance is negative: the first test then fails even for equal
    // points, and the division below would be by zero.
    if (distance <= maxDistance || distance == 0.0f) return target;
    return current + delta / distance * maxDistance;
}
std::string Vector3::ToString() const {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", x, y, z);
}

Quaternion Quaternion::Euler(Vector3 degrees) {
    // Applied about z first, then x, then y.
    Quaternion qx = AngleAxis(degrees.x, Vector3::Right());
    Quaternion qy = AngleAxis(degrees.y, Vector3::Up());
    Quaternion qz = AngleAxis(degrees.z, Vector3::Forward());
    // The right-hand factor acts first, so this order is what EulerAngles relies on to undo it.
    return qy * qx * qz;
}
// The axis may have any length above the limit in Normalized. A quaternion stores half the angle:
// 90 degrees about Forward gives z and w of about 0.707 each.
Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.Normalized();
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}
// glm::rotation expects unit vectors, hence the normalizing; neither input may be zero.
Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    return FromGlm(
        glm::rotation(glm::normalize(glm::vec3(from.x, from.y, from.z)), glm::normalize(glm::vec3(to.x, to.y, to.z))));
}
// Turns +z, the Forward of Vector3, onto the given direction, which is why the left-handed variant
// is used. forward must not be zero.
Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    return FromGlm(
        glm::quatLookAtLH(glm::normalize(glm::vec3(forward.x, forward.y, forward.z)), glm::vec3(up.x, up.y, up.z)));
}
Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return FromGlm(glm::slerp(ToGlm(a), ToGlm(b), Mathf::Clamp01(t)));
}
// Blends the components and normalizes again, which is cheaper than Slerp but does not turn at an
// even speed.
Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    // q and -q are the same rotation. Flipping b when the dot product is negative makes the blend
    // take the shorter way round.
    float sign = Dot(a, b) < 0.0f ? -1.0f : 1.0f;
    Quaternion q{a.x + (b.x * sign - a.x) * t, a.y + (b.y * sign - a.y) * t, a.z + (b.z * sign - a.z) * t,
                 a.w + (b.w * sign - a.w) * t};
    return q.Normalized();
}
// The dot product is the cosine of half the angle, hence the doubling: 0.7071 gives 45, so 90
// degrees. The absolute value treats q and -q alike, and the cap at 1 keeps rounding from pushing
// acos out of its domain.
float Quaternion::Angle(Quaternion a, Quaternion b) {
    float dot = std::fmin(std::fabs(Dot(a, b)), 1.0f);
    return dot > 1.0f - 1e-6f ? 0.0f : std::acos(dot) * 2.0f * Mathf::Rad2Deg;
}
Quaternion Quaternion::Normalized() const {
    float length = std::sqrt(x * x + y * y + z * z + w * w);
    // Epsilon is the smallest positive float, so only a length of exactly zero falls back to
    // Identity.
    return length < Mathf::Epsilon ? Identity() : Quaternion{x / length, y / length, z / length, w / length};
}
Vector3 Quaternion::EulerAngles() const {
    // Inverse of Euler(): rotation = Ry * Rx * Rz.
    float sinX = 2.0f * (w * x - y * z);
    Vector3 angles;
    // Near x = 90 or -90 degrees, y and z turn about the same axis and cannot be told apart. From
    // about 89.74 degrees on, the whole turn goes to y and z is set to 0; the angles may differ
    // from those given to Euler, but the rotation is nearly the same.
    if (std::fabs(sinX) >= 0.99999f) {
        angles.x = std::copysign(90.0f, sinX);
        angles.y = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * Mathf::Rad2Deg;
        angles.z = 0.0f;
    } else {
        angles.x = std::asin(sinX) * Mathf::Rad2Deg;
        angles.y = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * Mathf::Rad2Deg;
        angles.z = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * Mathf::Rad2Deg;
    }
    return {NormalizeAngle(angles.x), NormalizeAngle(angles.y), NormalizeAngle(angles.z)};
}
// Rotates v without building a matrix, as v + 2w(u x v) + 2u x (u x v); q must have unit length.
// For 90 degrees about z and v = (1, 0, 0), t is (0, 1.414, 0), and the sum is (1, 0, 0) + (0, 1,
// 0) + (-1, 0, 0) = (0, 1, 0).
Vector3 operator*(Quaternion q, Vector3 v) {
    Vector3 u{q.x, q.y, q.z};
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
}

// Scales first, then rotates, then moves. Each of the first three columns is where a scaled unit
// axis ends up, and the bottom row keeps its default of 0, 0, 0, 1.
Matrix4x4 Matrix4x4::TRS(Vector3 position, Quaternion rotation, Vector3 scale) {
    Vector3 xAxis = rotation * Vector3(scale.x, 0, 0);
    Vector3 yAxis = rotation * Vector3(0, scale.y, 0);
    Vector3 zAxis = rotation * Vector3(0, 0, scale.z);
    Matrix4x4 out;
    out.m[0][0] = xAxis.x, out.m[0][1] = xAxis.y, out.m[0][2] = xAxis.z;
    out.m[1][0] = yAxis.x, out.m[1][1] = yAxis.y, out.m[1][2] = yAxis.z;
    out.m[2][0] = zAxis.x, out.m[2][1] = zAxis.y, out.m[2][2] = zAxis.z;
    out.m[3][0] = position.x, out.m[3][1] = position.y, out.m[3][2] = position.z;
    return out;
}
Matrix4x4 Matrix4x4::Translate(Vector3 offset) {
    return TRS(offset, Quaternion::Identity(), Vector3::One());
}
Matrix4x4 Matrix4x4::Scale(Vector3 scale) {
    return TRS(Vector3::Zero(), Quaternion::Identity(), scale);
}
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    return FromGlm(glm::ortho(left, right, bottom, top, zNear, zFar));
}
// The matrix must be invertible; a zero scale on one axis already rules that out.
Matrix4x4 Matrix4x4::Inverse() const {
    return FromGlm(glm::inverse(ToGlm(*this)));
}
Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector4 r = *this * Vector4(p, 1.0f);
    // A w of zero has no finite point, so the division is skipped by using 1.
    float w = r.w != 0.0f ? r.w : 1.0f;
    return {r.x / w, r.y / w, r.z / w};
}
// Ignores the bottom row, so it matches MultiplyPoint only while that row is 0, 0, 0, 1, as TRS
// leaves it.
Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}
// Leaves out the translation column: directions turn and scale but do not move.
Vector3 Matrix4x4::MultiplyVector(Vector3 p) const {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z, m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z,
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z};
}
Vector3 Matrix4x4::LossyScale() const {
    Vector3 x{m[0][0], m[0][1], m[0][2]}, y{m[1][0], m[1][1], m[1][2]}, z{m[2][0], m[2][1], m[2][2]};
    // A negative determinant means the basis is mirrored, but not along which axis, so x takes the
    // sign: a scale of (1, -2, 1) is reported as (-1, 2, 1).
    float sign = Vector3::Dot(Vector3::Cross(x, y), z) < 0.0f ? -1.0f : 1.0f;
    return {x.Magnitude() * sign, y.Magnitude(), z.Magnitude()};
}
bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (a.m[c][r] != b.m[c][r]) return false;
    return true;
}
// Column c of the result is a applied to column c of b, so the product applies b first and then a.
Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
    Matrix4x4 out;
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k)
                sum += a.m[k][r] * b.m[c][k];
            out.m[c][r] = sum;
        }
    return out;
}
Vector4 operator*(const Matrix4x4& a, Vector4 v) {
    float in[4] = {v.x, v.y, v.z, v.w};
    float out[4];
    for (int r = 0; r < 4; ++r)
        out[r] = a.m[0][r] * in[0] + a.m[1][r] * in[1] + a.m[2][r] * in[2] + a.m[3][r] * in[3];
    return {out[0], out[1], out[2], out[3]};
}

// The '#' is optional and both letter cases are accepted. A wrong length or a non-hex character
// gives nullopt. "#FF8000" yields bytes 255, 128, 0 and the default alpha 255.
std::optional<Color> Color::FromHex(std::string_view hex) {
    if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    uint8_t channels[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        unsigned value = 0;
        for (int k = 0; k < 2; ++k) {
            char c = hex[i * 2 + k];
            int digit = c >= '0' && c <= '9'
                            ? c - '0'
                            : (c >= 'a' && c <= 'f' ? c - 'a' + 10 : (c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1));
            if (digit < 0) return std::nullopt;
            // The first digit is the high one: "80" gives 8 * 16 + 0 = 128.
            value = value * 16 + static_cast<unsigned>(digit);
        }
        channels[i] = static_cast<uint8_t>(value);
    }
    return Color32{channels[0], channels[1], channels[2], channels[3]}.ToColor();
}
Color Color::Lerp(Color a, Color b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// Writes all eight digits, alpha included, which FromHex reads back.
std::string Color::ToHex() const {
    Color32 c = Color32::From(*this);
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", c.r, c.g, c.b, c.a);
}
Color32 Color32::From(Color color) {
    // Clamping comes first so that the rounded value fits a byte; 1.5 becomes 255 and 0.5 becomes
    // 127.5, which rounds to 128.
    auto channel = [](float v) { return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(v) * 255.0f)); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

} // namespace engine
