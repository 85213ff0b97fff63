// The named colour that shapes keep as their sketch colour, and its record.
#include "animation/TSColor.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"
#include "shape/Shape2D.h"

#include <gtest/gtest.h>

#include <cmath>

using Tessaline::TSColor;

TEST(TSColorTest, RecordKeepsNameAndComponents)
{
    TSVariantMap map;
    TSColor().Save(map);
    TSColor loaded(vec4(1, 1, 1, 1));
    loaded.SetName(QStringLiteral("pen"));
    loaded.Load(map, 0);
    EXPECT_EQ(loaded, TSColor());
    EXPECT_EQ(loaded.GetName(), QStringLiteral("(None)"));

    // A map with the colour alone keeps the name.
    TSVariantMap colourOnly;
    colourOnly.addKeyVal("v4Color", vec4(0.5f, 0.25f, 0.0f, 1.0f));
    loaded.SetName(QStringLiteral("pen"));
    loaded.Load(colourOnly, 0);
    EXPECT_EQ(loaded.GetName(), QStringLiteral("pen"));
    EXPECT_FLOAT_EQ(loaded.GetG(), 0.25f);
}

TEST(TSColorTest, ComparisonIsExactAndRgbKeepsAlpha)
{
    TSColor half(vec4(0, 0, 0, 0.5f));
    half.SetColor(vec3(1, 1, 1));
    EXPECT_FLOAT_EQ(half.GetA(), 0.5f);
    TSColor upper = half;
    upper.SetName(QStringLiteral("Pen"));
    TSColor lower = half;
    lower.SetName(QStringLiteral("pen"));
    EXPECT_NE(upper, lower);
    TSColor nudged = lower;
    nudged.SetA(std::nextafter(0.5f, 1.0f));
    EXPECT_NE(nudged, lower);
}

TEST(TSColorTest, NewShapesTakeTheRegistrysSketchStyle)
{
    Tessaline::Library* library = Tessaline::Library::GetInstance();
    library->SetBasicSketchColor(TSColor(vec4(0.1f, 0.2f, 0.3f, 1.0f)));
    library->SetBasicSketchLineType(2);
    Tessaline::Shape2D shape;
    EXPECT_FLOAT_EQ(shape.GetSketchColor().GetB(), 0.3f);
    EXPECT_EQ(shape.GetSketchLineType(), 2);
    EXPECT_FLOAT_EQ(shape.GetSketchThickness(), library->GetBasicSketchThickness());

    // A record with the older vec4 colour key still gives the colour.
    TSVariantMap map;
    map.addKeyVal("v4SketchColor", vec4(0.7f, 0.6f, 0.5f, 1.0f));
    QString folder;
    shape.LoadPac(map, 1, nullptr, folder, 0);
    EXPECT_FLOAT_EQ(shape.GetSketchColor().GetR(), 0.7f);
    Tessaline::Library::DestroyInstance();
}
