#pragma once
// One stitch of a multi-stitch property: its slot's enable flag, its normal map and its
// materials, one set per colourway (the Material2DList base). A stitch drawn with an OBJ
// stitch model also has a colour list of its own; the stitch geometry, the OBJ models and
// the preset records come with the stitch rendering.

#include "fabric/Material2DList.h"
#include "scene/Element.h"
#include "sewingstyle/PrintOverlayRenderType.h"

#include <QtCore/QString>

#include <memory>

namespace Tessaline {

class ColorwayInfoList;
class StitchNormalMapProperty;

class StitchProperty : public Element, public Material2DList {
  public:
    StitchProperty();
    ~StitchProperty() override;

    bool IsEnable() const { return m_bEnable; }
    void SetEnable(bool enable) { m_bEnable = enable; }

    // The picture of one stitch, tiled along the line; by default the empty-slot picture
    // of the executable folder's stitch presets.
    QString GetStitchSourcePath() const;
    void SetStitchSourcePath(const QString& path);

    // The normal map the stitch owns; null when it has none.
    StitchNormalMapProperty* GetStitchNormalMapProperty() const { return m_pNormalMap.get(); }
    // Makes a new normal map for the stitch (replacing one it had) and returns it.
    StitchNormalMapProperty* CreateStitchNormalMap();
    void DeleteStitchNormalMap();

    // The colourway materials of the OBJ stitch model; null when the stitch has none.
    ColorwayInfoList* GetColorwayInfoList() const { return m_pObjColorwayInfoList.get(); }
    void ClearStitchObjColorway();
    // The parallel thread lines the stitch draws (1 by default).
    int GetNumberOfLines() const { return m_NumberOfLines; }
    void SetNumberOfLines(int count) { m_NumberOfLines = count; }
    // The stitch kind ("Zigzag", "Overlock", "ButtonHole", ...).
    QString GetStitchKindName() const { return m_StitchKindName; }
    void SetStitchKindName(const QString& name) { m_StitchKindName = name; }

    // ---- render side ----
    // The faces the stitch shows on: 0 both ("Both"), 1 the front ("Front"), 2 the back
    // ("Back"); the front by default.
    PrintOverlayRenderType GetRenderType() const { return m_enRenderType; }
    void SetRenderType(int type) { m_enRenderType = PrintOverlayRenderType(type); }

  private:
    bool m_bEnable = false;
    // Until a path is set the default is given, resolved when asked.
    bool m_bHasStitchSourcePath = false;
    QString m_StitchSourcePath;
    std::unique_ptr<StitchNormalMapProperty> m_pNormalMap;
    std::unique_ptr<ColorwayInfoList> m_pObjColorwayInfoList;
    int m_NumberOfLines = 1;
    QString m_StitchKindName;

    // ---- render side ----
    PrintOverlayRenderType m_enRenderType = PrintOverlayRenderType(1);
};

} // namespace Tessaline
