#include "avatar/SkinController.h"

#include "mathsim/TSVariantMap.h"

#include <cstdint>

namespace Tessaline {

namespace SkinControllerKeys {

constexpr const char* kElement = "mapElement";
constexpr const char* kID = "uiID";

} // namespace SkinControllerKeys

SkinController::SkinController()
{
    Initialize();
}

SkinController::~SkinController() = default;

void SkinController::Initialize()
{
    SetElementType(static_cast<ElementType>(7));
}

bool SkinController::IsDeformed()
{
    return false;
}

bool SkinController::Run(float, void*)
{
    // No skin mesh is bound yet, so there is no skin to recompute.
    return false;
}

void SkinController::UpdateDeformedAtCurrentFrame() {}

void SkinController::ResetShapeChanged() {}

void SkinController::ResetMatrixModification() {}

void SkinController::LoadSkinControllerBetween2_5_61and2_5_67(
    const TSVariantMap& map, unsigned int version,
    std::map<unsigned int, SkinController*>& controllers, std::map<unsigned int, Transformer3D*>&,
    std::map<unsigned int, Shape*>&)
{
    TSVariantMap element;
    if (map.toMap(SkinControllerKeys::kElement, element))
        Element::Load(element, version);
    uint32_t savedID = 0;
    if (map.toUInt(SkinControllerKeys::kID, savedID))
        controllers.emplace(savedID, this);
}

} // namespace Tessaline
