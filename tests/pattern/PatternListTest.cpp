// The pattern list: ownership and copies, adding and removing pieces, lookups, picking,
// bounds and centres.

#include "avatar/Pan.h"
#include "editor/PatternEditor.h"
#include "exchange/GradingRuleTable.h"
#include "pattern/PatternList.h"
#include "geometry2d/Point.h"
#include "registry/Library.h"
#include "scene/TransformerList.h"
#include "scenegraph/Camera.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Tessaline;

namespace {

// A piece that counts its destruction.
class CountedPattern : public Pattern {
  public:
    explicit CountedPattern(int& deleted) : m_Deleted(deleted) {}
    ~CountedPattern() override { ++m_Deleted; }

  private:
    int& m_Deleted;
};

// One drawing of a piece: who, with which flags and grading table.
struct DrawnPiece {
    const Pattern* piece;
    int flags;
    const GradingRuleTable* table;
};

// A piece that records its drawing instead of drawing.
class RecordingPattern : public Pattern {
  public:
    RecordingPattern(std::vector<DrawnPiece>& drawn, bool buttonHead, bool trim)
        : m_Drawn(drawn), m_bTrim(trim)
    {
        if (buttonHead)
            FabricShape2D::Create(false, false, true, false);
    }
    using Pattern::Render;
    void Render(int flags, bool, RenderMode, Camera*, const GradingRuleTable* table) override
    {
        m_Drawn.push_back({this, flags, table});
    }
    bool IsBindingPattern() const override { return m_bTrim; }

