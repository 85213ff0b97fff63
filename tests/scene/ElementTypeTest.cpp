#include "scene/ElementType.h"

#include <gtest/gtest.h>

using Tessaline::ElementType;
using Tessaline::ElementTypeFromInt;
using Tessaline::ToInt;

// Files store element types as these numbers: none of them may change.
TEST(ElementTypeTest, EveryTypeKeepsItsStoredNumber)
{
    const struct {
        ElementType type;
        int32_t number;
    } cases[] = {
        {ElementType::PlainElement, 0},
        {ElementType::PatternEditor, 1},
        {ElementType::SketchEditor, 2},
        {ElementType::Transformer, 3},
        {ElementType::Joint, 4},
        {ElementType::Skin, 5},
        {ElementType::Cloth, 6},
        {ElementType::SkinController, 7},
        {ElementType::ClothController, 8},
        {ElementType::MorphController, 9},
        {ElementType::AnimationController, 10},
        {ElementType::WindController, 11},
        {ElementType::Avatar, 12},
        {ElementType::Light, 13},
        {ElementType::Camera, 14},
        {ElementType::Pattern, 15},
        {ElementType::Shape2D, 17},
        {ElementType::Point2D, 18},
        {ElementType::Line2D, 19},
        {ElementType::SeamLine, 20},
        {ElementType::Shape, 21},
        {ElementType::MatShape, 22},
        {ElementType::MatMesh, 23},
        {ElementType::PrintTexture, 24},
        {ElementType::TextureShape, 25},
        {ElementType::SewingStyleStitchProperty, 28},
        {ElementType::StitchLine, 29},
        {ElementType::HemLine, 30},
        {ElementType::DummyShape2D, 31},
        {ElementType::Fabric, 34},
        {ElementType::Pin, 35},
        {ElementType::Gizmo, 36},
        {ElementType::GrainLine, 37},
        {ElementType::Material, 38},
        {ElementType::FaceMaterial, 39},
        {ElementType::Pan, 40},
        {ElementType::Arrangement, 41},
        {ElementType::TopStitchStyleProperty, 42},
        {ElementType::MultiStitchProperty, 43},
        {ElementType::MultiStitchPuckering, 45},
        {ElementType::StitchNormalMapProperty, 46},
        {ElementType::SeamAllowanceProperty, 47},
        {ElementType::SeamAllowancePuckering, 48},
        {ElementType::Piping, 49},
        {ElementType::SeamNormalMapPuckering, 50},
        {ElementType::ButtonHeadStyle, 51},
        {ElementType::ButtonHoleStyle, 52},
        {ElementType::SeamLineStitch, 54},
        {ElementType::SeamLineStitchPair, 55},
        {ElementType::SeamLinePairGroup, 58},
        {ElementType::OutlinePuckeringLine, 59},
        {ElementType::SeamLinePuckeringLine, 60},
        {ElementType::SeamLinePuckeringPair, 61},
        {ElementType::PuckeringProperty, 62},
        {ElementType::PatternBlock, 64},
        {ElementType::Zipper, 67},
        {ElementType::ZipperTeethPath, 68},
        {ElementType::ZipperSliderRoot, 69},
        {ElementType::ZipperSlider, 70},
        {ElementType::ZipperPuller, 71},
        {ElementType::Annotation2D, 72},
        {ElementType::OuterSeamAllowanceLine, 73},
        {ElementType::Notch, 74},
        {ElementType::InstructionLine, 75},
        {ElementType::Binding, 76},
        {ElementType::DeformerController, 77},
        {ElementType::Grid3DProperty, 78},
        {ElementType::VRayLightRect, 79},
        {ElementType::VRayCamera, 80},
        {ElementType::Any, 81},
        {ElementType::Coordination, 85},
    };
    for (const auto& entry : cases) {
        EXPECT_EQ(ToInt(entry.type), entry.number);
        EXPECT_EQ(ElementTypeFromInt(entry.number), entry.type) << entry.number;
    }
}

TEST(ElementTypeTest, NumbersWithoutATypeComeBackUnchanged)
{
    for (const int32_t number : {16, 26, 82, 1000, -1})
        EXPECT_EQ(ToInt(ElementTypeFromInt(number)), number);
}
