#include "cloth/ClothController.h"

namespace Tessaline {

namespace ClothControllerTypes {

constexpr ElementType kClothController = static_cast<ElementType>(8);

} // namespace ClothControllerTypes

ClothController::ClothController()
{
    Initialize();
}

ClothController::~ClothController() = default;

void ClothController::Initialize()
{
    SetElementType(ClothControllerTypes::kClothController);
    m_PatternList.clear();
}

} // namespace Tessaline