  private:
    std::vector<DrawnPiece>& m_Drawn;
    bool m_bTrim;
};

// A closed rectangle piece from corner to corner + size.
void MakeListRectangle(Pattern& pattern, const vec2& corner, const vec2& size)
{
    const std::vector<vec2> points = {corner, corner + vec2(size.x, 0), corner + size,
                                      corner + vec2(0, size.y)};
    pattern.Shape2D::Create(points, {0, 0, 0, 0}, nullptr, true, false, false);
}

void ExpectListVec2(const vec2& actual, const vec2& expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

} // namespace

TEST(PatternListTest, OnlyDeleteAllDeletesAndOnlyWhenOwningOrForced)
{
    struct Case {
        bool owns;
        int action; // 0 destroy the list, 1 DeleteAll(false), 2 DeleteAll(true)
        bool deleted;
    };
    const Case cases[] = {{true, 0, false},  {false, 0, false}, {true, 1, true},
                          {false, 1, false}, {false, 2, true},  {true, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "owns " << c.owns << " action " << c.action);
        int deleted = 0;
        auto* first = new CountedPattern(deleted);
        auto* second = new CountedPattern(deleted);
        {
            PatternList list(c.owns);
            list.push_back(first);
            list.push_back(second);
            list.SetSizeNameList({"S", "M"});
            list.SetCurrentSizeIndex(1);
            if (c.action != 0) {
                list.DeleteAll(c.action == 2);
                EXPECT_TRUE(list.empty());
                EXPECT_TRUE(list.GetSizeNameList().isEmpty());
                EXPECT_EQ(list.GetCurrentSizeIndex(), 1u);
            }
        }
        EXPECT_EQ(deleted, c.deleted ? 2 : 0);
        if (!c.deleted) {
            delete first;
            delete second;
        }
    }
}

TEST(PatternListTest, AssignmentTakesOnlyThePiecesWhileACopyTakesEverything)
{
    Pattern a;
    Pattern b;
    PatternList source(true);
    source.push_back(&a);
    source.push_back(&b);
    source.SetSizeNameList({"S", "M", "L"});
    source.SetCurrentSizeIndex(2);

    PatternList assigned(false);
    assigned.SetSizeNameList({"XS"});
    assigned.push_back(&b);
    assigned = source;
    EXPECT_EQ(assigned, (std::vector<Pattern*>{&a, &b}));
    EXPECT_EQ(assigned.GetSizeNameList(), QStringList{"XS"});
    EXPECT_EQ(assigned.GetCurrentSizeIndex(), 0u);
    EXPECT_FALSE(assigned.OwnsElements());

    PatternList copy(source);
    EXPECT_EQ(copy, (std::vector<Pattern*>{&a, &b}));
    EXPECT_EQ(copy.GetSizeNameList(), (QStringList{"S", "M", "L"}));
    EXPECT_EQ(copy.GetCurrentSizeIndex(), 2u);
    EXPECT_TRUE(copy.OwnsElements());

    source.Clear();
    EXPECT_TRUE(source.empty());
    EXPECT_TRUE(source.GetSizeNameList().isEmpty());
    EXPECT_EQ(source.GetCurrentSizeIndex(), 0u);
    copy.clear();
}

TEST(PatternListTest, LookupsAnswerAbsenceAndPlaces)
{
    Pattern a;
    Pattern b;
    Pattern outside;
    PatternList list(false);
    list.push_back(&a);
    list.push_back(nullptr);
    list.push_back(&b);

    EXPECT_EQ(list.GetPatternIndex(nullptr), PatternList::kNoPattern);
    EXPECT_EQ(list.GetPatternIndex(&outside), PatternList::kNoPattern);
    EXPECT_EQ(list.GetPatternIndex(&b), 2u);
    EXPECT_TRUE(list.HasPattern(&a));
    EXPECT_FALSE(list.HasPattern(&outside));

    PatternList empty(false);
    EXPECT_TRUE(list.IsInclude(empty));
    PatternList some(false);
    some.push_back(&b);
    EXPECT_TRUE(list.IsInclude(some));
    some.push_back(&outside);
    EXPECT_FALSE(list.IsInclude(some));

    list.UpdateIndex();
    EXPECT_EQ(a.GetListIndex(), 0u);
    EXPECT_EQ(b.GetListIndex(), 2u);

    std::vector<Pattern*> pointers = {&b, &a};
    const std::unique_ptr<PatternList> view = PatternList::GetPatternList(pointers);
    EXPECT_EQ(*view, pointers);
    EXPECT_FALSE(view->OwnsElements());
}

TEST(PatternListTest, FindsAPieceOrAnInnerShapeByIdentity)
{
    Pattern a;
    Pattern b;
    MakeListRectangle(a, {0, 0}, {10, 10});
    MakeListRectangle(b, {20, 0}, {10, 10});
    auto* inner =
        new Shape2D(std::vector<vec2>{{22, 2}, {24, 2}, {24, 4}}, nullptr, true, false, false);
    b.AddInnerShape(inner);
    a.GetGID().UpdateGID(true);
    b.GetGID().UpdateGID(true);
    inner->GetGID().UpdateGID(true);
    PatternList list(false);
    list.push_back(&a);
    list.push_back(&b);

    EXPECT_EQ(list.GetPatternFromGID(b.GetGID()), &b);
    EXPECT_EQ(list.GetPatternFromGID(inner->GetGID()), inner);
    Pattern stranger;
    stranger.GetGID().UpdateGID(true);
    EXPECT_EQ(list.GetPatternFromGID(stranger.GetGID()), nullptr);
}

TEST(PatternListTest, DeleteAllSelectedKeepsLockedPiecesAndTheOrder)
{
    Pattern pieces[4];
    PatternEditor editor;
    PatternList list(false);
    for (int i = 0; i < 4; ++i) {
        MakeListRectangle(pieces[i], {30.0f * float(i), 0}, {10, 10});
        list.push_back(&pieces[i]);
        editor.AddChild(&pieces[i]);
    }
    pieces[1].Select();
    pieces[2].Select();
    pieces[2].SetLockStateOfAllLinesAndPoints(true, false);
    pieces[3].Select();

    list.DeleteAllSelected();
    EXPECT_EQ(list, (std::vector<Pattern*>{&pieces[0], &pieces[2]}));
    EXPECT_EQ(pieces[1].GetParent(), nullptr);
    EXPECT_EQ(pieces[3].GetParent(), nullptr);
    EXPECT_EQ(pieces[2].GetParent(), &editor);
    editor.DetachAllChildren();
}

TEST(PatternListTest, APieceLeftWithTooFewPointsIsDeletedWithItsSelection)
{
    struct Case {
        const char* name;
        std::vector<int> selectedPoints;
        bool removed;
    };
    const Case cases[] = {
        {"one corner", {0}, false}, {"two corners", {0, 2}, true}, {"nothing", {}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Pattern piece;
        MakeListRectangle(piece, {0, 0}, {10, 10});
        for (int point : c.selectedPoints)
            piece.GetPointList()[std::size_t(point)]->Select();
        PatternList list(false);
        list.push_back(&piece);
        list.DeleteAllSelected();
        EXPECT_EQ(list.empty(), c.removed);
    }
}

TEST(PatternListTest, SelectedTransformersArePiecesThenTheirSelectedChildren)
{
    Pattern whole;
    Pattern partly;
    MakeListRectangle(whole, {0, 0}, {10, 10});
    MakeListRectangle(partly, {20, 0}, {10, 10});
    auto* inner =
        new Shape2D(std::vector<vec2>{{22, 2}, {24, 2}, {24, 4}}, nullptr, true, false, false);
    partly.AddInnerShape(inner);
    inner->Select();
    whole.Select();
    PatternList list(false);
    list.push_back(&whole);
    list.push_back(&partly);

    TransformerList selected;
    list.GetSelectedTransformerList(selected);
    EXPECT_EQ(std::vector<Transformer*>(selected.begin(), selected.end()),
              (std::vector<Transformer*>{&whole, inner}));
}

TEST(PatternListTest, PickReturnsTheFirstPieceHit)
{
    Library::GetInstance();
    Pattern first;
    Pattern second;
    MakeListRectangle(first, {0, 0}, {100, 100});
    MakeListRectangle(second, {50, 50}, {100, 100});
    Camera camera;
    camera.SetOrthographicProjection(310.0f, 390.0f);
    PatternList list(false);
    list.push_back(&second);
    list.push_back(&first);

    EXPECT_EQ(list.Pick({75, 75}, 1.0f, &camera), &second);
    EXPECT_EQ(list.Pick({25, 25}, 1.0f, &camera), &first);
    EXPECT_EQ(list.Pick({400, 400}, 1.0f, &camera), nullptr);
    Library::DestroyInstance();
}

TEST(PatternListTest, BoundsAndCentresOfThePieces)
{
    Pattern left;
    Pattern right;
    MakeListRectangle(left, {-2, 3}, {4, 2});
    MakeListRectangle(right, {6, 6}, {4, 5});
    PatternList list(false);
    vec2 min(-99, -99);
    vec2 max(99, 99);
    list.GetBoundingRectangle(min, max);
    ExpectListVec2(min, {-99, -99});
    EXPECT_EQ(list.GetTFCenter(), vec3(0, 0, 0));

    list.push_back(&left);
    list.push_back(&right);
    list.GetBoundingRectangle(min, max);
    ExpectListVec2(min, {-2, 3});
    ExpectListVec2(max, {10, 11});
    ExpectListVec2(list.GetCenter(), {4, 7});
    ExpectListVec2(list.GetMirrorCenter({10, -50}), {16, 7});
    ExpectListVec2(list.GetCenterForPatternPaste(), {4, 7});
}

TEST(PatternListTest, AnOpenPieceIsPastedAboutTheMiddleOfItsOutline)
{
    Pattern open;
    open.Shape2D::Create(std::vector<vec2>{{0, 0}, {10, 0}, {10, 30}}, {0, 0, 0}, nullptr, false,
                         false, false);
    PatternList list(false);
    list.push_back(&open);
    // Half of the 40 mm outline lies 10 mm along the second line; the box centre is (5, 15).
    ExpectListVec2(list.GetCenterForPatternPaste(), {10, 10});

    Pattern closed;
    MakeListRectangle(closed, {0, 0}, {10, 30});
    PatternList single(false);
    single.push_back(&closed);
    ExpectListVec2(single.GetCenterForPatternPaste(), {5, 15});
}

TEST(PatternListTest, The3DBoxAndCentreJoinThePieces)
{
    Pattern a;
    Pattern b;
    std::vector<vec2> flat = {{0, 0}, {1, 0}, {0, 2}};
    std::vector<unsigned> triangles = {0, 1, 2};
    std::vector<vec3> positionsA = {{0, 0, 0}, {2, 0, 4}, {0, 2, 0}};
    a.MakeMesh(positionsA, flat, triangles);
    std::vector<vec3> positionsB = {{-5, 1, 1}, {-4, 1, 1}, {-5, 3, -2}};
    b.MakeMesh(positionsB, flat, triangles);
    PatternList list(false);
    EXPECT_FALSE(list.GetAABB().IsValid());
    list.push_back(&a);
    list.push_back(&b);
    const TSAABB<vec3> box = list.GetAABB();
    EXPECT_EQ(box.min, vec3(-5, 0, -2));
    EXPECT_EQ(box.max, vec3(2, 3, 4));
}

class PatternListRegistryTest : public ::testing::Test {
  protected:
    void SetUp() override { Library::GetInstance()->GetRoot().AddChild(&m_Editor); }
    void TearDown() override
    {
        m_Editor.DetachAllChildren();
        Library::GetInstance()->GetRoot().DetachAllChildren();
        Library::DestroyInstance();
    }
    PatternEditor m_Editor;
};

TEST_F(PatternListRegistryTest, AddedPiecesAreRegisteredReferredAndChildrenOfTheEditor)
{
    Library* const library = Library::GetInstance();
    auto* piece = new Pattern();
    PatternList list(false);
    list.AddPattern(piece, &m_Editor);
    list.AddPattern(nullptr, &m_Editor);

    EXPECT_EQ(list, std::vector<Pattern*>{piece});
    EXPECT_EQ(piece->GetReferCount(), 1u);
    EXPECT_EQ(piece->GetParent(), &m_Editor);
    const auto& registered = library->GetRegisteredPatternList();
    EXPECT_NE(std::find(registered.begin(), registered.end(), piece), registered.end());
    m_Editor.DetachAllChildren();
    library->UnlinkPattern(piece);
}

TEST_F(PatternListRegistryTest, ButtonHeadsAreDrawnLastAndTrimsOnlyWhenAsked)
{
    m_Editor.AddGradingRuleTable(
        std::make_unique<GradingRuleTable>("Coat", QStringList{"S", "M"}, 0));
    const GradingRuleTable* coat = m_Editor.GetGradingRuleTable("Coat");
    std::vector<DrawnPiece> drawn;
    RecordingPattern head(drawn, true, false);
    RecordingPattern front(drawn, false, false);
    RecordingPattern binding(drawn, false, true);
    RecordingPattern back(drawn, false, false);
    front.SetGradeRuleName("Coat");
    PatternList list(false);
    for (Pattern* piece : std::vector<Pattern*>{&head, &front, &binding, &back})
        list.push_back(piece);
    EXPECT_EQ(head.GetPatternType(), PATTERN_TYPE_BUTTON_HEAD);

    for (bool drawTrims : {false, true}) {
        SCOPED_TRACE(drawTrims ? "with trims" : "without trims");
        drawn.clear();
        list.Render(5, false, RenderMode(), nullptr, false, drawTrims);
        std::vector<const Pattern*> order;
        for (const DrawnPiece& d : drawn)
            order.push_back(d.piece);
        const std::vector<const Pattern*> expected =
            drawTrims ? std::vector<const Pattern*>{&front, &binding, &back, &head}
                      : std::vector<const Pattern*>{&front, &back, &head};
        ASSERT_EQ(order, expected);
        EXPECT_EQ(drawn[0].table, coat);
        EXPECT_EQ(drawn[0].flags, 5);
        EXPECT_EQ(drawn.back().table, nullptr);
        if (drawTrims) {
            EXPECT_EQ(drawn[1].flags, 0x9000);
        }
    }
}

TEST_F(PatternListRegistryTest, TheCommonPanIsTheOneEveryPieceIsArrangedOn)
{
    Library* const library = Library::GetInstance();
    auto torso = std::make_unique<Pan>();
    torso->SetName("Torso");
    auto arm = std::make_unique<Pan>();
    arm->SetName("Arm");
    library->GetPanList().push_back(torso.get());
    library->GetPanList().push_back(arm.get());
    Pattern front;
    Pattern back;
    PatternList list(false);
    EXPECT_EQ(list.GetCommonBoundingVolume(), nullptr);
    list.push_back(&front);
    list.push_back(&back);

    struct Case {
        const char* front;
        const char* back;
        Pan* common;
    };
    const Case cases[] = {{"Torso", "Torso", torso.get()},
                          {"Torso", "Arm", nullptr},
                          {"Torso", "Nowhere", nullptr},
                          {"Nowhere", "Nowhere", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.front << " / " << c.back);
        front.GetArrangementPoint().SetPanName(c.front);
        back.GetArrangementPoint().SetPanName(c.back);
        EXPECT_EQ(list.GetCommonBoundingVolume(), c.common);
    }
    library->GetPanList().clear();
}
