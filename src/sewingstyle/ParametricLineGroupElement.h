#pragma once
// A parametric line group that is also a document element: a path along pattern edges that
// the user places and selects as one object. It is the base of the piping and binding trims
// and the path of each side of a zipper. Beside its lines it keeps the sewings that attach
// the trim's own pattern to the garment along the path; each of them also sits in the
// garment's sewing list.

#include "scene/Element.h"
#include "sewing/SeamLinePairGroupList.h"
#include "sewingstyle/ParametricLineGroup.h"

#include <set>

namespace Tessaline {

class PatternEditor;
class Shape2D;

class ParametricLineGroupElement : public ParametricLineGroup, public Element {
  public:
    // The part picked in the 3D window.
    enum SelectedType : int32_t { kNothing = 0, kStartPoint = 1, kEndPoint = 2, kWholePath = 3 };

    ParametricLineGroupElement();
    ~ParametricLineGroupElement() override;

    // False for zipper-teeth paths, whose normals are not averaged across sewn edges.
    bool DoesComputeEdgeNormForSuperimpose() const override;
    void Select() override;
    void Unselect() override;
    virtual void SetFreeze(bool) {}
    virtual void SetActive(bool) {}
    virtual void SetHide(bool hide) { m_Hide = hide; }
    bool GetHide() const { return m_Hide; }
    bool IsPositionInitialized() const { return m_PositionInitialized; }
    void SetPositionInitialized(bool initialized) { m_PositionInitialized = initialized; }
    SelectedType GetSelectedType() const { return m_SelectedType; }
    void SetSelectedType(SelectedType type) { m_SelectedType = type; }

    SeamLinePairGroupList& GetSeamLinePairGroupList() { return m_SeamLinePairGroupList; }
    // Takes every sewing of the path out of the garment's sewing list, unlinks it from the
    // document and empties the path's list.
    void ClearSeamLine();
    // Adds the shapes on both sides of every sewing of the path.
    void GetConnectedShape2DSet(std::set<Shape2D*>& shapes) const;

  private:
    void Initialize();

    bool m_Hide = false;
    bool m_PositionInitialized = false;
    SelectedType m_SelectedType = kNothing;
    SeamLinePairGroupList m_SeamLinePairGroupList{false};

    // Record (ParametricLineGroupElement.cpp)
  public:
    // "listParamLine" (each line's record, in path order), "arrPipingSeamLinePairGroup"
    // (the index of each own sewing in the garment's sewing list) and "qsName". With
    // updateIndices the garment's sewing list is renumbered first.
    virtual void Save(TSVariantMap& map, bool updateIndices);
    using Element::Save;

    // Reading the record of Save (ParametricLineGroupElement.cpp)
  public:
    // Replaces the path's lines and sewings by those of the record: each line finds its
    // shape among the editor's patterns (patternOffset added to the stored pattern index),
    // each sewing is the editor's sewing at the stored index plus sewingOffset. False when
    // a line does not load or a sewing index names no sewing of the editor; what was read
    // stays, and the caller drops the path.
    bool LoadPath(const TSVariantMap& map, unsigned int version, PatternEditor& editor,
                  unsigned int patternOffset, unsigned int sewingOffset);
};

} // namespace Tessaline
