#pragma once
// The topstitch or puckering pairs of one sewing group, in drawing and saving order. The
// refresh, update, overlap and selection operations skip null entries; Render and Save
// expect none.

#include "scene/ElementVector.h"
#include "sewing/SeamLineStitchPair.h"

#include <QtCore/QString>

class TSVariantList;

namespace Tessaline {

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
    void RefreshTopStitchStyleProperty(bool flag);
    void RefreshPuckeringProperty(bool flag);
    void UpdateStitchLineListAndRegion();
    // Pair i of count gets the stack number n + count - i.
    void SetOverlappedAll(unsigned n);
    void UnsetOverlappedAll();
    void SelectAllStitches();
};

} // namespace Tessaline
