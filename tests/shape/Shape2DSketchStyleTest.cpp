// The sketch style of a shape: thickness, colour and line type, and their property-panel
// forms that also set the registry's basic sketch settings.
#include "ShapeTestSupport.h"

#include "core/text/UnitUtility.h"
#include "registry/Library.h"

#include <gtest/gtest.h>

using namespace Tessaline;

class SketchStyleTest : public ::testing::Test {
  protected:
    void TearDown() override { Library::DestroyInstance(); }
};

TEST_F(SketchStyleTest, ThicknessBelowOneIsIgnored)
{
    Shape2D shape(ShapeTestSupport::Square(10), nullptr, true, false, false);
    shape.SetSketchThickness(3.0f);
    shape.SetSketchThickness(0.5f);
    EXPECT_FLOAT_EQ(shape.GetSketchThickness(), 3.0f);
    shape.SetSketchThickness(1.0f);
    EXPECT_FLOAT_EQ(shape.GetSketchThickness(), 1.0f);
}

TEST_F(SketchStyleTest, PropertyFormsConvertUnitsAndSetTheBasicSketch)
{
    Library* library = Library::GetInstance();
    library->SetCurrentUnit(UNIT_CENTIMETER);
    Shape2D shape(ShapeTestSupport::Square(10), nullptr, true, false, false);
    shape.SetSketchThicknessByProperty(0.25f); // 2.5 mm
    EXPECT_FLOAT_EQ(shape.GetSketchThickness(), 2.5f);
    EXPECT_FLOAT_EQ(shape.GetSketchThicknessByProperty(), 0.25f);
    EXPECT_FLOAT_EQ(library->GetBasicSketchThickness(), 2.5f);
    shape.SetSketchThicknessByProperty(0.05f); // 0.5 mm: refused everywhere
    EXPECT_FLOAT_EQ(shape.GetSketchThickness(), 2.5f);
    EXPECT_FLOAT_EQ(library->GetBasicSketchThickness(), 2.5f);

    shape.SetSketchLineTypeByProperty(1);
    EXPECT_EQ(shape.GetSketchLineTypeByProperty(), 1);
    EXPECT_EQ(library->GetBasicSketchLineType(), 1);
    const TSColor green(vec4(0, 1, 0, 1));
    shape.SetSketchColor(green);
    EXPECT_EQ(library->GetBasicSketchColor().GetColor(), green.GetColor());
    EXPECT_EQ(Shape2D::GetSketchLineTypeList(),
              (QStringList{QStringLiteral("Normal Line"), QStringLiteral("Dotted Line")}));
}
