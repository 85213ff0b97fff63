#include "scene/ElementType.h"

namespace Tessaline {

namespace {

struct ElementTypeNameEntry {
    ElementType type;
    const char* name;
};

// The types that have a name; every other type is named "DUMMY".
constexpr ElementTypeNameEntry kElementTypeNames[] = {
    {ElementType::Transformer, "TRANSFORMER"},
    {ElementType::Joint, "JOINT"},
    {ElementType::Skin, "SKIN"},
    {ElementType::Cloth, "CLOTH"},
    {ElementType::SkinController, "SKIN_CONTROLLER"},
    {ElementType::ClothController, "CLOTH_CONTROLLER"},
    {ElementType::MorphController, "MORPH_CONTROLLER"},
    {ElementType::AnimationController, "ANIMATION_CONTROLLER"},
    {ElementType::WindController, "WIND_CONTROLLER"},
    {ElementType::Avatar, "AVATAR"},
    {ElementType::Light, "LIGHT"},
    {ElementType::Camera, "CAMERA"},
    {ElementType::Pattern, "2D_PATTERN"},
    {ElementType::Shape2D, "2D_SHAPE"},
    {ElementType::Point2D, "2D_POINT"},
    {ElementType::Line2D, "2D_LINE"},
    {ElementType::SeamLine, "2D_SEAMLINE"},
    {ElementType::Shape, "SHAPE"},
    {ElementType::MatShape, "MAT_SHAPE"},
    {ElementType::MatMesh, "MAT_MESH"},
    {ElementType::Fabric, "FABRIC"},
    {ElementType::SeamLinePairGroup, "2D_SEAMLINEGROUP"},
    {ElementType::VRayLightRect, "VRAYLIGHT"},
    {ElementType::VRayCamera, "VRAYCAMERA"},
};

constexpr const char* kUnnamedTypeName = "DUMMY";

} // namespace

const char* GetElementTypeName(ElementType type)
{
    for (const ElementTypeNameEntry& entry : kElementTypeNames) {
        if (entry.type == type)
            return entry.name;
    }
    return kUnnamedTypeName;
}

} // namespace Tessaline
