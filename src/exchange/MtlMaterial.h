#pragma once
// One material of an MTL library: its name, the material read (colour, shininess,
// opacity), the four map statements and the MTL file's folder.

#include "material/Material.h"

#include <QtCore/QString>

namespace Tessaline {

class MtlMaterial {
  public:
    MtlMaterial();
    MtlMaterial(const MtlMaterial& other);
    MtlMaterial& operator=(const MtlMaterial& other);
    virtual ~MtlMaterial();

    QString m_Name;
    Material m_Material;
    // From "map_Ka", "map_Kd", "map_Ks" and "map_d": the options as written and the file's
    // name alone (MtlMapStatement), found in m_Folder; empty when absent.
    QString m_AmbientMap;
    QString m_DiffuseMap;
    QString m_SpecularMap;
    QString m_OpacityMap;
    // Ends with "/".
    QString m_Folder;
};

} // namespace Tessaline
