// The records of a parametric line: the garment file's variant map, the legacy binary and
// text forms, the lines of a shape's thick-line lists and the PACX element.
#include "ParametricLineTestSupport.h"

#include "fileformat/ParametricLineElement.h"
#include "mathsim/TSVariantMap.h"

#include <gtest/gtest.h>

#include <QtCore/QXmlStreamReader>
#include <QtCore/QXmlStreamWriter>

#include <cstdio>
#include <memory>

using namespace Tessaline;
using namespace ParametricLineTestSupport;

namespace {

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};
using TempFile = std::unique_ptr<FILE, FileCloser>;

TempFile WithText(const char* text)
{
    TempFile file(std::tmpfile());
    std::fputs(text, file.get());
    std::rewind(file.get());
    return file;
}

// Two patterns in a garment, the second with one inner shape.
struct Garment {
    Garment()
        : first(MakePattern(SquareCorners(), true)), second(MakePattern(SquareCorners(), true)),
          inner(std::make_unique<Shape2D>(std::vector<vec2>{{10, 10}, {40, 10}, {40, 40}}, nullptr,
                                          true, false, false)),
          garment({first.get(), second.get()})
    {
        second->AddChild(inner.get());
        inner->SetParentPattern(second.get());
        inner->UpdateLengthParam(false);
    }
    ~Garment() { second->DetachAllChildren(); }

    std::unique_ptr<Pattern> first;
    std::unique_ptr<Pattern> second;
    std::unique_ptr<Shape2D> inner;
    EditorWithPatterns garment;
};

void ExpectSameEnds(const ParametricLine& read, const ParametricLine& written)
{
    EXPECT_EQ(read.GetConstShape2D(), written.GetConstShape2D());
    EXPECT_EQ(read.GetConstStartLine(), written.GetConstStartLine());
    EXPECT_EQ(read.GetConstEndLine(), written.GetConstEndLine());
    EXPECT_EQ(read.GetStartRatio(), written.GetStartRatio());
    EXPECT_EQ(read.GetEndRatio(), written.GetEndRatio());
    EXPECT_EQ(read.GetDirection(), written.GetDirection());
    EXPECT_EQ(read.GetColor(), written.GetColor());
}

} // namespace

TEST(ParametricLinePersistenceTest, VariantRecordRoundTripOnOutlinesAndInnerShapes)
{
    Garment g;
    ParametricLine onOutline;
    onOutline.Create(g.second.get(), LineAt(*g.second, 1), LineAt(*g.second, 3), 0.25f, 0.6f,
                     false);
    onOutline.SetColor(vec3(0.1f, 0.2f, 0.3f));
    ParametricLine onInner;
    onInner.Create(g.inner.get(), LineAt(*g.inner, 0), LineAt(*g.inner, 2), 0.5f, 0.5f, true);

    for (ParametricLine* written : {&onOutline, &onInner}) {
        TSVariantMap map;
        written->Save(map);
        std::vector<char> bytes;
        ASSERT_TRUE(map.writeToMemory(bytes));
        TSVariantMap stored;
        ASSERT_TRUE(stored.readFromMemory(bytes));
        const bool inner = written == &onInner;
        uint32_t depth = 0, self = 9;
        EXPECT_TRUE(stored.toUInt("uiDepth", depth));
        EXPECT_EQ(depth, inner ? 2u : 1u);
        EXPECT_EQ(stored.isValid("uiShapeIndex"), inner);
        EXPECT_TRUE(stored.toUInt("uiSelfIndex", self));
        EXPECT_EQ(self, 1u);

        ParametricLine read;
        read.SetSelectionState(3);
        ASSERT_TRUE(read.Load(stored, 270, &g.garment.editor, 0));
        ExpectSameEnds(read, *written);
        EXPECT_EQ(read.GetSelectionState(), 0); // fresh
    }
}

TEST(ParametricLinePersistenceTest, RecordsThatFindNoShapeOrLineAreRefused)
{
    Garment g;
    ParametricLine line;
    line.Create(g.second.get(), LineAt(*g.second, 1), LineAt(*g.second, 3), 0.25f, 0.6f, true);
    TSVariantMap map;
    line.Save(map);
    ParametricLine read;
    EXPECT_FALSE(read.Load(map, 270, &g.garment.editor, 5)); // no sixth pattern
    EXPECT_EQ(read.GetShape2D(), nullptr);

    // A start line index beyond the four lines of the outline.
    TSVariantMap overwritten;
    overwritten.addKeyVal("uiDepth", TSVariant(uint32_t(1)));
    overwritten.addKeyVal("uiSelfIndex", TSVariant(uint32_t(0)));
    overwritten.addKeyVal("uiStartIndex", TSVariant(uint32_t(4)));
    overwritten.addKeyVal("uiEndIndex", TSVariant(uint32_t(0)));
    EXPECT_FALSE(read.Load(overwritten, 270, &g.garment.editor, 0));
    TSVariantMap noDepth;
    noDepth.addKeyVal("uiSelfIndex", TSVariant(uint32_t(0)));
    EXPECT_FALSE(read.Load(noDepth, 270, &g.garment.editor, 0));
}

