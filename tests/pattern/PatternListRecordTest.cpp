// The pattern list record: kinds, size names, symmetric and instance links by place, and
// records whose entries or links cannot be read.

#include "pattern/PatternTestSupport.h"
#include "support/DebugMessageCapture.h"

#include "editor/PatternEditor.h"
#include "exchange/GradingRuleTable.h"
#include "fabric/FabricLibrary.h"
#include "fileformat/PatternFileLoadOption.h"
#include "pattern/CurvedPattern.h"
#include "pattern/PatternList.h"
#include "registry/Library.h"
#include "scene/LinkedPrimitive.h"
#include "scene/SymmetryPairVector.h"
#include "sewingstyle/ThickParametricLine.h"
#include "sewingstyle/ThickParametricLineList.h"

#include "mathsim/TSVariantArray.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

using namespace Tessaline;

// An owning list that deletes its pieces when it goes (a plain list never does), first
// taking them out of the registry, which the piece records may have started.
class OwningList : public PatternList {
  public:
    OwningList() : PatternList(true) {}
    ~OwningList() override
    {
        for (Pattern* piece : *this) {
            if (Library::HasInstance())
                Library::GetInstance()->GetRegisteredPatternList().Erase(piece);
            while (piece->GetReferCount() != 0)
                piece->MinusRefer();
        }
        DeleteAll(false);
    }
};

// A registry for the whole test, as the pieces' records use one; declared before the lists
// so that it goes after them.
class ScopedListRegistry {
  public:
    ScopedListRegistry() { Library::GetInstance(); }
    ~ScopedListRegistry() { Library::DestroyInstance(); }
    ScopedListRegistry(const ScopedListRegistry&) = delete;
    ScopedListRegistry& operator=(const ScopedListRegistry&) = delete;
};

namespace {

constexpr unsigned kListRecordVersion = 1200;

void MakeListSquare(Pattern& pattern, float x)
{
    const std::vector<vec2> points = {{x, 0}, {x + 10, 0}, {x + 10, 10}, {x, 10}};
    pattern.Shape2D::Create(points, {0, 0, 0, 0}, nullptr, true, false, false);
}

// An owning list of count square pieces, 20 mm apart.
void FillListSquares(PatternList& list, int count)
{
    for (int i = 0; i < count; ++i) {
        auto* piece = new Pattern();
        MakeListSquare(*piece, 20.0f * float(i));
        list.push_back(piece);
    }
}

bool LoadListRecord(PatternList& list, const TSVariantMap& record, bool append, unsigned baseIndex)
{
    FabricLibrary fabrics;
    const PatternFileLoadOption option(append, QStringLiteral("/tmp/garment/coat.qgar"));
    return list.LoadPac(record, option, kListRecordVersion, nullptr, baseIndex, 0, fabrics, 0, 0, 0,
                        false, false);
}

Pattern* SymmetricPieceOf(Pattern* piece)
{
    return LinkedPrimitive::GetSymmetry(piece, false);
}

// The other members of the piece's instance ring.
std::set<Pattern*> InstancePiecesOf(Pattern* piece)
{
    std::vector<Pattern*> ring;
    LinkedPrimitive::GetLinkedElementsExceptMe(piece, false, true, ring);
    return {ring.begin(), ring.end()};
}

std::vector<int32_t> IntsOf(const TSVariantArray& array)
{
    std::vector<int32_t> out;
    array.toVector(out);
    return out;
}

std::set<uint32_t> StoredInstancePlaces(const TSVariantMap& record, std::size_t place)
{
    TSVariantList list;
    TSVariantMap entry;
    TSVariantArray places;
    std::vector<uint32_t> out;
    if (record.toList("listInstance", list) && list[place].toMap(entry) &&
        entry.toArray("arrInstanceIndex", places))
        places.toVector(out);
    return {out.begin(), out.end()};
}

} // namespace

