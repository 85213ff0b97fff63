#pragma once

#include "mathsim/solver/TriangleGrid.h"
#include "mathsim/vec3.h"

#include <algorithm>
#include <cstdint>
#include <vector>

class ClothPhysics;
class DeforTessalProperty;

// Contact of the cloth with the collision bodies and the ground: the contacts that
// constrain the linear solve at the start of a step, the push out of the bodies after
// it, and Coulomb friction. The bodies' triangles are hashed into a grid per body and step.
class ClothContacts {
  public:
    static constexpr float kContactMargin = 1.0f; // mm beyond the skin in which contacts constrain

    // A vertex held on a body's skin by the solve.
    struct Contact {
        vec3 normal;
        vec3 bodyVelocity;
        float friction = 0.0f;
        bool active = false;
    };
    // The nearest surface to a vertex, or where it crossed one during the step.
    struct Proximity {
        bool found = false;
        float distance = 0.0f; // signed, along normal
        vec3 point;
        vec3 normal;
        vec3 bodyVelocity;
        float skin = 0.0f;
        float friction = 0.0f;
    };

    // Grids, unit normals and boxes of the bodies' triangles at the end of the step.
    void BuildGrids(const ClothPhysics& cloth, float margin);
    // Contacts of the free vertices within the margin of a body's skin (none when off);
    // also resets the contact normals.
    void FindContacts(const ClothPhysics& cloth, const DeforTessalProperty& property, float h,
                      bool on, std::vector<Contact>& contact);
    Proximity FindProximity(const ClothPhysics& cloth, uint32_t vertex, const vec3& from,
                            const vec3& to, float radius, bool ground, float groundHeight,
                            float h) const;
    // Moves the vertices that end the step inside a body's skin back onto it; their
    // velocity loses its approach and pays friction for it.
    void Resolve(ClothPhysics& cloth, float h, const DeforTessalProperty& property,
                 const std::vector<vec3>& start);
    // Outward normal of the body each vertex touches this step (zero: none).
    const std::vector<vec3>& GetContactNormals() const { return m_vContactNormal; }

    // Coulomb friction on a relative velocity: the tangential part loses up to mu * normal.
    static vec3 ApplyFriction(const vec3& relative, const vec3& normal, float normalImpulse,
                              float mu);

  private:
    // A collision body's triangle for the step: unit normal and box.
    struct ColliderFace {
        vec3 normal;
        vec3 low, high;
        bool valid = false;
        float BoxDistance(const vec3& p) const
        {
            vec3 d;
            for (int k = 0; k < 3; ++k)
                d[k] = std::max(std::max(low[k] - p[k], p[k] - high[k]), 0.0f);
            return d.norm();
        }
    };

    std::vector<TriangleGrid> m_vColliderGrid;
    std::vector<std::vector<ColliderFace>> m_vColliderFace;
    std::vector<ColliderFace> m_vColliderBox; // box of each body (its low and high only)
    std::vector<vec3> m_vContactNormal;
};
