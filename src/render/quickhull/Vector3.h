#pragma once
// A 3D point or direction of the convex hull computation, over float or double.

namespace quickhull {

template <typename T> class Vector3 {
  public:
    T x = 0;
    T y = 0;
    T z = 0;

    Vector3() = default;
    Vector3(T x_, T y_, T z_) : x(x_), y(y_), z(z_) {}

    T dotProduct(const Vector3& other) const { return x * other.x + y * other.y + z * other.z; }
    Vector3 crossProduct(const Vector3& other) const
    {
        return Vector3(y * other.z - z * other.y, z * other.x - x * other.z,
                       x * other.y - y * other.x);
    }
    T getLengthSquared() const { return x * x + y * y + z * z; }
    T getSquaredDistanceTo(const Vector3& other) const
    {
        const T dx = x - other.x;
        const T dy = y - other.y;
        const T dz = z - other.z;
        return dx * dx + dy * dy + dz * dz;
    }

    Vector3 operator+(const Vector3& other) const
    {
        return Vector3(x + other.x, y + other.y, z + other.z);
    }
    Vector3 operator-(const Vector3& other) const
    {
        return Vector3(x - other.x, y - other.y, z - other.z);
    }
    Vector3 operator*(T factor) const { return Vector3(x * factor, y * factor, z * factor); }
    // True when any component differs exactly.
    bool operator!=(const Vector3& other) const
    {
        return x != other.x || y != other.y || z != other.z;
    }
};

} // namespace quickhull
