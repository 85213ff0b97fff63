#pragma once
// A measure taken on the draped garment in the avatar window: a distance along the cloth
// or a circumference. The garment keeps its measures in its garment-measure list; the kinds
// derive from this class.

#include "mathsim/vec4.h"
#include "scene/Element.h"

#include <set>
#include <vector>

struct mat3;

namespace Tessaline {

class Pattern;
class PatternList;

class GarmentMeasure : public Element {
  public:
    enum Type : int32_t {
        LINEAR_DISTANCE = 0,
        LINEAR_DISTANCE_Y = 1,
        LINEAR_DISTANCE_X = 2,
        LINEAR_DISTANCE_Z = 3,
        ROUND_MEASURE = 4,
        ROUND_MEASURE_GROUP = 5,
    };

    ~GarmentMeasure() override = default;

    Type GetType() const { return m_Type; }
    void SetType(Type type) { m_Type = type; }
    float GetLength() const { return m_Length; }
    void SetLength(float length) { m_Length = length; }
    const vec4& GetTextColor() const { return m_TextColor; }
    void SetTextColor(const vec4& colour) { m_TextColor = colour; }

    // Whether the measure lies on the given pattern.
    virtual bool IsRelatedPattern(const Pattern* pattern) const = 0;
    // Adds every pattern the measure's points refer to.
    virtual void GetReferPatternList(std::set<Pattern*>& patterns) = 0;

  protected:
    explicit GarmentMeasure(Type type) : m_Type(type) {}

  private:
    Type m_Type;
    float m_Length = 0.0f;
    vec4 m_TextColor{0.0f, 0.0f, 0.0f, 1.0f};

    // Copies, carry-over and undo exchange; every kind defines them.
  public:
    // A new measure of the same kind, or null when copying a point fails.
    virtual GarmentMeasure* Copy() = 0;
    // Carries the points that lie on the old patterns (the sources of a cut, or the two
    // patterns of a merge) over to their successors, through one transform per old pattern;
    // whether any point moved.
    virtual bool ImmigrateDuringCutMerge(const PatternList& oldPatterns,
                                         const std::vector<mat3>& transforms) = 0;
    // Takes over the state of measure when it is of the same kind; nothing otherwise.
    virtual void SetPreGarmentMeasureInformation(GarmentMeasure* measure) = 0;
};

} // namespace Tessaline
