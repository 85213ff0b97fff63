// The records of thick lines and their lists: the garment file's map, the legacy
// sequential form and the PACX element, with the refusal of short and inconsistent records.
#include "ThickLineTestSupport.h"

#include "fileformat/ParametricLineElement.h"
#include "fileformat/ThickParametricLineElement.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "sewingstyle/ThickRegionProperty.h"
#include "sewingstyle/ThickParametricLineList.h"

#include <gtest/gtest.h>

#include <QtCore/QXmlStreamReader>
#include <QtCore/QXmlStreamWriter>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

using namespace Tessaline;
using namespace ParametricLineTestSupport;
using namespace ThickLineTestSupport;

namespace {

using Type = ThickParametricLine::ThickLineType;

struct ThickLineFileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};
using ThickLineTempFile = std::unique_ptr<FILE, ThickLineFileCloser>;

ThickLineTempFile WithBytes(const std::vector<char>& bytes)
{
    ThickLineTempFile file(std::tmpfile());
    if (!bytes.empty())
        std::fwrite(bytes.data(), 1, bytes.size(), file.get());
    std::rewind(file.get());
    return file;
}

// The bytes a writer of the legacy form would have written.
class LegacyRecord {
  public:
    explicit LegacyRecord(unsigned version) : m_Version(version) {}

    LegacyRecord& ParametricLineOf(const ParametricLine& line)
    {
        ThickLineTempFile file(std::tmpfile());
        line.Save(file.get());
        const long size = std::ftell(file.get());
        std::rewind(file.get());
        std::vector<char> bytes(static_cast<std::size_t>(size));
        EXPECT_EQ(std::fread(bytes.data(), 1, bytes.size(), file.get()), bytes.size());
        m_Bytes.insert(m_Bytes.end(), bytes.begin(), bytes.end());
        return *this;
    }
    LegacyRecord& Fields(bool flip, bool extendStart, bool extendEnd, int32_t kind, bool curved,
                         int32_t index)
    {
        Byte(flip);
        Byte(extendStart);
        Byte(extendEnd);
        if (m_Version >= 230)
            Word(kind);
        if (m_Version >= 250)
            Byte(curved);
        Word(index);
        return *this;
    }
    LegacyRecord& Word(int32_t value)
    {
        const char* bytes = reinterpret_cast<const char*>(&value);
        m_Bytes.insert(m_Bytes.end(), bytes, bytes + sizeof(value));
        return *this;
    }
    const std::vector<char>& Bytes() const { return m_Bytes; }

  private:
    void Byte(bool value) { m_Bytes.push_back(value ? 1 : 0); }

    unsigned m_Version;
    std::vector<char> m_Bytes;
};

std::vector<std::string> KeysOf(const TSVariantMap& map)
{
    std::vector<std::string> keys;
    for (const auto& entry : map)
        keys.push_back(entry.key);
    return keys;
}

class ThickLineRecordTest : public ThickLineRegistryFixture {
  protected:
    void SetUp() override
    {
        ThickLineRegistryFixture::SetUp();
        pattern = MakePattern(SquareCorners(), true);
    }

    // A line of the kind on the pattern's lines 1 to 2.
    std::unique_ptr<ThickParametricLine> MakeLine(Type type)
    {
        auto line = std::make_unique<ThickParametricLine>(false);
        line->Create(pattern.get(), LineAt(*pattern, 1), LineAt(*pattern, 2), 0.25f, 0.5f, true);
        line->SetThickLineType(type);
        return line;
    }

    std::unique_ptr<Pattern> pattern;
};

struct KeyCase {
    Type type;
    bool withParametricLine;
    std::vector<std::string> keys;
};

TEST_F(ThickLineRecordTest, TheMapRecordHoldsTheKeysOfItsKind)
{
    const std::vector<std::string> common = {
        "bFlip",   "bBothSideOnInnserShape", "bExtendStart", "bExtendEnd", "enThickLineType",
        "bCurved", "fCurveRadius",           "bRightAngled"};
    const std::vector<std::string> allowance = {"enStartOuterSeamAllowanceType",
                                                "enEndOuterSeamAllowanceType",
                                                "fOuterSeamAllowanceOffset"};
    const auto join = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const KeyCase cases[] = {
        {Type(3), true, join(join({"mapParamLine"}, common), {"iIndex"})},
        {Type(3), false, join(common, {"iIndex"})},
        {Type(7), false, join(join(common, allowance), {"iIndex"})},
        {Type(9), false, join(join(common, allowance), {"iIndex"})},
        {Type(13), false, join(join(common, allowance), {"iIndex"})},
        {Type(14), false, join(common, {"iIndex"})},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(int(c.type));
        TSVariantMap map;
        MakeLine(c.type)->Save(map, c.withParametricLine);
        EXPECT_EQ(KeysOf(map), c.keys);
    }
}

