#pragma once
// The reader of an MTL material library. A second Load appends to the materials.

#include "exchange/MtlMaterial.h"

#include <QtCore/QString>

#include <vector>

namespace Tessaline {

class MtlLoader {
  public:
    MtlLoader();
    virtual ~MtlLoader();

    // The loaded flag false.
    void Initialize();
    // Reads the file's statements. The loaded flag is set when the file was read to its
    // end; a number that cannot be read stops the reading and keeps the materials read
    // so far, the flag clear. Statements before the first "newmtl" are ignored.
    void Load(const QString& path);

    bool IsLoaded() const { return m_bLoaded; }
    const std::vector<MtlMaterial>& GetMaterialList() const { return m_MaterialList; }

  private:
    bool m_bLoaded = false;
    std::vector<MtlMaterial> m_MaterialList;
};

} // namespace Tessaline
