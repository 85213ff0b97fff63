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

bool ClothController::IsDeforTessalCreated() const
{
    return false;
}

void ClothController::InitializeAllCollisionAndProximityDetection(bool) {}

void ClothController::ClearDeforTessal() {}

bool ClothController::Run(float, void*)
{
    // Without a solver there is nothing to advance.
    return false;
}

} // namespace Tessaline
