#pragma once
// The placement of a piece in the UV editor: the matrix that maps the piece's local 2D
// coordinates to UV-editor space, and whether that placement has been set.

#include "mathsim/mat3.h"

class TSVariantMap;

namespace Tessaline {

class UVTransformer {
  public:
    // The identity, not computed.
    UVTransformer() = default;

    mat3 GetLtoUV() const { return m_LtoUV; }
    // Stores the matrix; the placement counts as computed.
    void SetLtoUV(const mat3& matrix);
    bool IsLtoUVComputed() const { return m_bLtoUVComputed; }

    // "m3LtoUV"; a record without it leaves the placement not computed.
    void Save(TSVariantMap& map) const;
    void Load(const TSVariantMap& map);

  private:
    mat3 m_LtoUV;
    bool m_bLtoUVComputed = false;
};

} // namespace Tessaline