// A line of each kind, with its style and flags set apart from the defaults.
struct RoundTripLine {
    Type type;
    TopStitchStyleProperty* topstitch;
    PuckeringProperty* puckering;
    float allowanceWidth; // > 0: an outer seam allowance band of that width
};

TEST_F(ThickLineRecordTest, LinesOfSeveralKindsComeBackWithTheirStylesThroughAGarmentFile)
{
    TopStitchStyleProperty* first = AddTopStitchStyle("first");
    TopStitchStyleProperty* second = AddTopStitchStyle("second");
    PuckeringProperty* puckering = AddPuckeringStyle();
    first->SetTemporaryIndexForSave(0);
    second->SetTemporaryIndexForSave(1);
    const RoundTripLine kinds[] = {
        {ThickParametricLine::THICK_LINE_HEM, second, nullptr, 0.0f},
        {ThickParametricLine::THICK_LINE_STITCH, first, nullptr, 0.0f},
        {ThickParametricLine::THICK_LINE_SEAMLINE_STITCH, second, nullptr, 0.0f},
        {ThickParametricLine::THICK_LINE_OUTERLINE_PUCKERING, nullptr, puckering, 0.0f},
        {ThickParametricLine::THICK_LINE_OUTER_SEAM_ALLOWANCE, nullptr, nullptr, 10.0f},
    };
    std::vector<std::unique_ptr<ThickParametricLine>> written;
    ThickParametricLineList list;
    for (const RoundTripLine& kind : kinds) {
        auto line = MakeLine(kind.type);
        line->SetSign(true);
        line->SetExtendStart(false);
        line->SetCurved(true);
        line->SetCurveRadius(3.5f);
        line->SetRightAngled(true);
        line->SetBothSideOnInnserShape(true);
        line->SetRealStartOuterSeamAllowanceType(TS_OSA_END_ALONG_MIRRORED_NEIGHBOUR);
        line->SetRealEndOuterSeamAllowanceType(TS_OSA_CORNER_SQUARE_STEP_FIRST);
        if (kind.topstitch)
            line->TopStitchStyleValueChanged(kind.topstitch);
        if (kind.puckering)
            line->PuckeringPropertyValueChanged(kind.puckering);
        if (kind.allowanceWidth > 0)
            line->CreateRegion(new ThickRegionProperty(kind.allowanceWidth),
                               THICK_REGION_POSITION_NORMAL_SIDE, kind.allowanceWidth, false);
        list.push_back(line.get());
        written.push_back(std::move(line));
    }

    TSVariantList records;
    list.Save(records, true);
    TSVariantMap file;
    file.addKeyVal("listDecorStitch", TSVariant(records));
    std::vector<char> bytes;
    ASSERT_TRUE(file.writeToMemory(bytes));
    TSVariantMap reread;
    ASSERT_TRUE(reread.readFromMemory(bytes));
    TSVariantList rereadRecords;
    ASSERT_TRUE(reread.toList("listDecorStitch", rereadRecords));

    ThickParametricLineList read;
    ASSERT_TRUE(read.Load(rereadRecords, 300, pattern.get(), true));
    ASSERT_EQ(read.size(), std::size(kinds));
    std::vector<std::unique_ptr<ThickParametricLine>> owned(read.begin(), read.end());
    for (std::size_t i = 0; i < read.size(); ++i) {
        SCOPED_TRACE(int(kinds[i].type));
        ThickParametricLine* const line = read[i];
        const bool allowanceFields =
            kinds[i].type == ThickParametricLine::THICK_LINE_OUTERLINE_PUCKERING ||
            kinds[i].type == ThickParametricLine::THICK_LINE_OUTER_SEAM_ALLOWANCE;
        EXPECT_EQ(line->GetThickLineType(), kinds[i].type);
        EXPECT_EQ(line->GetElementType(), written[i]->GetElementType());
        EXPECT_EQ(line->GetName(),
                  QString(written[i]->GetName()).replace(written[i]->GetID(), line->GetID()));
        EXPECT_EQ(line->GetShape2D(), pattern.get());
        EXPECT_EQ(line->GetStartLine(), LineAt(*pattern, 1));
        EXPECT_EQ(line->GetEndLine(), LineAt(*pattern, 2));
        EXPECT_FLOAT_EQ(line->GetStartRatio(), 0.25f);
        EXPECT_FLOAT_EQ(line->GetEndRatio(), 0.5f);
        EXPECT_TRUE(line->GetSign());
        EXPECT_FALSE(line->GetExtendStart());
        EXPECT_TRUE(line->GetExtendEnd());
        EXPECT_TRUE(line->GetCurved());
        EXPECT_FLOAT_EQ(line->GetCurveRadius(), 3.5f);
        EXPECT_TRUE(line->GetRightAngled());
        EXPECT_TRUE(line->GetBothSideOnInnserShape());
        EXPECT_EQ(line->GetTopStitchStyleProperty(), kinds[i].topstitch);
        EXPECT_EQ(line->GetPuckeringProperty(), kinds[i].puckering);
        EXPECT_EQ(line->GetRealStartOuterSeamAllowanceType(), allowanceFields ? 2 : 9);
        EXPECT_EQ(line->GetRealEndOuterSeamAllowanceType(), allowanceFields ? 4 : 9);
        // Regions are the caller's to rebuild, except the stored band.
        EXPECT_EQ(line->GetThickRegionList().size(), allowanceFields ? 1u : 0u);
        if (allowanceFields) {
            EXPECT_EQ(line->GetThickRegionList()[0]->GetThickRegionPositionType(),
                      THICK_REGION_POSITION_NORMAL_SIDE);
        }
    }
    // Each read line counts itself on its style, as the written ones do.
    EXPECT_EQ(first->GetReferCount(), 2u);
    EXPECT_EQ(second->GetReferCount(), 4u);
    EXPECT_EQ(puckering->GetReferCount(), 2u);
}

