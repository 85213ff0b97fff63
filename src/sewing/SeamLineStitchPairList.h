#pragma once
// The topstitch or puckering pairs of one sewing group, in drawing and saving order. The
// refresh, update, overlap and selection operations skip null entries; Render and Save
// expect none.

#include "scene/ElementVector.h"
#include "sewing/SeamLineStitchPair.h"

#include <QtCore/QString>

#include <cstdio>

class TSVariantList;

namespace Tessaline {

class SeamLinePair;
class SeamLinePairGroup;
class Transformer;

class SeamLineStitchPairList : public ElementVector<SeamLineStitchPair*> {
  public:
    explicit SeamLineStitchPairList(bool ownsElements = false)
        : ElementVector<SeamLineStitchPair*>(ownsElements)
    {
    }

    void Render(bool drawRegions, bool drawLine);
    // One map per pair.
    void Save(TSVariantList& list);
    // One new pair per map entry, appended.
    void Load(const TSVariantList& list, unsigned version, SeamLinePairGroup* group,
              Transformer* parent, unsigned patternOffset, const QString& folder);
    // The old sequential form: a 32-bit count, then that many pairs. False, with the pairs
    // read so far kept, on a negative count or a short record.
    bool Load(FILE* file, unsigned version, SeamLinePair* pair, SeamLinePairGroup* group,
              const QString& folder);
    void RefreshTopStitchStyleProperty(bool flag);
    void RefreshPuckeringProperty(bool flag);
    void UpdateStitchLineListAndRegion();
    // Pair i of count gets the stack number n + count - i.
    void SetOverlappedAll(unsigned n);
    void UnsetOverlappedAll();
    void SelectAllStitches();
};

} // namespace Tessaline
