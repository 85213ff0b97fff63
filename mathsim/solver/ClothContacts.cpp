#include "mathsim/solver/ClothContacts.h"

#include "mathsim/GeometryClosestPoints.h"
#include "mathsim/GeometryIntersections.h"
#include "mathsim/solver/ClothPhysics.h"
#include "mathsim/solver/DeforTessalProperty.h"

#include <cmath>

void ClothContacts::BuildGrids(const ClothPhysics& cloth, float margin)
{
    const std::vector<ClothCollider>& colliders = cloth.m_vCollider;
    m_vColliderGrid.resize(colliders.size());
    m_vColliderFace.resize(colliders.size());
    m_vColliderBox.assign(colliders.size(), ColliderFace());
    for (std::size_t c = 0; c < colliders.size(); ++c) {
        const ClothCollider& body = colliders[c];
        if (!body.positions || !body.collide || body.triangleCount == 0) {
            m_vColliderGrid[c] = TriangleGrid();
            m_vColliderFace[c].clear();
            continue;
        }
        double edge = 0.0;
        const uint32_t sample = std::min<uint32_t>(body.triangleCount, 2000);
        for (uint32_t t = 0; t < sample; ++t)
            edge +=
                (body.positions[body.triangles[3 * t + 1]] - body.positions[body.triangles[3 * t]])
                    .norm();
        // Triangles go into the cells of their own box; queries pad their box instead.
        const float cell = std::max(float(edge / sample) * 1.5f, 2.0f * margin);
        m_vColliderGrid[c].Build(body.positions, body.triangles, body.triangleCount, cell, 0.0f);
        std::vector<ColliderFace>& faces = m_vColliderFace[c];
        faces.resize(body.triangleCount);
        for (uint32_t t = 0; t < body.triangleCount; ++t) {
            const uint32_t* tri = &body.triangles[3 * t];
            const vec3& a = body.positions[tri[0]];
            const vec3& b = body.positions[tri[1]];
            const vec3& cc = body.positions[tri[2]];
            ColliderFace& face = faces[t];
            face.normal = cross(b - a, cc - a);
            face.valid = face.normal.normalize() >= 1e-12f;
            ColliderFace& whole = m_vColliderBox[c];
            for (int k = 0; k < 3; ++k) {
                face.low[k] = std::min(std::min(a[k], b[k]), cc[k]);
                face.high[k] = std::max(std::max(a[k], b[k]), cc[k]);
                whole.low[k] = t == 0 ? face.low[k] : std::min(whole.low[k], face.low[k]);
                whole.high[k] = t == 0 ? face.high[k] : std::max(whole.high[k], face.high[k]);
            }
        }
    }
}

void ClothContacts::FindContacts(const ClothPhysics& cloth, const DeforTessalProperty& property,
                                 float h, bool on, std::vector<Contact>& contact)
{
    const int n = int(cloth.GetVertexCount());
    const std::vector<vec3>& position = cloth.m_vPosition;
    contact.assign(static_cast<std::size_t>(n), Contact());
    m_vContactNormal.assign(static_cast<std::size_t>(n), vec3());
    if (on) {
#pragma omp parallel for schedule(dynamic, 256) if (n > kClothParallelThreshold)
        for (int i = 0; i < n; ++i) {
            if (cloth.IsHeld(uint32_t(i)) || cloth.m_vAttachment[i].collider >= 0 ||
                cloth.IsReleased(uint32_t(i)))
                continue;
            const float half = cloth.HalfThickness(uint32_t(i));
            const Proximity p =
                FindProximity(cloth, uint32_t(i), position[i], position[i], half + kContactMargin,
                              property.m_bGroundCollision, property.m_fGroundHeight, h);
            if (!p.found || p.distance >= p.skin + half + kContactMargin)
                continue;
            contact[i].active = true;
            m_vContactNormal[i] = p.normal;
            contact[i].normal = p.normal;
            contact[i].friction = p.friction;
            // Relative normal speed that ends the step on the skin (or stays on it).
            const float push = std::max(0.0f, p.skin + half - p.distance) / h;
            contact[i].bodyVelocity = p.bodyVelocity + p.normal * push;
        }
    }
}

