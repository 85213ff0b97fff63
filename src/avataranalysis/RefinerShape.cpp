#include "avataranalysis/RefinerShape.h"

namespace Tessaline {

RefinerShape::RefinerShape() = default;

RefinerShape::~RefinerShape()
{
    for (Tag* tag : tags)
        delete tag;
}

} // namespace Tessaline
