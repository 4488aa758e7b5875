#pragma once

#include "engine/math/Quaternion.h"

namespace engine {

/// A column-major 4x4 matrix, as GL takes it: m[column][row].
struct Matrix4x4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Matrix4x4 Identity() { return {}; }
    static Matrix4x4 TRS(Vector3 position, Quaternion rotation, Vector3 scale);
    static Matrix4x4 Translate(Vector3 offset);
    static Matrix4x4 Scale(Vector3 scale);
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    Matrix4x4 Inverse() const;
    Vector3 MultiplyPoint(Vector3 point) const;    // with the projective divide
    Vector3 MultiplyPoint3x4(Vector3 point) const; // affine only
    Vector3 MultiplyVector(Vector3 direction) const;
    Vector3 Position() const { return {m[3][0], m[3][1], m[3][2]}; }
    // Scale along each axis; negative when the basis is mirrored in x.
    Vector3 LossyScale() const;

    friend bool operator==(const Matrix4x4& a, const Matrix4x4& b);
};

Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b);
Vector4 operator*(const Matrix4x4& a, Vector4 v);

} // namespace engine