// Symmetric pieces at places 2 and 5, an instance ring at 0, 1 and 3, a plain piece at 4.
class LinkedGarment : public ::testing::Test {
  protected:
    void SetUp() override
    {
        FillListSquares(m_Source, 6);
        m_Source[2]->LinkSymmetry(static_cast<Symmetry*>(m_Source[5]));
        m_Source[0]->LinkInstance(static_cast<Instance*>(m_Source[1]));
        m_Source[0]->LinkInstance(static_cast<Instance*>(m_Source[3]));
        m_Source.SetSizeNameList({"S", "M"});
        m_Source.SetCurrentSizeIndex(1);
        m_Source.SavePac(m_Record, false);
    }
    void TearDown() override
    {
        for (PatternList* list : {&m_Source, &m_Loaded})
            for (Pattern* piece : *list)
                if (piece)
                    piece->UnlinkInstance(true);
    }
    ScopedListRegistry m_Registry;
    OwningList m_Source;
    OwningList m_Loaded;
    TSVariantMap m_Record;
};

TEST_F(LinkedGarment, TheRecordStoresPartnersByPlace)
{
    uint32_t sizeIndex = 0;
    ASSERT_TRUE(m_Record.toUInt("uiCurrentSizeIndex", sizeIndex));
    EXPECT_EQ(sizeIndex, 1u);
    TSVariantArray symmetric;
    ASSERT_TRUE(m_Record.toArray("arrSymmetricIndex", symmetric));
    EXPECT_EQ(IntsOf(symmetric), (std::vector<int32_t>{-1, -1, 5, -1, -1, 2}));
    EXPECT_EQ(StoredInstancePlaces(m_Record, 0), (std::set<uint32_t>{1, 3}));
    EXPECT_EQ(StoredInstancePlaces(m_Record, 1), (std::set<uint32_t>{0, 3}));
    EXPECT_EQ(StoredInstancePlaces(m_Record, 3), (std::set<uint32_t>{0, 1}));
    EXPECT_TRUE(StoredInstancePlaces(m_Record, 4).empty());
}

TEST_F(LinkedGarment, ARecordAppendedAfterOtherPiecesLinksTheRaisedPlaces)
{
    FillListSquares(m_Loaded, 3);
    ASSERT_TRUE(LoadListRecord(m_Loaded, PatternTestSupport::ThroughCodec(m_Record), true, 3));
    ASSERT_EQ(m_Loaded.size(), 9u);

    EXPECT_EQ(SymmetricPieceOf(m_Loaded[5]), m_Loaded[8]);
    EXPECT_EQ(SymmetricPieceOf(m_Loaded[8]), m_Loaded[5]);
    EXPECT_EQ(InstancePiecesOf(m_Loaded[3]), (std::set<Pattern*>{m_Loaded[4], m_Loaded[6]}));
    EXPECT_EQ(InstancePiecesOf(m_Loaded[4]), (std::set<Pattern*>{m_Loaded[3], m_Loaded[6]}));
    for (std::size_t place : {0, 1, 2, 7}) {
        EXPECT_EQ(SymmetricPieceOf(m_Loaded[place]), nullptr) << place;
        EXPECT_TRUE(InstancePiecesOf(m_Loaded[place]).empty()) << place;
    }
    // Each piece comes back with its own outline.
    for (std::size_t k = 0; k < 6; ++k)
        EXPECT_FLOAT_EQ(m_Loaded[3 + k]->GetBoundingRectangle().min.x, 20.0f * float(k)) << k;
    // The names make a grading table in the editor, not the list's own field.
    EXPECT_EQ(m_Loaded.GetCurrentSizeIndex(), 1u);
    EXPECT_TRUE(m_Loaded.GetSizeNameList().isEmpty());
}

TEST_F(LinkedGarment, SavingTheLoadedListGivesTheSameLinks)
{
    ASSERT_TRUE(LoadListRecord(m_Loaded, m_Record, false, 0));
    TSVariantMap again;
    m_Loaded.SavePac(again, false);
    TSVariantArray first;
    TSVariantArray second;
    ASSERT_TRUE(m_Record.toArray("arrSymmetricIndex", first));
    ASSERT_TRUE(again.toArray("arrSymmetricIndex", second));
    EXPECT_EQ(IntsOf(first), IntsOf(second));
    for (std::size_t place = 0; place < 6; ++place)
        EXPECT_EQ(StoredInstancePlaces(again, place), StoredInstancePlaces(m_Record, place))
            << place;
}

