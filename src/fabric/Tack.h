#pragma once
// A tack between points on the cloth (on one pattern or on two): an ordered list of point
// pairs, each with its thread length. The tools make one pair per tack.

#include "fabric/Basting.h"
#include "fabric/ParametricPointPair.h"

#include <vector>

class TSVariantList;

namespace Tessaline {

class Tack : public Basting {
  public:
    // No pairs.
    Tack() = default;
    // One pair.
    Tack(const ParametricPoint& first, const ParametricPoint& second, float length);

    // Appends a pair.
    void Push(const ParametricPoint& first, const ParametricPoint& second, float length);
    const std::vector<ParametricPointPair>& GetParametricPointPairList() const { return m_Pairs; }

    // Record
    // "listParametricPointPair": one map per pair, in order.
    void Save(TSVariantMap& map) override;
    // One map per tack of the list, in order: "uiType" (0 for a Tack, 1 for any other
    // kind), then the tack's own keys in the same map.
    static TSVariantList SaveList(const std::vector<Basting*>& tacks);
    // Every point of every pair finds its triangle again from its local position.
    void UpdateBarycentricCoord() override;

  private:
    std::vector<ParametricPointPair> m_Pairs;

    // Reading the record of Save (Tack.cpp)
  public:
    // Load.
    Tack(const TSVariantMap& map, unsigned int version, const PatternList& patterns,
         unsigned int patternCountBefore);
    // Replaces the pairs by those of the record; their points name patterns by stored
    // index plus patternCountBefore. False when the record has no pair list or a point
    // names no pattern of the list (the pairs read are kept; the caller drops the tack).
    bool Load(const TSVariantMap& map, unsigned int version, const PatternList& patterns,
              unsigned int patternCountBefore);
    using Element::Load;
};

} // namespace Tessaline
