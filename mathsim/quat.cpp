#include "mathsim/quat.h"

#include "mathsim/mat3.h"

void quat::ToMatrix(mat3& out) const
{
    const float n = sq_norm();
    if (!(n > 0.0f) || !std::isfinite(n)) {
        out.setIdentity();
        return;
    }
    const float s = 2.0f / n;
    const float xx = s * x * x, yy = s * y * y, zz = s * z * z;
    const float xy = s * x * y, xz = s * x * z, yz = s * y * z;
    const float wx = s * w * x, wy = s * w * y, wz = s * w * z;
    out(0, 0) = 1.0f - (yy + zz);
    out(1, 0) = xy + wz;
    out(2, 0) = xz - wy;
    out(0, 1) = xy - wz;
    out(1, 1) = 1.0f - (xx + zz);
    out(2, 1) = yz + wx;
    out(0, 2) = xz + wy;
    out(1, 2) = yz - wx;
    out(2, 2) = 1.0f - (xx + yy);
}