TEST_F(LinkedGarment, BrokenLinksAreSkippedAndTheRestLoads)
{
    // Entry 1 is not a piece; 2 names itself, 4 names a place beyond the record and 3
    // names the piece that is missing. The pair 0 <-> 5 keeps its places.
    TSVariantList pieces;
    ASSERT_TRUE(m_Record.toList("listPattern", pieces));
    TSVariantList broken;
    for (std::size_t k = 0; k < pieces.size(); ++k)
        broken.appendVal(k == 1 ? TSVariant(uint32_t(7)) : pieces[k]);
    TSVariantMap record = m_Record;
    record.addKeyVal("listPattern", std::move(broken));
    const int32_t symmetric[] = {5, -1, 2, 1, 40, 0};
    record.addKeyVal("arrSymmetricIndex", TSVariantArray(symmetric, 6));
    TSVariantList instances;
    for (const std::vector<uint32_t>& places :
         std::vector<std::vector<uint32_t>>{{3, 99}, {}, {}, {0}, {}, {}}) {
        TSVariantMap entry;
        entry.addKeyVal("arrInstanceIndex", TSVariantArray(places.data(), places.size()));
        instances.appendVal(std::move(entry));
    }
    record.addKeyVal("listInstance", std::move(instances));

    DebugMessageCapture capture;
    ASSERT_TRUE(LoadListRecord(m_Loaded, record, false, 0));
    ASSERT_EQ(m_Loaded.size(), 5u);
    // Places after the skipped entry: record 2 -> list 1, record 3 -> 2, record 5 -> 4.
    EXPECT_FLOAT_EQ(m_Loaded[4]->GetBoundingRectangle().min.x, 100.0f);
    EXPECT_EQ(SymmetricPieceOf(m_Loaded[0]), m_Loaded[4]);
    EXPECT_EQ(SymmetricPieceOf(m_Loaded[4]), m_Loaded[0]);
    for (std::size_t place : {1, 2, 3})
        EXPECT_EQ(SymmetricPieceOf(m_Loaded[place]), nullptr) << place;
    EXPECT_EQ(InstancePiecesOf(m_Loaded[0]), std::set<Pattern*>{m_Loaded[2]});
    const QString log = capture.messages().join('\n');
    EXPECT_TRUE(log.contains("entry 1 is not a piece")) << log.toStdString();
    EXPECT_TRUE(log.contains("piece 2 is its own symmetric partner")) << log.toStdString();
    EXPECT_TRUE(log.contains("symmetric link of piece 3 names no piece (1)")) << log.toStdString();
    EXPECT_TRUE(log.contains("symmetric link of piece 4 names no piece (40)")) << log.toStdString();
    EXPECT_TRUE(log.contains("instance link of piece 0 names no piece (99)")) << log.toStdString();
}

TEST_F(LinkedGarment, LinkArraysOfAnotherLengthAreReadOnlyForExistingPieces)
{
    TSVariantMap record = m_Record;
    const int32_t shortSymmetric[] = {-1, -1, 5};
    record.addKeyVal("arrSymmetricIndex", TSVariantArray(shortSymmetric, 3));
    TSVariantList instances;
    record.toList("listInstance", instances);
    TSVariantList longer = instances;
    longer.appendVal(longer[0]);
    record.addKeyVal("listInstance", std::move(longer));

    DebugMessageCapture capture;
    ASSERT_TRUE(LoadListRecord(m_Loaded, record, false, 0));
    ASSERT_EQ(m_Loaded.size(), 6u);
    EXPECT_EQ(SymmetricPieceOf(m_Loaded[2]), m_Loaded[5]);
    EXPECT_EQ(InstancePiecesOf(m_Loaded[0]).size(), 2u);
    const QString log = capture.messages().join('\n');
    EXPECT_TRUE(log.contains("\"arrSymmetricIndex\" holds 3 entries for 6 pieces"));
    EXPECT_TRUE(log.contains("\"listInstance\" holds 7 entries for 6 pieces"));
}

TEST(PatternListRecordTest, ARecordWithoutPiecesIsRefused)
{
    ScopedListRegistry registry;
    OwningList list;
    TSVariantMap record;
    record.addKeyVal("uiCurrentSizeIndex", uint32_t(3));
    DebugMessageCapture capture;
    EXPECT_FALSE(LoadListRecord(list, record, false, 0));
    EXPECT_TRUE(list.empty());
}

