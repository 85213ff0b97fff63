#pragma once
// The kind of a document item: a 32-bit number shared by the whole system. The numbers
// are compared across subsystems and stored in files (key "enElementType"), so every
// value below is fixed; each class sets its own value on construction. Records convert
// between the type and the stored number with ToInt and ElementTypeFromInt.

#include <cstdint>

namespace Tessaline {

enum class ElementType : int32_t {
    PlainElement = 0,
    PatternEditor = 1, // the root node of the 2D editor
    SketchEditor = 2,
    Transformer = 3,
    Joint = 4,
    Skin = 5,
    Cloth = 6,
    SkinController = 7,
    ClothController = 8,
    MorphController = 9,
    AnimationController = 10,
    WindController = 11,
    Avatar = 12,
    Light = 13, // Light, EnvironmentLight
    Camera = 14,
    Pattern = 15, // Pattern, TrimPattern, ButtonHead
    Shape2D = 17, // a plain 2D shape
    Point2D = 18,
    Line2D = 19,
    SeamLine = 20,
    Shape = 21,
    MatShape = 22,
    MatMesh = 23,
    PrintTexture = 24, // PrintTexture, ButtonHole (graphics on a pattern); Texture
    TextureShape = 25,
    SewingStyleStitchProperty = 28,
    StitchLine = 29,   // ThickParametricLine of the stitch kinds, and one without a kind
    HemLine = 30,      // ThickParametricLine of the hem kind
    DummyShape2D = 31, // DummyShape2D; ThickParametricLine of the seam-line and temporary kinds
    Fabric = 34,
    Pin = 35,
    Gizmo = 36, // Gizmo, TextureEdit3D
    GrainLine = 37,
    Material = 38,
    FaceMaterial = 39,
    Pan = 40,
    Arrangement = 41,
    TopStitchStyleProperty = 42,
    MultiStitchProperty = 43,
    MultiStitchPuckering = 45, // a PuckeringProperty owned by a MultiStitchProperty
    StitchNormalMapProperty = 46,
    SeamAllowanceProperty = 47,
    SeamAllowancePuckering = 48, // a PuckeringProperty owned by a SeamAllowanceProperty
    Piping = 49,
    SeamNormalMapPuckering = 50, // a PuckeringProperty that takes the seam normal map
    ButtonHeadStyle = 51,
    ButtonHoleStyle = 52,
    SeamLineStitch = 54,
    SeamLineStitchPair = 55, // SeamLineStitchPair of the stitch kind
    SeamLinePairGroup = 58,
    OutlinePuckeringLine = 59,  // ThickParametricLine of the outline puckering kinds
    SeamLinePuckeringLine = 60, // ThickParametricLine of the seam-line puckering kinds
    SeamLinePuckeringPair = 61, // SeamLineStitchPair of the puckering kind
    PuckeringProperty = 62,
    PatternBlock = 64,
    Zipper = 67,
    ZipperTeethPath = 68,  // the pattern path of a zipper's teeth
    ZipperSliderRoot = 69, // ZipperSlider: the node that holds a slider and its puller
    ZipperSlider = 70,
    ZipperPuller = 71,
    Annotation2D = 72,
    OuterSeamAllowanceLine = 73, // ThickParametricLine of the outer seam allowance kind
    Notch = 74,
    InstructionLine = 75,
    Binding = 76,
    DeformerController = 77,
    Grid3DProperty = 78,
    VRayLightRect = 79,
    VRayCamera = 80,
    Any = 81, // no element's type: the fabric-shape lookups take it for every kind
    Coordination = 85,
};

constexpr int32_t ToInt(ElementType type)
{
    return static_cast<int32_t>(type);
}

constexpr ElementType ElementTypeFromInt(int32_t value)
{
    return static_cast<ElementType>(value);
}

// The name of a type ("2D_PATTERN" for a pattern), "DUMMY" for a type without one.
const char* GetElementTypeName(ElementType type);

} // namespace Tessaline
