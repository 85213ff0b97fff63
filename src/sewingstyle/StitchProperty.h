#pragma once
// One stitch of a multi-stitch property: its slot's enable flag and its normal map. The
// stitch geometry, materials and preset records come with the stitch rendering.

#include "scene/Element.h"

#include <memory>

namespace Tessaline {

class StitchNormalMapProperty;

class StitchProperty : public Element {
  public:
    StitchProperty();
    ~StitchProperty() override;

    bool IsEnable() const { return m_bEnable; }
    void SetEnable(bool enable) { m_bEnable = enable; }

    // The normal map the stitch owns; null when it has none.
    StitchNormalMapProperty* GetStitchNormalMapProperty() const { return m_pNormalMap.get(); }
    // Makes a new normal map for the stitch (replacing one it had) and returns it.
    StitchNormalMapProperty* CreateStitchNormalMap();
    void DeleteStitchNormalMap();

  private:
    bool m_bEnable = false;
    std::unique_ptr<StitchNormalMapProperty> m_pNormalMap;
};

} // namespace Tessaline