TEST(PatternListRecordTest, KindsAreStoredInBothCodesAndReadBack)
{
    ScopedListRegistry registry;
    OwningList source;
    source.push_back(new Pattern());
    source.push_back(new CurvedPattern());
    TSVariantMap record;
    source.SavePac(record, false);
    TSVariantList pieces;
    ASSERT_TRUE(record.toList("listPattern", pieces));
    const uint32_t oldCodes[] = {0, 1};
    const int32_t codes[] = {0, 3};
    for (std::size_t k = 0; k < 2; ++k) {
        TSVariantMap entry;
        ASSERT_TRUE(pieces[k].toMap(entry));
        uint32_t old = 99;
        PatternType kind = PATTERN_TYPE_BINDING;
        EXPECT_TRUE(entry.toUInt("uiPatternType", old));
        EXPECT_TRUE(entry.toEnum("enPatternType", kind));
        EXPECT_EQ(old, oldCodes[k]);
        EXPECT_EQ(int32_t(kind), codes[k]);
    }

    OwningList loaded;
    ASSERT_TRUE(LoadListRecord(loaded, record, false, 0));
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0]->GetPatternType(), PATTERN_TYPE_PATTERN);
    EXPECT_NE(dynamic_cast<CurvedPattern*>(loaded[1]), nullptr);
}