TEST(ParametricLinePersistenceTest, PatternOffsetShiftsTheStoredPatternIndex)
{
    std::vector<std::unique_ptr<Pattern>> patterns;
    std::vector<Pattern*> list;
    for (int i = 0; i < 4; ++i) {
        patterns.push_back(MakePattern(SquareCorners(), true));
        list.push_back(patterns.back().get());
    }
    EditorWithPatterns garment(list);
    ParametricLine line;
    line.Create(list[0], LineAt(*list[0], 0), LineAt(*list[0], 1), 0.2f, 0.4f, true);
    TSVariantMap map;
    line.Save(map);
    ParametricLine read;
    ASSERT_TRUE(read.Load(map, 270, &garment.editor, 3));
    EXPECT_EQ(read.GetShape2D(), list[3]);
    EXPECT_EQ(read.GetStartLine(), LineAt(*list[3], 0));
}

TEST(ParametricLinePersistenceTest, BinaryRecordSizesAndRoundTrip)
{
    Garment g;
    ParametricLine onOutline;
    onOutline.Create(g.second.get(), LineAt(*g.second, 2), LineAt(*g.second, 0), 0.125f, 0.75f,
                     true);
    onOutline.SetColor(vec3(1.0f, 0.5f, 0.25f));
    ParametricLine onInner;
    onInner.Create(g.inner.get(), LineAt(*g.inner, 1), LineAt(*g.inner, 1), 0.2f, 0.9f, false);
    for (ParametricLine* written : {&onOutline, &onInner}) {
        TempFile file(std::tmpfile());
        written->Save(file.get());
        EXPECT_EQ(std::ftell(file.get()), written == &onInner ? 41 : 37);
        std::rewind(file.get());
        ParametricLine read;
        ASSERT_TRUE(read.Load(file.get(), 260, &g.garment.editor, 0));
        ExpectSameEnds(read, *written);
    }
    // A record cut short is refused.
    TempFile file(std::tmpfile());
    onOutline.Save(file.get());
    std::rewind(file.get());
    TempFile shortFile(std::tmpfile());
    char bytes[30];
    ASSERT_EQ(std::fread(bytes, 1, sizeof bytes, file.get()), sizeof bytes);
    std::fwrite(bytes, 1, sizeof bytes, shortFile.get());
    std::rewind(shortFile.get());
    ParametricLine read;
    EXPECT_FALSE(read.Load(shortFile.get(), 260, &g.garment.editor, 0));
}