ClothContacts::Proximity ClothContacts::FindProximity(const ClothPhysics& cloth, uint32_t vertex,
                                                      const vec3& from, const vec3& to,
                                                      float radius, bool ground, float groundHeight,
                                                      float h) const
{
    Proximity best;
    float bestClearance = 3.4e38f;
    const float half = cloth.HalfThickness(vertex);
    vec3 swept[2] = {to, to};
    for (int k = 0; k < 3; ++k) {
        swept[0][k] = std::min(from[k], to[k]);
        swept[1][k] = std::max(from[k], to[k]);
    }
    const vec3 motion = to - from;
    for (std::size_t c = 0; c < cloth.m_vCollider.size(); ++c) {
        const ClothCollider& body = cloth.m_vCollider[c];
        if (!body.positions || !body.collide || c >= m_vColliderGrid.size())
            continue;
        const float need = body.skinOffset + half;
        // Within radius of the skin: the search reaches radius beyond the skin offset.
        const float reach = radius + std::max(body.skinOffset, 0.0f);
        const vec3 pad(reach, reach, reach);
        const vec3 low = swept[0] - pad, high = swept[1] + pad;
        // A box clear of the whole body meets none of its faces.
        const ColliderFace& whole = m_vColliderBox[c];
        if (low.x > whole.high.x || low.y > whole.high.y || low.z > whole.high.z ||
            high.x < whole.low.x || high.y < whole.low.y || high.z < whole.low.z)
            continue;
        Proximity near;
        float nearDistance = 3.4e38f;
        float crossT = 2.0f;
        Proximity crossing;
        const std::vector<ColliderFace>& faces = m_vColliderFace[c];
        m_vColliderGrid[c].Query(low, high, [&](uint32_t t) {
            const ColliderFace& face = faces[t];
            if (!face.valid)
                return;
            const uint32_t* tri = &body.triangles[3 * t];
            const vec3& a = body.positions[tri[0]];
            const vec3& b = body.positions[tri[1]];
            const vec3& cc = body.positions[tri[2]];
            const vec3& normal = face.normal;
            const bool crosses = motion.sq_norm() > 1e-12f && dot(from - a, normal) > 0.0f &&
                                 dot(to - a, normal) < 0.0f;
            // The distance to the face's box and plane bound its distance from below: a face
            // farther than the nearest so far or than the reach can be neither.
            const float bound = std::max(face.BoxDistance(to), std::fabs(dot(to - a, normal)));
            if (!crosses && bound > std::min(nearDistance, reach) * (1.0f + 1e-5f) + 1e-4f)
                return;
            vec3 weights;
            const float distance = GetClosestDistanceBetweenTriangleAndPoint(a, b, cc, to, weights);
            if (distance < nearDistance) {
                nearDistance = distance;
                near.point = a * weights.x + b * weights.y + cc * weights.z;
                const vec3 offset = to - near.point;
                const float side = dot(offset, normal);
                near.distance = side >= 0.0f ? distance : -distance;
                near.normal = normal;
                if (side > 0.0f && distance > 1e-4f)
                    near.normal = offset / distance;
                if (body.previousPositions && h > 0.0f) {
                    const vec3 before = body.previousPositions[tri[0]] * weights.x +
                                        body.previousPositions[tri[1]] * weights.y +
                                        body.previousPositions[tri[2]] * weights.z;
                    near.bodyVelocity = (near.point - before) / h;
                }
            }
            // Crossing of the surface from its front during the step.
            if (crosses) {
                vec3 hit;
                if (DetectCollisionRayToTriangle(a, b, cc, from, motion, hit) && hit.z <= 1.0f &&
                    hit.z < crossT) {
                    crossT = hit.z;
                    crossing.point = from + motion * hit.z;
                    crossing.normal = normal;
                    crossing.distance = dot(to - crossing.point, normal);
                    crossing.bodyVelocity = vec3();
                }
            }
        });
        if (crossT <= 1.0f)
            near = crossing;
        else if (nearDistance > reach)
            continue;
        near.found = true;
        near.skin = body.skinOffset;
        near.friction = 0.5f * (body.friction + cloth.VertexFriction(vertex));
        const float clearance = near.distance - need;
        if (clearance < bestClearance) {
            bestClearance = clearance;
            best = near;
        }
    }
    if (ground) {
        const float distance = to.y - groundHeight;
        const float clearance = distance - half;
        if (distance < radius && clearance < bestClearance) {
            best.found = true;
            best.distance = distance;
            best.point = vec3(to.x, groundHeight, to.z);
            best.normal = vec3(0.0f, 1.0f, 0.0f);
            best.bodyVelocity = vec3();
            best.skin = 0.0f;
            best.friction = cloth.VertexFriction(vertex);
        }
    }
    return best;
}

vec3 ClothContacts::ApplyFriction(const vec3& relative, const vec3& normal, float normalImpulse,
                                  float mu)
{
    const float vn = dot(relative, normal);
    vec3 tangent = relative - normal * vn;
    const float vt = tangent.norm();
    const float budget = mu * std::max(normalImpulse, 0.0f);
    if (vt <= budget)
        tangent = vec3();
    else
        tangent *= 1.0f - budget / vt;
    return tangent + normal * vn;
}

void ClothContacts::Resolve(ClothPhysics& cloth, float h, const DeforTessalProperty& property,
                            const std::vector<vec3>& start)
{
    const int n = int(cloth.GetVertexCount());
    std::vector<vec3>& position = cloth.m_vPosition;
    std::vector<vec3>& velocity = cloth.m_vVelocity;
    const bool ground = property.m_bGroundCollision;
    const float groundHeight = property.m_fGroundHeight;
#pragma omp parallel for schedule(dynamic, 256) if (n > kClothParallelThreshold)
    for (int i = 0; i < n; ++i) {
        if (cloth.IsHeld(uint32_t(i)) || cloth.m_vAttachment[i].collider >= 0)
            continue;
        const float half = cloth.HalfThickness(uint32_t(i));
        const float radius = half + kContactMargin;
        const Proximity p = FindProximity(cloth, uint32_t(i), start[i], position[i], radius, ground,
                                          groundHeight, h);
        if (!p.found)
            continue;
        const float need = p.skin + half;
        if (p.distance >= need)
            continue;
        position[i] = p.point + p.normal * need;
        m_vContactNormal[i] = p.normal;
        vec3 relative = velocity[i] - p.bodyVelocity;
        const float vn = dot(relative, p.normal);
        if (vn < 0.0f) {
            relative -= p.normal * vn;
            relative = ApplyFriction(relative, p.normal, -vn, p.friction);
            velocity[i] = p.bodyVelocity + relative;
        }
    }
}
