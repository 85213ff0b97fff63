#pragma once
// The document's colourways in order; a colourway's position is its index.

#include "fabric/Coordination.h"

#include <cstdio>
#include <vector>

class TSVariantMap;

namespace Tessaline {

class ColorWay : public std::vector<Coordination> {
  public:
    virtual ~ColorWay() = default;

    // Inserts a copy at index (at most the size) and renumbers.
    void InsertCoordination(unsigned int index, const Coordination& coordination);
    // Removes the entry (nothing beyond the list) and renumbers.
    void EraseCoordination(unsigned int index);
    // Sets each colourway's index to its position.
    void UpdateIndex();
    // Whether a colourway has that element identity; index gets its position (0 if none).
    bool Contains(unsigned int id, int& index) const;
    // Lets go of what every colourway refers to; the entries stay.
    void Delete();
    void UpdateMainColor();

    // With the host's main frame: the current colourway's snapshot, or every colourway's
    // (each made current in turn, the current one restored).
    void UpdateCurrentCoordinationSnapShot();
    void UpdateSnapShot();

    // The count, each colourway's name, the current index.
    bool Save(FILE* file);
    // Appends the stored colourways with their names; from version 256 the current index
    // follows. No item list is touched. False on a short record.
    bool Load(FILE* file, unsigned int version, unsigned int& currentIndex);
    // "uiCurrentCoordinationIndex" and "listColorway" (each colourway's record with its
    // thumbnails); the current colourway stays current.
    void Save(TSVariantMap& map);
    // Appends the stored colourways (the caller empties the list first); every one after
    // the first is made from the current state and handed to every item at its index.
    // Without "listColorway" the list stays as it is; currentIndex is kept when missing.
    void Load(const TSVariantMap& map, unsigned int version, unsigned int& currentIndex);
};

} // namespace Tessaline