TEST_F(ThickLineRecordTest, AnOuterSeamAllowanceKeepsItsWidthAndStylesFindTheirRowBehindTheOffset)
{
    auto allowance = MakeLine(ThickParametricLine::THICK_LINE_OUTER_SEAM_ALLOWANCE);
    allowance->CreateRegion(new ThickRegionProperty(10.0f), 10.0f, false);
    TSVariantMap map;
    allowance->Save(map, false);
    ThickParametricLine read(false);
    ASSERT_TRUE(read.Load(map, 300, pattern.get(), false));
    EXPECT_FLOAT_EQ(read.GetOuterSeamAllowanceLineOffset(), 10.0f);
    TSVariantMap resaved;
    read.Save(resaved, false);
    EXPECT_EQ(resaved, map);

    AddTopStitchStyle("a");
    TopStitchStyleProperty* b = AddTopStitchStyle("b");
    TopStitchStyleProperty* c = AddTopStitchStyle("c");
    b->SetTemporaryIndexForSave(1);
    auto hem = MakeLine(ThickParametricLine::THICK_LINE_HEM);
    hem->TopStitchStyleValueChanged(b);
    TSVariantMap hemMap;
    hem->Save(hemMap, false);
    library->SetOffsetTopStitchStylePropertyIndex(1);
    ThickParametricLine appended(false);
    ASSERT_TRUE(appended.Load(hemMap, 300, pattern.get(), false));
    EXPECT_EQ(appended.GetTopStitchStyleProperty(), c);
    library->SetOffsetTopStitchStylePropertyIndex(0);
}

TEST_F(ThickLineRecordTest, AMapWithoutAnIndexLoadsFlagsAndKindButNoStyleOrName)
{
    TSVariantMap map;
    MakeLine(ThickParametricLine::THICK_LINE_STITCH)->Save(map, false);
    ASSERT_TRUE(map.remove("iIndex"));
    AddTopStitchStyle("a");
    ThickParametricLine line(false);
    line.SetName("old");
    ASSERT_TRUE(line.Load(map, 300, pattern.get(), false));
    EXPECT_EQ(line.GetThickLineType(), ThickParametricLine::THICK_LINE_STITCH);
    EXPECT_EQ(line.GetName(), QString("old"));
    EXPECT_EQ(line.GetElementType(), ElementType::StitchLine);
    EXPECT_EQ(line.GetTopStitchStyleProperty(), nullptr);
}