TEST(ParametricLinePersistenceTest, TextRecordsReadTheColourFromVersion13)
{
    Garment g;
    struct Case {
        unsigned version;
        const char* text;
        vec3 color;
        unsigned startLine;
        float startRatio;
        bool direction;
    };
    const Case cases[] = {
        {12, "1 0 2 3 0.25 0.5 0 ", vec3(0, 0, 0), 2, 0.25f, false},
        {13, "1 0 0.5 0.25 1 1 3 0.125 0.5 1 ", vec3(0.5f, 0.25f, 1.0f), 1, 0.125f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        TempFile file = WithText(c.text);
        ParametricLine read;
        ASSERT_TRUE(read.Load(file.get(), c.version, &g.garment.editor, 0));
        EXPECT_EQ(read.GetShape2D(), g.first.get());
        EXPECT_EQ(read.GetStartLine(), LineAt(*g.first, c.startLine));
        EXPECT_FLOAT_EQ(read.GetStartRatio(), c.startRatio);
        EXPECT_EQ(read.GetEndLine(), LineAt(*g.first, 3));
        EXPECT_EQ(read.GetDirection(), c.direction);
        EXPECT_EQ(read.GetColor(), c.color);
    }
    TempFile bad = WithText("0 ");
    ParametricLine read;
    EXPECT_FALSE(read.Load(bad.get(), 13, &g.garment.editor, 0));
}

TEST(ParametricLinePersistenceTest, ShapeListFormsPutOutOfRangeEndsOnTheFirstLine)
{
    auto pattern = MakePattern(SquareCorners(), true);
    TSVariantMap map;
    map.addKeyVal("uiStartIndex", TSVariant(uint32_t(2)));
    map.addKeyVal("uiEndIndex", TSVariant(uint32_t(9)));
    map.addKeyVal("fRatioStart", TSVariant(0.3f));
    map.addKeyVal("fRatioEnd", TSVariant(0.6f));
    map.addKeyVal("bDirection", TSVariant(false));
    ParametricLine read;
    read.SetSelectionState(2);
    ASSERT_TRUE(read.Load(map, 270, pattern.get()));
    EXPECT_EQ(read.GetStartLine(), LineAt(*pattern, 2));
    EXPECT_EQ(read.GetEndLine(), LineAt(*pattern, 0));
    EXPECT_FALSE(read.GetDirection());
    EXPECT_EQ(read.GetSelectionState(), 2); // kept

    // The binary form skips the stored address.
    ParametricLine source;
    source.Create(pattern.get(), LineAt(*pattern, 3), LineAt(*pattern, 1), 0.4f, 0.7f, true);
    TempFile file(std::tmpfile());
    source.Save(file.get());
    std::rewind(file.get());
    auto other = MakePattern(SquareCorners(), true);
    ParametricLine copy;
    ASSERT_TRUE(copy.Load(file.get(), 260, other.get()));
    EXPECT_EQ(copy.GetStartLine(), LineAt(*other, 3));
    EXPECT_FLOAT_EQ(copy.GetEndRatio(), 0.7f);
}

TEST(ParametricLinePersistenceTest, PacxElementKeepsSixSignificantDigits)
{
    auto pattern = MakePattern(SquareCorners(), true);
    pattern->GetGID().SetPatternGID(77);
    for (unsigned i = 0; i < 4; ++i)
        LineAt(*pattern, i)->GetLineGID().SetLineGID(100 + i);
    ParametricLine line;
    line.Create(pattern.get(), LineAt(*pattern, 1), LineAt(*pattern, 2), 0.123456789f, 0.5f, true);
    line.SetColor(vec3(0.25f, 0.5f, 0.75f));
    QString xml;
    QXmlStreamWriter writer(&xml);
    line.SavePacx(writer);
    QXmlStreamReader reader(xml);
    ASSERT_TRUE(reader.readNextStartElement());
    EXPECT_EQ(reader.name(), QStringLiteral("ParametricLine"));
    const QXmlStreamAttributes attributes = reader.attributes();
    EXPECT_EQ(attributes.value("RefShapeGID"), QStringLiteral("77"));
    EXPECT_EQ(attributes.value("StartLineGID"), QStringLiteral("101"));
    EXPECT_EQ(attributes.value("EndLineGID"), QStringLiteral("102"));
    EXPECT_EQ(attributes.value("StartRatio"), QStringLiteral("0.123457"));
    EXPECT_EQ(attributes.value("Direction"), QStringLiteral("1"));

    // What the garment's PACX reader parses from those attributes.
    ParametricLineElement element;
    element.refShape.SetPatternGID(attributes.value("RefShapeGID").toUInt());
    element.startLine.SetLineGID(attributes.value("StartLineGID").toUInt());
    element.endLine.SetLineGID(attributes.value("EndLineGID").toUInt());
    element.startRatio = attributes.value("StartRatio").toFloat();
    element.endRatio = attributes.value("EndRatio").toFloat();
    element.direction = attributes.value("Direction") == QStringLiteral("1");
    element.color = vec3(attributes.value("ColorR").toFloat(), attributes.value("ColorG").toFloat(),
                         attributes.value("ColorB").toFloat());
    EditorWithPatterns garment({pattern.get()});
    ParametricLine read;
    ASSERT_TRUE(read.LoadPacx(&element, &garment.editor));
    EXPECT_EQ(read.GetStartLine(), LineAt(*pattern, 1));
    EXPECT_EQ(read.GetEndLine(), LineAt(*pattern, 2));
    EXPECT_FLOAT_EQ(read.GetStartRatio(), 0.123457f);
    EXPECT_TRUE(read.GetDirection());
    EXPECT_EQ(read.GetColor(), vec3(0.25f, 0.5f, 0.75f));
    element.startLine.SetLineGID(999);
    ParametricLine missing;
    EXPECT_FALSE(missing.LoadPacx(&element, pattern.get()));
}
