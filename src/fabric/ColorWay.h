#pragma once
// The document's colourways in order; a colourway's position is its index.

#include "fabric/Coordination.h"

#include <vector>

class TSVariantMap;

namespace Tessaline {

class ColorWay : public std::vector<Coordination> {
  public:
    // Inserts a copy at index (at most the size) and renumbers.
    void InsertCoordination(unsigned int index, const Coordination& coordination);
    // Removes the entry (nothing beyond the list) and renumbers.
    void EraseCoordination(unsigned int index);
    // Sets each colourway's index to its position.
    void UpdateIndex();
    // Forgets the references of every colourway; the entries stay.
    void Delete();

    // "listColorway" (one map per colourway: "qsName", "v4MainColor") and
    // "uiCurrentCoordinationIndex".
    void Save(TSVariantMap& map, unsigned int currentIndex) const;
    // Reads the stored colourways in place of the list. Every colourway after the first
    // is built with Library::CreateCoordination and handed to the items at its index. A
    // record without colourways reads as the single default colourway; a stored current
    // index beyond the colourways reads as 0.
    void Load(const TSVariantMap& map, unsigned int version, unsigned int& currentIndex);
};

} // namespace Tessaline
