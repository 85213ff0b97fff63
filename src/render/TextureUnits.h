#pragma once
// The material-map uniforms of one program: per texture type the enable flag, the
// sampler unit and the texture matrix, each with its location and its last value sent,
// so that unchanged values are never sent again.

#include "mathsim/mat4.h"
#include "material/TextureType.h"

namespace zaz {

class TextureUnits {
  public:
    static constexpr int kTypeCount = 18;

    struct LocationValuePairs {
        int enableLocation = -1;
        int enableValue = 0;
        int samplerLocation = -1;
        int samplerValue = -1;
        int matrixLocation = -1;
        mat4 matrixValue;
    };

    // Looks the uniforms up in the linked program and resets the cached values.
    void InitializeLocations(unsigned program);
    // Sends every value that has a location, whatever the cache says.
    void ForceSetUniforms();

    void SetUniformEnable(Tessaline::TextureType type, int value);
    void SetUniformSampler(Tessaline::TextureType type, int unit);
    void SetUniformMatrix(Tessaline::TextureType type, const mat4& matrix);

    void GetUniformEnable(Tessaline::TextureType type, int& value) const;
    void GetUniformSampler(Tessaline::TextureType type, int& unit) const;
    void GetUniformMatrix(Tessaline::TextureType type, mat4& matrix) const;

    const LocationValuePairs& At(Tessaline::TextureType type) const;

  private:
    LocationValuePairs* find(Tessaline::TextureType type);

    LocationValuePairs m_Records[kTypeCount];
};

} // namespace zaz