TEST_F(ThickLineRecordTest, TheSewingModelReaderKeepsTheBothSideFlagAndItsStyles)
{
    TopStitchStyleProperty* style = AddTopStitchStyle("a");
    TSVariantMap map;
    auto source = MakeLine(ThickParametricLine::THICK_LINE_SEAM_LINE);
    source->SetBothSideOnInnserShape(true);
    source->Save(map, false);
    ThickParametricLine seam(false);
    seam.TopStitchStyleValueChanged(style, true, false, false);
    ASSERT_TRUE(seam.Load(map, 300, static_cast<Transformer*>(nullptr), 0, false));
    EXPECT_FALSE(seam.GetBothSideOnInnserShape());
    EXPECT_EQ(seam.GetTopStitchStyleProperty(), style);
    EXPECT_EQ(seam.GetThickLineType(), ThickParametricLine::THICK_LINE_SEAM_LINE);
}

struct RefusedMapCase {
    const char* what;
    TSVariant kind;
    bool withParametricLine;
    bool withShape;
};

TEST_F(ThickLineRecordTest, AnInconsistentMapIsRefusedAndTheLineKeepsItsKindAndStyle)
{
    const RefusedMapCase cases[] = {
        {"kind beyond the enumeration", TSVariant(int32_t(16)), false, true},
        {"negative kind", TSVariant(int32_t(-1)), false, true},
        {"kind of another type", TSVariant(3.0f), false, true},
        {"parametric line without a shape", TSVariant(int32_t(3)), true, false},
    };
    TopStitchStyleProperty* style = AddTopStitchStyle("a");
    for (const RefusedMapCase& c : cases) {
        SCOPED_TRACE(c.what);
        TSVariantMap map;
        MakeLine(ThickParametricLine::THICK_LINE_STITCH)->Save(map, true);
        map.addKeyVal("enThickLineType", c.kind);
        ThickParametricLine line(false);
        line.SetThickLineType(ThickParametricLine::THICK_LINE_HEM);
        line.TopStitchStyleValueChanged(style, true, false, false);
        EXPECT_FALSE(
            line.Load(map, 300, c.withShape ? pattern.get() : nullptr, c.withParametricLine));
        EXPECT_EQ(line.GetThickLineType(), ThickParametricLine::THICK_LINE_HEM);
        EXPECT_EQ(line.GetTopStitchStyleProperty(), style);
    }
}

TEST_F(ThickLineRecordTest, LegacyRecordsAreReadByTheirVersion)
{
    AddTopStitchStyle("a");
    TopStitchStyleProperty* b = AddTopStitchStyle("b");
    auto source = MakeLine(ThickParametricLine::THICK_LINE_STITCH);

    // Version 250: parametric line, flags, kind, curved flag and index.
    LegacyRecord full(250);
    full.ParametricLineOf(*source).Fields(true, false, true, 3, true, 1);
    ThickLineTempFile file = WithBytes(full.Bytes());
    ThickParametricLine line(false);
    ASSERT_TRUE(line.Load(file.get(), 250, pattern.get(), true));
    EXPECT_EQ(std::ftell(file.get()), long(full.Bytes().size()));
    EXPECT_EQ(line.GetStartLine(), LineAt(*pattern, 1));
    EXPECT_TRUE(line.GetSign());
    EXPECT_FALSE(line.GetExtendStart());
    EXPECT_TRUE(line.GetCurved());
    EXPECT_EQ(line.GetThickLineType(), ThickParametricLine::THICK_LINE_STITCH);
    EXPECT_EQ(line.GetTopStitchStyleProperty(), b);
    EXPECT_EQ(line.GetName(), QString("Stitch_%1").arg(line.GetID()));

    // Version 229 has no kind: a new line stays of kind 0 and its index picks no style.
    LegacyRecord noKind(229);
    noKind.Fields(true, true, true, 0, false, 1);
    file = WithBytes(noKind.Bytes());
    ThickParametricLine kindless(false);
    ASSERT_TRUE(kindless.Load(file.get(), 229, pattern.get(), false));
    EXPECT_EQ(kindless.GetThickLineType(), ThickParametricLine::THICK_LINE_NONE);
    EXPECT_EQ(kindless.GetTopStitchStyleProperty(), nullptr);
    EXPECT_EQ(std::ftell(file.get()), 7L);

    // Below version 228 nothing is read.
    file = WithBytes(noKind.Bytes());
    ThickParametricLine old(false);
    ASSERT_TRUE(old.Load(file.get(), 227, pattern.get(), true));
    EXPECT_EQ(std::ftell(file.get()), 0L);
}

