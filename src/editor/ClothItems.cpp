#include "editor/ClothItems.h"

namespace Tessaline {

ClothItems::ClothItems() = default;

ClothItems::ClothItems(const ClothItems& other) = default;

ClothItems& ClothItems::operator=(const ClothItems& other) = default;

ClothItems::~ClothItems() = default;

} // namespace Tessaline
