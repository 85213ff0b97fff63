#pragma once
// A sub-layer relation: one pattern (the sub pattern) lies on another (the main pattern),
// on the side the direction names (true is drawn as a plus sign, false as a minus sign).
// The garment holds its relations by value; the patterns are not owned.
//
// This holds the relation and its tool states; drawing, picking and the records come with
// the sub-layer tool.

class TSVariantMap;

namespace Tessaline {

class Pattern;
class PatternList;

class SubLayer {
  public:
    SubLayer();
    // The two patterns found by identity among the live elements; an identity that names
    // no pattern leaves that side null.
    SubLayer(const unsigned int& mainUID, const unsigned int& subUID, const bool& direction);
    virtual ~SubLayer();
    SubLayer(const SubLayer&) = default;
    SubLayer& operator=(const SubLayer&) = default;

    // No patterns, not selected, direction true, not hovered.
    void Initialize();
    void Clear() {}

    Pattern* GetMainPattern() const { return m_pMainPattern; }
    Pattern* GetSubPattern() const { return m_pSubPattern; }
    bool GetDirection() const { return m_bDirection; }
    void SetDirection(bool direction) { m_bDirection = direction; }

    void Select() { m_bSelected = true; }
    void Unselect() { m_bSelected = false; }
    bool IsSelected() const { return m_bSelected; }
    // Clears both hover states (the arrow and its face mark).
    void ClearSelecting();

    // Same patterns, direction and the three tool states.
    bool operator==(const SubLayer& other) const;

    // The record: "uiMainPatternSelfIndex" and "uiSubPatternSelfIndex" (the patterns' element
    // indices) and "bDirection". A missing pattern is an internal error; its key is left out.
    void Save(TSVariantMap& map) const;

  private:
    Pattern* m_pMainPattern = nullptr;
    Pattern* m_pSubPattern = nullptr;
    bool m_bSelected = false;
    bool m_bDirection = true;
    bool m_bSelecting = false;
    bool m_bFaceMarkSelecting = false;

    // Reading the record of Save (SubLayer.cpp).
  public:
    // Initialize, then Load.
    SubLayer(const TSVariantMap& map, unsigned int version, const PatternList& patterns,
             unsigned int offset);
    // Each pattern becomes the entry at its stored index plus offset of patterns (offset:
    // the place of the first pattern of the garment read). A missing key or an index that
    // names no pattern of the list leaves that side null, with a warning; the caller drops
    // such a relation (IsComplete).
    void Load(const TSVariantMap& map, unsigned int version, const PatternList& patterns,
              unsigned int offset);
    // Whether both patterns are set.
    bool IsComplete() const { return m_pMainPattern && m_pSubPattern; }
};

} // namespace Tessaline
