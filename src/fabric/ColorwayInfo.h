#pragma once
// One colourway entry of a fabric or trim: its face materials in that colourway.

#include "fabric/Material2D.h"

class QString;
class TSVariantMap;

namespace Tessaline {

class ColorwayInfo {
  public:
    ColorwayInfo();
    ~ColorwayInfo();
    ColorwayInfo(const ColorwayInfo&) = delete;
    ColorwayInfo& operator=(const ColorwayInfo&) = delete;

    void Copy(const ColorwayInfo* source, bool flag);
    void CopyMaterialName(const ColorwayInfo* source);
    Material2D* GetMaterial2D() { return &m_Material2D; }
    const Material2D* GetMaterial2D() const { return &m_Material2D; }

    // The face materials under "mapFront", "mapBack", "mapSide" (faces without a material
    // of their own are left out). Load resolves texture files against documentFolder.
    void Save(TSVariantMap& map) const;
    void Load(const TSVariantMap& map, const QString& documentFolder);

  private:
    Material2D m_Material2D;
};

} // namespace Tessaline
