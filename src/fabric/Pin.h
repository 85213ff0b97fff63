#pragma once
// A pin holding one vertex of a pattern's simulation mesh (ElementType::Pin, "Pin"). A pin
// on a line records its parameter along the line, any other pin its position in the
// pattern; an attached pin also records the collision-mesh triangle it follows. Pins that
// share a group are moved and released together.
//
// This holds the pin's values and its variant-map record; picking, moving, attaching and
// the binary form belong to the pin subsystem and are not here yet.

#include "scene/Element.h"

#include "mathsim/vec2.h"
#include "mathsim/vec3.h"

namespace Tessaline {

class Pin : public Element {
  public:
    Pin();
    Pin(float alpha, const vec2& position, unsigned int vertex, unsigned int group,
        unsigned int pattern);
    // A pin on a line.
    Pin(float alpha, unsigned int vertex, unsigned int group, unsigned int pattern);
    // A pin inside the pattern.
    Pin(const vec2& position, unsigned int vertex, unsigned int group, unsigned int pattern);
    // Read from its record; nextGroup is raised past the pin's group.
    Pin(const TSVariantMap& map, unsigned int version, unsigned int& nextGroup,
        unsigned int pattern);
    ~Pin() override;

    // Name, element type and the defaults.
    void Initialize();

    float GetAlpha() const { return m_Alpha; }
    const vec2& GetPositionInPattern() const { return m_PositionInPattern; }
    unsigned int GetLocalPointIndex() const { return m_LocalPointIndex; }
    void SetLocalPointIndex(unsigned int vertex) { m_LocalPointIndex = vertex; }
    unsigned int GetGroupIndex() const { return m_GroupIndex; }
    // The element identity of the pattern the pin belongs to.
    unsigned int GetPatternID() const { return m_PatternID; }
    bool IsAttached() const { return m_bAttached; }
    void Attach(unsigned int mesh, unsigned int triangle, const vec3& abc,
                unsigned int triangleCount, unsigned int vertexCount);
    bool IsActivate() const { return m_bActive; }

    // "fAlpha", "v2PositionInPatternCoordinate", "uiLocalPointIndex", "bAttached",
    // "uiColMeshIndex", "uiColMeshTriangleIndex", "v3ABC", "uiColMeshTriangleCount",
    // "uiColMeshVertexCount", "uiGroupIndex". The pattern identity is not stored.
    void Save(TSVariantMap& map) override;
    // Resets the pin, then reads the keys (a missing key keeps the default); a stored group
    // raises nextGroup to group + 1 unless it is greater already.
    void Load(const TSVariantMap& map, unsigned int version, unsigned int& nextGroup);

  private:
    float m_Alpha = 0.0f;
    vec2 m_PositionInPattern;
    unsigned int m_LocalPointIndex = 0;
    bool m_bAttached = false;
    unsigned int m_CollisionMeshIndex = 0;
    unsigned int m_CollisionTriangleIndex = 0;
    vec3 m_ABC;
    unsigned int m_CollisionTriangleCount = 0;
    unsigned int m_CollisionVertexCount = 0;
    unsigned int m_GroupIndex = 0;
    unsigned int m_PatternID = 0;
    bool m_bActive = true;

  public:
    // The pin moves with its mesh vertex after meshing.
    void SetPositionInPattern(const vec2& position) { m_PositionInPattern = position; }
};

} // namespace Tessaline
