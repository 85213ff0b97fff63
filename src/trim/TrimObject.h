#pragma once
// A rigid 3D accessory of the garment made from a polygon model: a mesh object hanging under
// a 3D transformer of its own, which can be glued to a pattern triangle so that the trim
// rides on the simulated cloth.

#include "fabric/ColorwayInfoList.h"
#include "scene/Element.h"

#include <QtCore/QString>

namespace Tessaline {

class MatShape;

class TrimObject : public Element, public ColorwayInfoList {
  public:
    TrimObject();
    ~TrimObject() override;
    TrimObject(const TrimObject&) = delete;
    TrimObject& operator=(const TrimObject&) = delete;

    MatShape* GetMeshObject() const { return m_pMeshObject; }
    QString GetFileName() const { return m_TrimName; }

  private:
    void Initialize();

    bool m_LockRatio = false;
    float m_SizeRatio = 1.0f;
    MatShape* m_pMeshObject = nullptr;
    QString m_TrimName;
};

} // namespace Tessaline
