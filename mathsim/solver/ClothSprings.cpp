#include "mathsim/solver/ClothSprings.h"

#include "mathsim/solver/Block3.h"
#include "mathsim/solver/ClothPhysics.h"
#include "mathsim/solver/DeforTessalSpring.h"

#include <algorithm>

Block3 ClothSprings::SpringBlock(const vec3& d, float length, float restLength, float k)
{
    if (restLength <= 0.0f || length <= 1e-9f)
        return Block3::Identity(k);
    const vec3 u = d / length;
    Block3 h = Block3::Outer(u, u, k);
    const float geometric = std::max(0.0f, 1.0f - restLength / length);
    if (geometric > 0.0f) {
        Block3 g = Block3::Identity(k * geometric);
        g += Block3::Outer(u, u, -k * geometric);
        h += g;
    }
    return h;
}

vec3 ClothSprings::SpringForce(const vec3& d, float length, float restLength, float k)
{
    if (restLength <= 0.0f || length <= 1e-9f)
        return d * k;
    return d * (k * (length - restLength) / length);
}

void ClothSprings::ComputeSpring(DeforTessalSpring& spring, const vec3 x[2], const vec3 v[2],
                                 float h, float seamScale, Block3 block[4], vec3 force[2])
{
    const vec3 d = x[1] - x[0];
    const float length = d.norm();
    spring.m_fLength = length;
    const bool seam = spring.m_uiKind == DeforTessalSpring::SEAM ||
                      spring.m_uiKind == DeforTessalSpring::OFFSET_SEAM;
    float k =
        seam ? (spring.m_fStiffness > 0.0f ? spring.m_fStiffness : ClothPhysics::kSeamStiffness) *
                   seamScale
             : spring.m_fStiffness;
    vec3 pull = SpringForce(d, length, spring.m_fRestLength, k);
    Block3 hess = k > 0.0f ? SpringBlock(d, length, spring.m_fRestLength, k) : Block3();
    if (spring.m_bRubberBand && spring.m_fRubberBandK > 0.0f &&
        length > spring.m_fRubberBandLength) {
        pull += SpringForce(d, length, spring.m_fRubberBandLength, spring.m_fRubberBandK);
        hess += SpringBlock(d, length, spring.m_fRubberBandLength, spring.m_fRubberBandK);
    }
    const vec3 kv = hess * (v[0] - v[1]);
    force[0] = pull - kv * h;
    force[1] = -pull + kv * h;
    hess *= h * h;
    Block3 negative = hess;
    negative *= -1.0f;
    block[0] = hess;
    block[1] = negative;
    block[2] = negative;
    block[3] = hess;
}

void ClothSprings::ComputeTack(const ClothTackElement& tack, const vec3 x[6], const vec3 v[6],
                               float h, Block3 block[36], vec3 force[6])
{
    vec3 a, b, va, vb;
    for (int c = 0; c < 3; ++c) {
        a += x[c] * tack.weight[c];
        b += x[3 + c] * tack.weight[3 + c];
        va += v[c] * tack.weight[c];
        vb += v[3 + c] * tack.weight[3 + c];
    }
    const vec3 d = b - a;
    const float length = d.norm();
    const vec3 pull = SpringForce(d, length, tack.length, ClothPhysics::kTackStiffness);
    const Block3 hess = SpringBlock(d, length, tack.length, ClothPhysics::kTackStiffness);
    const vec3 onA = pull - hess * (va - vb) * h;
    for (int p = 0; p < 6; ++p) {
        const float sp = p < 3 ? tack.weight[p] : -tack.weight[p];
        force[p] = onA * sp;
        for (int q = 0; q < 6; ++q) {
            const float sq = q < 3 ? tack.weight[q] : -tack.weight[q];
            Block3 blk = hess;
            blk *= sp * sq * h * h;
            block[6 * p + q] = blk;
        }
    }
}

void ClothSprings::ComputeSolidTack(const ClothSolidTackElement& tack, const vec3 x[3],
                                    const vec3 v[3], float h, Block3 block[9], vec3 force[3])
{
    const vec3 target = tack.target;
    const bool valid = tack.valid;
    vec3 p, vp;
    for (int c = 0; c < 3; ++c) {
        p += x[c] * tack.weight[c];
        vp += v[c] * tack.weight[c];
    }
    const vec3 d = target - p;
    const float length = d.norm();
    const float k0 = valid ? ClothPhysics::kTackStiffness : 0.0f;
    const vec3 pull =
        SpringForce(d, length, tack.length, k0) - SpringBlock(d, length, tack.length, k0) * vp * h;
    const Block3 hess = SpringBlock(d, length, tack.length, k0);
    for (int a = 0; a < 3; ++a) {
        force[a] = pull * tack.weight[a];
        for (int b = 0; b < 3; ++b) {
            Block3 blk = hess;
            blk *= tack.weight[a] * tack.weight[b] * h * h;
            block[3 * a + b] = blk;
        }
    }
}
