// Pattern symbols: their defaults and names, kinds and sizes, copies onto a pattern's copy
// and from a loaded thick line, their record keys and the property panel's lists.
#include "ParametricLineTestSupport.h"

#include "mathsim/TSVariantMap.h"
#include "sewingstyle/InstructionLine.h"

#include <QtCore/QStringList>
#include <QtGui/QIcon>

#include <gtest/gtest.h>

#include <string>

using namespace Tessaline;
using namespace ParametricLineTestSupport;

namespace {

void ExpectNewPatternSymbol(const InstructionLine& symbol, const std::string& label)
{
    EXPECT_EQ(symbol.GetInstructionLineType(), INSTRUCTION_LINE_PLACE_ON_FOLD_ONE) << label;
    EXPECT_FLOAT_EQ(symbol.GetInstructionLineScale(), 100.0f) << label;
    EXPECT_EQ(symbol.GetThickLineType(), ThickParametricLine::THICK_LINE_INSTRUCTION_LINE) << label;
    EXPECT_EQ(symbol.GetElementType(), ElementType::InstructionLine) << label;
    EXPECT_EQ(int(symbol.GetElementType()), 75) << label;
    EXPECT_EQ(symbol.GetName(), QStringLiteral("PatternSymbol") + symbol.GetID()) << label;
    EXPECT_FALSE(symbol.GetExtendStart() || symbol.GetExtendEnd() || symbol.GetRightAngled())
        << label;
}

TEST(InstructionLine, ANewSymbolIsAPlaceOnFoldMarkAtFullSize)
{
    InstructionLine symbol;
    ExpectNewPatternSymbol(symbol, "new");
    EXPECT_EQ(symbol.GetShape2D(), nullptr);
    EXPECT_EQ(symbol.GetPuckeringProperty(), nullptr);
    InstructionLine other;
    EXPECT_NE(symbol.GetName(), other.GetName()); // each named after its own identifier
}

TEST(InstructionLine, KindsFromNumbersAreLimitedToTheKnownOnes)
{
    const struct {
        int value;
        int stored;
    } cases[] = {{7, 7}, {0, 0}, {3, 3}, {8, 0}, {9, 0}, {-1, 0}};
    for (const auto& c : cases) {
        InstructionLine symbol;
        symbol.SetInstructionLineType(INSTRUCTION_LINE_SHRINK);
        symbol.GetInstructionLineType(c.value);
        EXPECT_EQ(int(symbol.GetInstructionLineType()), c.stored) << c.value;
    }
    // The plain setters store what they are given; the size has no limits either.
    InstructionLine symbol;
    symbol.SetInstructionLineType(9);
    EXPECT_EQ(int(symbol.GetInstructionLineType()), 9);
    symbol.SetInstructionLineScale(2000.0f);
    EXPECT_FLOAT_EQ(symbol.GetInstructionLineScale(), 2000.0f);
}

TEST(InstructionLine, CopiesLieOnTheSameLinesOfTheTargetShape)
{
    auto pattern = MakePattern(SquareCorners(), true);
    auto copyOfPattern = MakePattern(SquareCorners(), true);
    InstructionLine source;
    source.Set(pattern.get(), LineAt(*pattern, 1), LineAt(*pattern, 3), 0.25f, 0.75f, false, false);
    source.SetInstructionLineType(INSTRUCTION_LINE_STRETCH_OUT);
    source.SetInstructionLineScale(250.0f);
    source.SetExtendStart(true);

    InstructionLine onCopy(&source, copyOfPattern.get());
    EXPECT_EQ(onCopy.GetShape2D(), copyOfPattern.get());
    EXPECT_EQ(onCopy.GetStartLine(), LineAt(*copyOfPattern, 1));
    EXPECT_EQ(onCopy.GetEndLine(), LineAt(*copyOfPattern, 3));
    EXPECT_FLOAT_EQ(onCopy.GetStartRatio(), source.GetStartRatio());
    EXPECT_FLOAT_EQ(onCopy.GetEndRatio(), source.GetEndRatio());
    EXPECT_EQ(onCopy.GetDirection(), source.GetDirection());
    EXPECT_EQ(onCopy.GetInstructionLineType(), INSTRUCTION_LINE_STRETCH_OUT);
    EXPECT_FLOAT_EQ(onCopy.GetInstructionLineScale(), 100.0f); // the size is not copied
    EXPECT_FALSE(onCopy.GetExtendStart());
    EXPECT_EQ(onCopy.GetName(), QStringLiteral("PatternSymbol") + onCopy.GetID());

    InstructionLine onSameShape(&source);
    EXPECT_EQ(onSameShape.GetShape2D(), pattern.get());
    EXPECT_EQ(onSameShape.GetEndLine(), LineAt(*pattern, 3));
    EXPECT_EQ(onSameShape.GetInstructionLineType(), INSTRUCTION_LINE_STRETCH_OUT);
}

TEST(InstructionLine, CopiesWithoutLinesToLieOnStayUnplaced)
{
    auto pattern = MakePattern(SquareCorners(), true);
    auto triangle = MakePattern({{0, 0}, {100, 0}, {0, 100}}, true);
    InstructionLine source;
    source.Set(pattern.get(), LineAt(*pattern, 3), LineAt(*pattern, 3), 0.0f, 1.0f, true, false);
    source.SetInstructionLineType(INSTRUCTION_LINE_CUT_LINE);

    InstructionLine beyond(&source, triangle.get()); // the triangle has no line 3
    EXPECT_EQ(beyond.GetShape2D(), nullptr);
    EXPECT_EQ(beyond.GetStartLine(), nullptr);

    InstructionLine unplacedSource;
    InstructionLine fromUnplaced(&unplacedSource);
    EXPECT_EQ(fromUnplaced.GetShape2D(), nullptr);
    ExpectNewPatternSymbol(fromUnplaced, "copy of an unplaced symbol");
    InstructionLine fromNull(static_cast<InstructionLine*>(nullptr), pattern.get());
    EXPECT_EQ(fromNull.GetShape2D(), nullptr);
}

TEST(InstructionLine, ASymbolFromALoadedThickLineTakesItsStretchAndTheDefaults)
{
    auto pattern = MakePattern(SquareCorners(), true);
    ThickParametricLine loaded;
    loaded.Create(pattern.get(), LineAt(*pattern, 0), LineAt(*pattern, 2), 0.5f, 0.5f, true);
    loaded.SetExtendEnd(true);
    InstructionLine symbol(&loaded);
    EXPECT_EQ(symbol.GetShape2D(), pattern.get());
    EXPECT_EQ(symbol.GetStartLine(), LineAt(*pattern, 0));
    EXPECT_EQ(symbol.GetEndLine(), LineAt(*pattern, 2));
    EXPECT_FLOAT_EQ(symbol.GetStartRatio(), loaded.GetStartRatio());
    EXPECT_FLOAT_EQ(symbol.GetEndRatio(), loaded.GetEndRatio());
    ExpectNewPatternSymbol(symbol, "from a thick line");

    ThickParametricLine unplaced;
    InstructionLine none(&unplaced);
    EXPECT_EQ(none.GetShape2D(), nullptr);
}

TEST(InstructionLine, RecordKeysRoundTripAndKeepValuesThatAreMissing)
{
    InstructionLine saved;
    saved.SetInstructionLineType(INSTRUCTION_LINE_GATHER);
    saved.SetInstructionLineScale(37.5f);
    TSVariantMap record;
    saved.SaveWithOutThickParametricLine(record);
    int32_t kind = -1;
    float scale = 0.0f;
    ASSERT_TRUE(record.toInt("enInstructionLineType", kind));
    ASSERT_TRUE(record.toFloat("fScale", scale));
    EXPECT_EQ(kind, 6);
    EXPECT_FLOAT_EQ(scale, 37.5f);

    InstructionLine loaded;
    loaded.LoadWithOutThickParametricLine(record);
    EXPECT_EQ(loaded.GetInstructionLineType(), INSTRUCTION_LINE_GATHER);
    EXPECT_FLOAT_EQ(loaded.GetInstructionLineScale(), 37.5f);

    InstructionLine untouched;
    untouched.SetInstructionLineType(INSTRUCTION_LINE_SHRINK);
    untouched.SetInstructionLineScale(80.0f);
    untouched.LoadWithOutThickParametricLine(TSVariantMap());
    EXPECT_EQ(untouched.GetInstructionLineType(), INSTRUCTION_LINE_SHRINK);
    EXPECT_FLOAT_EQ(untouched.GetInstructionLineScale(), 80.0f);
}

TEST(InstructionLine, AWronglyTypedKindIsReportedAndKept)
{
    TSVariantMap record;
    record.addKeyVal("enInstructionLineType", TSVariant("3"));
    record.addKeyVal("fScale", TSVariant(int32_t(50)));
    InstructionLine symbol;
    symbol.SetInstructionLineType(INSTRUCTION_LINE_DIRECTIONAL_START);
    ::testing::internal::CaptureStdout();
    symbol.LoadWithOutThickParametricLine(record);
    const std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("Wrong type-conversion : toEnum() "), std::string::npos) << printed;
    EXPECT_EQ(symbol.GetInstructionLineType(), INSTRUCTION_LINE_DIRECTIONAL_START);
    EXPECT_FLOAT_EQ(symbol.GetInstructionLineScale(), 100.0f); // an integer is no float
}

TEST(InstructionLine, PanelListsHoldOneEntryPerKind)
{
    InstructionLine symbol;
    const QList<QIcon> icons = symbol.GetInstructionLineIconList();
    const QStringList labels = symbol.GetInstructionLineStringList();
    EXPECT_EQ(icons.size(), 8);
    ASSERT_EQ(labels.size(), icons.size());
    for (const QString& label : labels)
        EXPECT_TRUE(label.isEmpty());
}

} // namespace
