#include "cloth/ClothController.h"

namespace Tessaline {

ClothController::ClothController()
{
    Initialize();
}

ClothController::~ClothController() = default;

void ClothController::Initialize()
{
    SetElementType(ElementType::ClothController);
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
