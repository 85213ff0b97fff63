#pragma once
// One colourway entry of a fabric, trim or style: its face materials in that colourway.

#include "fabric/Material2D.h"

#include <QtCore/QString>

class TSVariantMap;

namespace Tessaline {

class ColorwayInfo {
  public:
    // A set with a front face material only.
    ColorwayInfo();
    virtual ~ColorwayInfo();
    ColorwayInfo(const ColorwayInfo&) = delete;
    ColorwayInfo& operator=(const ColorwayInfo&) = delete;

    Material2D* GetMaterial2D() { return &m_Material2D; }
    const Material2D* GetMaterial2D() const { return &m_Material2D; }
    const Material2D* GetConstMaterial2D() const { return &m_Material2D; }

    // The set operations (Material2D) on the two entries' sets.
    void Copy(const ColorwayInfo* source, bool duplicateTextures);
    void Copy(const ColorwayInfo* source, bool duplicateTextures, const bool& shallow);
    void CopyMaterialName(const ColorwayInfo* source);
    bool IsEqual(const ColorwayInfo* other) const;

    // The set's record ("listFaceMaterial"), read with the owner's face flags.
    void Save(TSVariantMap& map) const;
    void Load(const TSVariantMap& map, const QString& folder, unsigned int version, bool hasBack,
              bool hasSide);

  private:
    Material2D m_Material2D;
};

} // namespace Tessaline