TEST(PatternListRecordTest, AKindThatIsNoEnumerationFallsBackToTheOlderCode)
{
    struct Case {
        const char* name;
        bool withKind;
        bool kindAsText;
        uint32_t oldCode;
        bool curved;
    };
    const Case cases[] = {{"older code only", false, false, 1, true},
                          {"text kind", true, true, 1, true},
                          {"older plain", false, false, 0, false},
                          {"unknown older code", false, false, 9, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedListRegistry registry;
        OwningList source;
        source.push_back(new Pattern());
        TSVariantMap record;
        source.SavePac(record, false);
        TSVariantList pieces;
        record.toList("listPattern", pieces);
        TSVariantMap entry;
        pieces[0].toMap(entry);
        entry.remove("enPatternType");
        if (c.withKind)
            entry.addKeyVal("enPatternType", c.kindAsText ? TSVariant("3") : TSVariant(int32_t(3)));
        entry.addKeyVal("uiPatternType", c.oldCode);
        TSVariantList one;
        one.appendVal(std::move(entry));
        record.addKeyVal("listPattern", std::move(one));

        OwningList loaded;
        testing::internal::CaptureStdout();
        ASSERT_TRUE(LoadListRecord(loaded, record, false, 0));
        const std::string out = testing::internal::GetCapturedStdout();
        ASSERT_EQ(loaded.size(), 1u);
        EXPECT_EQ(dynamic_cast<CurvedPattern*>(loaded[0]) != nullptr, c.curved);
        EXPECT_EQ(out.find("Wrong type-conversion : toEnum()") != std::string::npos, c.kindAsText);
    }
}

class PatternListRecordEditorTest : public ::testing::Test {
  protected:
    void SetUp() override { Library::GetInstance()->GetRoot().AddChild(&m_Editor); }
    void TearDown() override
    {
        m_Editor.DetachAllChildren();
        Library* const library = Library::GetInstance();
        for (Pattern* piece : m_Loaded)
            if (!m_Ghost)
                library->UnlinkPattern(piece);
        if (m_Ghost)
            m_Loaded.DeleteAll(true);
        m_Loaded.clear();
        library->GetRoot().DetachAllChildren();
        Library::DestroyInstance();
    }
    TSVariantMap RecordWithSizes(const QStringList& names)
    {
        OwningList source;
        FillListSquares(source, 2);
        source[0]->SetGradeRuleName("Coat rules");
        source.SetSizeNameList(names);
        TSVariantMap record;
        source.SavePac(record, false);
        return record;
    }
    PatternEditor m_Editor;
    PatternList m_Loaded{false};
    bool m_Ghost = false;
};

TEST_F(PatternListRecordEditorTest, TwoSizeNamesMakeOneGradingTableNamedByTheFile)
{
    ASSERT_TRUE(LoadListRecord(m_Loaded, RecordWithSizes({"S", "", "M"}), false, 0));
    ASSERT_EQ(m_Editor.GetGradingRuleTableList().size(), 1u);
    const GradingRuleTable& table = *m_Editor.GetGradingRuleTableList().front();
    EXPECT_EQ(table.GetName(), QStringLiteral("/tmp/garment/coat.qgar"));
    EXPECT_EQ(table.GetSizeNameList(), (QStringList{"S", "M"}));
    // The only table names the pieces that named none.
    EXPECT_EQ(m_Loaded[0]->GetGradeRuleName(), QStringLiteral("Coat rules"));
    EXPECT_EQ(m_Loaded[1]->GetGradeRuleName(), QStringLiteral("/tmp/garment/coat.qgar"));
    // The pieces joined the garment.
    EXPECT_EQ(m_Loaded[0]->GetParent(), &m_Editor);
    EXPECT_EQ(m_Loaded[0]->GetReferCount(), 1u);
}

TEST_F(PatternListRecordEditorTest, OneSizeNameMakesNoGradingTable)
{
    ASSERT_TRUE(LoadListRecord(m_Loaded, RecordWithSizes({"M"}), false, 0));
    EXPECT_TRUE(m_Editor.GetGradingRuleTableList().empty());
    EXPECT_TRUE(m_Loaded[1]->GetGradeRuleName().isEmpty());
}

TEST_F(PatternListRecordEditorTest, AGhostLoadRegistersNothing)
{
    m_Ghost = true;
    const std::size_t registered = Library::GetInstance()->GetRegisteredPatternList().size();
    ASSERT_TRUE(m_Loaded.LoadCopiedPacForGhost(RecordWithSizes({"M"})));
    ASSERT_EQ(m_Loaded.size(), 2u);
    EXPECT_EQ(Library::GetInstance()->GetRegisteredPatternList().size(), registered);
    EXPECT_EQ(m_Loaded[0]->GetParent(), nullptr);
    EXPECT_EQ(m_Loaded[0]->GetReferCount(), 0u);
    EXPECT_EQ(m_Editor.GetChildCount(), 0u);
}

TEST(PatternListRecordTest, LoadingMirrorsTheRicherPuckeringOntoItsSymmetricPartner)
{
    ScopedListRegistry registry;
    OwningList list;
    FillListSquares(list, 2);
    Pattern& left = *list[0];
    Pattern& right = *list[1];
    left.LinkSymmetry(static_cast<Symmetry*>(&right));
    const auto addPuckering = [](Pattern& piece, std::size_t line) {
        auto* puckering =
            new ThickParametricLine(ThickParametricLine::THICK_LINE_OUTERLINE_PUCKERING);
        puckering->Create(&piece, piece.GetLineList()[line], piece.GetLineList()[line], 0.25f,
                          0.75f, true);
        piece.InsertThickParametricLineList(puckering, 7);
        piece.AddToOwnedList(puckering, 7);
        return puckering;
    };
    ThickParametricLine* const kept = addPuckering(left, 0);
    addPuckering(left, 2);
    ThickParametricLine* const former = addPuckering(right, 1);

    // A record without pieces still puts the whole list in order.
    TSVariantMap record;
    record.addKeyVal("listPattern", TSVariantList());
    ASSERT_TRUE(LoadListRecord(list, record, true, 2));

    ThickParametricLineList lines;
    right.GetThickParametricLineList(lines, 7);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(std::find(lines.begin(), lines.end(), former), lines.end());
    EXPECT_EQ(lines[0]->GetShape2D(), &right);
    EXPECT_EQ(lines[0]->GetStartLine(), right.GetLineList()[0]);
    EXPECT_EQ(LinkedPrimitive::GetSymmetry(lines[0], false), kept);
    EXPECT_EQ(LinkedPrimitive::GetSymmetry(kept, false), lines[0]);
    EXPECT_EQ(former->Symmetry::GetSymmetry(), nullptr);
    ThickParametricLineList leftLines;
    left.GetThickParametricLineList(leftLines, 7);
    EXPECT_EQ(leftLines.size(), 2u);

    // Once mirrored, the pair is left alone.
    ASSERT_TRUE(LoadListRecord(list, record, true, 2));
    ThickParametricLineList again;
    right.GetThickParametricLineList(again, 7);
    EXPECT_EQ(std::vector<ThickParametricLine*>(again.begin(), again.end()),
              std::vector<ThickParametricLine*>(lines.begin(), lines.end()));
    SymmetryPairVector removed;
    left.UnlinkSymmetry(removed);
}
