#include "material/TextureUnit.h"

namespace Tessaline {

namespace {

// The unit of each texture type 0 to 12; -1 is none.
constexpr int kTextureUnitOfType[13] = {0, -1, -1, 2, 3, -1, 4, 5, -1, -1, -1, 1, 2};

} // namespace

int Convert(TextureType type)
{
    const int index = static_cast<int>(type);
    return index >= 0 && index < 13 ? kTextureUnitOfType[index] : -1;
}

} // namespace Tessaline