TEST_F(ThickLineRecordTest, AShortOrInconsistentLegacyRecordIsRefused)
{
    TopStitchStyleProperty* style = AddTopStitchStyle("a");
    auto source = MakeLine(ThickParametricLine::THICK_LINE_STITCH);
    LegacyRecord full(250);
    full.ParametricLineOf(*source).Fields(true, true, true, 3, true, 0);
    const std::size_t lineBytes = full.Bytes().size() - 12;
    struct Case {
        const char* what;
        std::vector<char> bytes;
    };
    const auto cut = [&](std::size_t n) {
        return std::vector<char>(full.Bytes().begin(), full.Bytes().begin() + long(n));
    };
    const auto withKind = [&](int32_t kind) {
        LegacyRecord record(250);
        record.ParametricLineOf(*source).Fields(false, true, true, kind, false, 0);
        return record.Bytes();
    };
    const Case cases[] = {
        {"empty", {}},
        {"inside the parametric line", cut(10)},
        {"after the parametric line", cut(lineBytes)},
        {"inside the flags", cut(lineBytes + 2)},
        {"inside the kind", cut(lineBytes + 5)},
        {"before the curved flag", cut(lineBytes + 7)},
        {"inside the index", cut(full.Bytes().size() - 1)},
        {"kind beyond the enumeration", withKind(16)},
        {"negative kind", withKind(-5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ThickLineTempFile file = WithBytes(c.bytes);
        ThickParametricLine line(false);
        line.SetThickLineType(ThickParametricLine::THICK_LINE_HEM);
        line.TopStitchStyleValueChanged(style, true, false, false);
        EXPECT_FALSE(line.Load(file.get(), 250, pattern.get(), true));
        EXPECT_EQ(line.GetThickLineType(), ThickParametricLine::THICK_LINE_HEM);
        EXPECT_EQ(line.GetTopStitchStyleProperty(), style);
        EXPECT_FALSE(line.GetSign());
    }
}

TEST_F(ThickLineRecordTest, LegacyListsUpToVersion276HoldStitchesOnly)
{
    for (unsigned version : {276u, 277u}) {
        SCOPED_TRACE(version);
        LegacyRecord list(version);
        list.Word(2);
        for (int i = 0; i < 2; ++i)
            list.Fields(false, true, true, ThickParametricLine::THICK_LINE_HEM, false, 0);
        ThickLineTempFile file = WithBytes(list.Bytes());
        ThickParametricLineList lines;
        ASSERT_TRUE(lines.Load(file.get(), version, pattern.get(), false));
        ASSERT_EQ(lines.size(), 2u);
        for (ThickParametricLine* line : lines) {
            EXPECT_EQ(line->GetThickLineType(), version == 276
                                                    ? ThickParametricLine::THICK_LINE_STITCH
                                                    : ThickParametricLine::THICK_LINE_HEM);
            delete line;
        }
    }
}

TEST_F(ThickLineRecordTest, ALegacyListIsCheckedAgainstWhatTheFileHolds)
{
    const auto record = [](int32_t kind) {
        LegacyRecord one(277);
        one.Fields(false, true, true, kind, false, 0);
        return one.Bytes();
    };
    struct Case {
        const char* what;
        std::vector<char> bytes;
        std::size_t linesRead;
    };
    const auto list = [&](uint32_t count, std::vector<std::vector<char>> lines) {
        LegacyRecord bytes(277);
        bytes.Word(int32_t(count));
        std::vector<char> all = bytes.Bytes();
        for (const auto& line : lines)
            all.insert(all.end(), line.begin(), line.end());
        return all;
    };
    const Case cases[] = {
        {"no count", {}, 0},
        {"a short count", {1, 0}, 0},
        {"more lines than bytes", list(3, {record(3), record(3)}), 0},
        {"a count of every bit", list(0xFFFFFFFFu, {record(3)}), 0},
        {"a second line of no kind", list(2, {record(3), record(40)}), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ThickLineTempFile file = WithBytes(c.bytes);
        ThickParametricLineList lines;
        EXPECT_FALSE(lines.Load(file.get(), 277, pattern.get(), false));
        EXPECT_EQ(lines.size(), c.linesRead);
        lines.DeleteAll(true);
    }
}

QString PacxOf(ThickParametricLine& line, int elementKind)
{
    QString text;
    QXmlStreamWriter writer(&text);
    line.SavePacx(writer, elementKind);
    return text;
}

QXmlStreamAttributes FirstElementAttributes(const QString& text, QString& name)
{
    QXmlStreamReader reader(text);
    while (!reader.atEnd()) {
        if (reader.readNext() == QXmlStreamReader::StartElement) {
            name = reader.name().toString();
            return reader.attributes();
        }
    }
    return {};
}

TEST_F(ThickLineRecordTest, ThePacxElementIsNamedByItsKindAndCarriesTheTopstitchIndexOnly)
{
    const char* names[] = {"ThickParametricLine0", "ThickParametricLine1", "Decorstitch",
                           "SeamAllowance",        "SeamStitch0",          "SeamStitch1"};
    TopStitchStyleProperty* style = AddTopStitchStyle("a");
    style->SetTemporaryIndexForSave(2);
    auto stitch = MakeLine(ThickParametricLine::THICK_LINE_STITCH);
    stitch->TopStitchStyleValueChanged(style, true, false, false);
    stitch->SetCurveRadius(2.25f);
    for (int kind = 0; kind < 6; ++kind) {
        QString name;
        const QXmlStreamAttributes attributes = FirstElementAttributes(PacxOf(*stitch, kind), name);
        EXPECT_EQ(name, QString(names[kind]));
        EXPECT_EQ(attributes.value("Index").toString(), QString("2"));
        EXPECT_EQ(attributes.value("CurveRadius").toString(), QString("2.25"));
        EXPECT_FALSE(attributes.hasAttribute("OuterSeamAllowanceOffset"));
    }
    EXPECT_TRUE(PacxOf(*stitch, 2).contains("<ParametricLine "));

    auto puckering = MakeLine(ThickParametricLine::THICK_LINE_OUTERLINE_PUCKERING);
    puckering->PuckeringPropertyValueChanged(AddPuckeringStyle(), true, false, false);
    QString name;
    const QXmlStreamAttributes attributes = FirstElementAttributes(PacxOf(*puckering, 0), name);
    EXPECT_EQ(attributes.value("Index").toString(), QString("0"));
    EXPECT_EQ(attributes.value("StartOuterSeamAllowanceType").toString(), QString("9"));
    EXPECT_TRUE(attributes.hasAttribute("OuterSeamAllowanceOffset"));
}

TEST_F(ThickLineRecordTest, APacxElementIsReadOntoAShapeAndAnUnknownKindIsRefused)
{
    TopStitchStyleProperty* style = AddTopStitchStyle("a");
    for (unsigned i = 0; i < 4; ++i)
        LineAt(*pattern, i)->GetLineGID().SetLineGID(100 + i);
    ThickParametricLineElement element;
    element.flip = true;
    element.extendEnd = false;
    element.thickLineType = ThickParametricLine::THICK_LINE_OUTER_SEAM_ALLOWANCE;
    element.curveRadius = 8.0f;
    element.startOuterSeamAllowanceType = 1;
    element.endOuterSeamAllowanceType = 3;
    element.outerSeamAllowanceOffset = 12.0f;
    element.parametricLine = std::make_unique<ParametricLineElement>();
    element.parametricLine->startLine = LineAt(*pattern, 2)->GetLineGID();
    element.parametricLine->endLine = LineAt(*pattern, 2)->GetLineGID();
    element.parametricLine->startRatio = 0.0f;
    element.parametricLine->endRatio = 1.0f;

    ThickParametricLine line(false);
    ASSERT_TRUE(line.LoadPacx(&element, pattern.get()));
    EXPECT_EQ(line.GetStartLine(), LineAt(*pattern, 2));
    EXPECT_TRUE(line.GetSign());
    EXPECT_FALSE(line.GetExtendEnd());
    EXPECT_FLOAT_EQ(line.GetCurveRadius(), 8.0f);
    EXPECT_EQ(line.GetRealStartOuterSeamAllowanceType(), 1);
    EXPECT_EQ(line.GetRealEndOuterSeamAllowanceType(), 3);
    EXPECT_FLOAT_EQ(line.GetOuterSeamAllowanceLineOffset(), 12.0f);
    EXPECT_EQ(line.GetElementType(), ElementType::OuterSeamAllowanceLine);

    element.thickLineType = ThickParametricLine::THICK_LINE_STITCH;
    element.index = 0;
    ThickParametricLine stitch(false);
    ASSERT_TRUE(stitch.LoadPacx(&element, pattern.get()));
    EXPECT_EQ(stitch.GetTopStitchStyleProperty(), style);
    EXPECT_TRUE(stitch.GetThickRegionList().empty());

    element.thickLineType = 21;
    ThickParametricLine refused(false);
    EXPECT_FALSE(refused.LoadPacx(&element, pattern.get()));
    EXPECT_EQ(refused.GetThickLineType(), ThickParametricLine::THICK_LINE_NONE);
}

} // namespace
