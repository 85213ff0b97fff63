// Button placement in the pattern editor: the button lists and their scan filters, the pick
// of a sewing area in the pattern window, and the ray cast through stacked cloth sheets
// that finds the layers a button is sewn through.
#include "support/EditorTestFrame.h"

#include "cloth/ClothController.h"
#include "editor/PatternEditor.h"
#include "fabric/ParametricPoint.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "scene/GlueData.h"
#include "scene/SymmetryPairVector.h"
#include "scene/Transformer3D.h"
#include "scene/UnReFunction.h"
#include "scene/UnReMultipleOperations.h"
#include "tool/ButtonItem.h"
#include "trim/ButtonHead.h"
#include "trim/ButtonHeadStyle.h"
#include "trim/ButtonHole.h"
#include "trim/DialogCreateButtonHeadHole.h"

#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QSpinBox>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Tessaline;

namespace {

// A flat 100 x 100 sheet of two triangles at height z; its 2D mesh is the sheet seen from
// above. flipped reverses the corner order, so the triangle normals point down (-z)
// instead of up.
void MakeSheet(Pattern& sheet, float z, bool flipped = false)
{
    std::vector<vec3> positions = {{0, 0, z}, {100, 0, z}, {100, 100, z}, {0, 100, z}};
    std::vector<vec2> flat = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    std::vector<unsigned int> indices = {0, 1, 2, 0, 2, 3};
    if (flipped)
        indices = {0, 2, 1, 0, 3, 2};
    sheet.MakeMesh(positions, flat, indices);
}

// The point above (x, y) on the sheet's first triangle (x >= y).
ParametricPoint PointOn(Pattern& sheet, float x, float y)
{
    // Corners (0,0), (100,0), (100,100): a = 1 - x/100, b = (x - y)/100, c = y/100.
    return ParametricPoint(&sheet, 0, vec3(1.0f - x / 100.0f, (x - y) / 100.0f, y / 100.0f));
}

// Answers the layer dialog when it runs modally: sets the spin box to value and clicks OK,
// or with a negative value clicks CANCEL. Records the count the dialog opened with.
class LayerDialogDriver {
  public:
    explicit LayerDialogDriver(int value) : m_Value(value)
    {
        QObject::connect(&m_Timer, &QTimer::timeout, [this] { Poll(); });
        m_Timer.start(5);
    }
    int OpenedWith() const { return m_OpenedWith; }

  private:
    void Poll()
    {
        auto* dialog = qobject_cast<DialogCreateButtonHeadHole*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        m_OpenedWith = dialog->GetLayerSpinBox()->value();
        if (m_Value >= 0)
            dialog->GetLayerSpinBox()->setValue(m_Value);
        const char* button = m_Value >= 0 ? "pushButtonOK" : "pushButtonCancel";
        dialog->findChild<QPushButton*>(QString::fromLatin1(button))->click();
    }

    int m_Value;
    int m_OpenedWith = -1;
    QTimer m_Timer;
};

class ButtonPlacementTest : public QorTestSupport::PatternEditorFixture {
  protected:
    void SetUp() override
    {
        PatternEditorFixture::SetUp();
        style.SetWidth(200.0f);
        top.Shape2D::Create({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {0, 0, 0, 0}, nullptr, true,
                            false, false);
        MakeSheet(top, 0.0f);
        editor->patternList.push_back(&top);
    }
    void TearDown() override
    {
        if (library->GetClothController())
            library->GetClothController()->GetPatternList().clear();
        editor->patternList.clear();
        heads.clear();
        PatternEditorFixture::TearDown();
    }

    // A head sewn at the given points, facing front on each, added to the garment.
    ButtonHead* AddHead(std::vector<ParametricPoint> points)
    {
        std::vector<BTN_FACE_TYPE> faces(points.size(), BTN_FACE_FRONT);
        heads.push_back(std::make_unique<ButtonHead>(&style, points, faces));
        editor->patternList.push_back(heads.back().get());
        return heads.back().get();
    }
    // A hole on the pattern, sewn at the point, left to the pattern to free.
    ButtonHole* AddHole(Pattern& pattern, const ParametricPoint& point)
    {
        auto* hole = new ButtonHole();
        hole->GetButtonSewingAreaList().emplace_back(point, BTN_FACE_FRONT, Measure2D(), false);
        pattern.AddPrintTexture(hole);
        return hole;
    }
    // The 3D garment holding the given sheets, in order.
    void MakeGarment(const std::vector<Pattern*>& sheets)
    {
        auto* garment = new ClothController();
        library->AddController(garment);
        garment->GetPatternList() = sheets;
    }

    ButtonHeadStyle style;
    Pattern top;
    std::vector<std::unique_ptr<ButtonHead>> heads;
};

TEST_F(ButtonPlacementTest, ListsFilterByScanAndAppend)
{
    ButtonHead* firstAreaSelected = AddHead({PointOn(top, 50, 10), PointOn(top, 60, 10)});
    firstAreaSelected->SelectBSA(0);
    ButtonHead* secondAreaSelected = AddHead({PointOn(top, 50, 20), PointOn(top, 60, 20)});
    secondAreaSelected->SelectBSA(1);
    ButtonHead* unselected = AddHead({PointOn(top, 50, 30)});
    ButtonHole* hole = AddHole(top, PointOn(top, 70, 30));
    hole->SelectBSA(0);

    struct Case {
        ButtonItemScanType scan;
        std::vector<ButtonBase*> expected;
    };
    const std::vector<Case> cases = {
        {BUTTON_SCAN_ALL, {firstAreaSelected, secondAreaSelected, unselected, hole}},
        {BUTTON_SCAN_SELECTED, {firstAreaSelected, secondAreaSelected, hole}},
        {BUTTON_SCAN_FIRST_AREA_SELECTED, {firstAreaSelected, hole}},
        {BUTTON_SCAN_TOPMOST_PATTERN_SELECTED, {}},
        {BUTTON_SCAN_SYMMETRIC_TOPMOST_PATTERN, {}},
        {BUTTON_SCAN_GLUED_HEAD, {}},
        {BUTTON_SCAN_SEWN_HEAD, {firstAreaSelected, secondAreaSelected, unselected}},
        {BUTTON_SCAN_SELECTED_OR_FIRST_AREA, {firstAreaSelected, secondAreaSelected, hole}},
        {BUTTON_SCAN_FIRST_AREA, {firstAreaSelected, hole}},
        {BUTTON_SCAN_SELECTED_NOT_FIRST_AREA, {secondAreaSelected}},
        {ButtonItemScanType(10), {}},
    };
    for (const Case& c : cases) {
        std::vector<ButtonBase*> bases;
        editor->GetButtonBaseList(bases, c.scan);
        EXPECT_EQ(bases, c.expected) << "scan " << int(c.scan);
    }

    top.Select();
    ASSERT_TRUE(top.IsSelected());
    std::vector<ButtonHead*> list = {unselected};
    editor->GetButtonHeadList(list, BUTTON_SCAN_TOPMOST_PATTERN_SELECTED);
    EXPECT_EQ(list, (std::vector<ButtonHead*>{unselected, firstAreaSelected, secondAreaSelected,
                                              unselected}))
        << "appended after what the list held";
    std::vector<ButtonHole*> holes;
    editor->GetButtonHoleList(holes, BUTTON_SCAN_TOPMOST_PATTERN_SELECTED);
    EXPECT_EQ(holes, std::vector<ButtonHole*>{hole});

    std::vector<Pattern*> real = {unselected};
    editor->GetRealPatternList(real);
    EXPECT_EQ(real, std::vector<Pattern*>{&top}) << "cleared first, without button heads";
}

TEST_F(ButtonPlacementTest, PickTakesTheNearestAreaWithinFive)
{
    // The head's cross arms reach 5 to each side of its centre; its ring (width 200) is far.
    ButtonHead* head = AddHead({PointOn(top, 50, 10), PointOn(top, 80, 10)});
    AddHead({PointOn(top, 50, 10)}); // the same place: the first found stays
    ButtonItem item;
    ASSERT_TRUE(editor->PickButtonItem(vec2(60.0f, 10.0f), item));
    EXPECT_EQ(item.GetButton(), head);
    EXPECT_EQ(item.GetAreaIndex(), 0);

    EXPECT_TRUE(editor->PickButtonItem(vec2(90.0f, 10.0f), item)) << "5.0 away from area 1";
    EXPECT_EQ(item.GetButton(), head);
    EXPECT_EQ(item.GetAreaIndex(), 1);

    EXPECT_FALSE(editor->PickButtonItem(vec2(90.01f, 10.0f), item)) << "5.01 away";
    EXPECT_EQ(item.GetButton(), nullptr);
    EXPECT_EQ(item.GetAreaIndex(), -1);

    // An area off the mesh is never picked.
    head->GetButtonSewingAreaList()[1] = ButtonSewingArea(ParametricPoint(&top, 7, vec3(1, 0, 0)),
                                                          BTN_FACE_FRONT, Measure2D(), false);
    EXPECT_FALSE(editor->PickButtonItem(vec2(90.0f, 10.0f), item));

    editor->patternList.clear();
    EXPECT_FALSE(editor->PickButtonItem(vec2(60.0f, 10.0f), item)) << "empty garment";
}

TEST_F(ButtonPlacementTest, LayersFollowTheRayWhileTheGapsStayUnderFifty)
{
    // The button sits on the front (face 0) of the top sheet: the ray goes down through
    // two sheets 2 mm apart, the last one flipped, and on to one 80 mm further.
    Pattern middle, bottom, far;
    MakeSheet(middle, -2.0f);
    MakeSheet(bottom, -4.0f, true);
    MakeSheet(far, -84.0f);
    MakeGarment({&far, &bottom, &top, &middle});
    ParametricPoint start = PointOn(top, 50, 10);

    struct Case {
        unsigned maxLayers;
        std::vector<Pattern*> patterns;
        std::vector<BTN_FACE_TYPE> faces;
    };
    const std::vector<Case> cases = {
        {10, {&top, &middle, &bottom}, {BTN_FACE_FRONT, BTN_FACE_FRONT, BTN_FACE_BACK}},
        {2, {&top, &middle}, {BTN_FACE_FRONT, BTN_FACE_FRONT}},
        {0, {}, {}},
    };
    for (const Case& c : cases) {
        std::vector<ParametricPoint> centres;
        std::vector<BTN_FACE_TYPE> faces = {BTN_FACE_BACK};
        editor->ComputeCenterAndFacetypeList(start, c.maxLayers, BTN_FACE_FRONT, centres, faces);
        std::vector<Pattern*> patterns;
        for (const ParametricPoint& centre : centres) {
            patterns.push_back(centre.GetPattern());
            EXPECT_NEAR(centre.GetPositionForRender().x, 50.0f, 1e-3f);
            EXPECT_NEAR(centre.GetPositionForRender().y, 10.0f, 1e-3f);
        }
        EXPECT_EQ(patterns, c.patterns) << "at most " << c.maxLayers;
        EXPECT_EQ(faces, c.faces) << "at most " << c.maxLayers;
    }

    // From the back (face 1) the ray goes up: nothing lies above the top sheet.
    std::vector<ParametricPoint> centres;
    std::vector<BTN_FACE_TYPE> faces;
    editor->ComputeCenterAndFacetypeList(start, 10, BTN_FACE_BACK, centres, faces);
    ASSERT_EQ(centres.size(), 1u);
    EXPECT_EQ(faces, std::vector<BTN_FACE_TYPE>{BTN_FACE_BACK});
}

TEST_F(ButtonPlacementTest, HitsAreOrderedAndSameHitsOnOnePatternDropped)
{
    // A sheet in the top sheet's plane (distance 0, another pattern) and two sheets at 3.
    Pattern level, twinA, twinB;
    MakeSheet(level, 0.0f);
    MakeSheet(twinA, -3.0f);
    MakeSheet(twinB, -3.0f);
    MakeGarment({&twinB, &top, &level, &twinA});
    ParametricPoint start = PointOn(top, 50, 10);
    vec3 source;
    vec3 direction;
    editor->ComputeRaySourceAndDirection(start, BTN_FACE_FRONT, source, direction);
    EXPECT_NEAR(direction.z, -1.0f, 1e-6f);

    std::vector<std::pair<ParametricPoint, float>> hits = {{start, 0.0f}};
    editor->ComputeOrderedHitParametricPointList(source, direction, hits);
    std::vector<Pattern*> order;
    for (const auto& hit : hits)
        order.push_back(hit.first.GetPattern());
    // The top sheet's own triangle (and its neighbour along the shared edge) are the start
    // point again; the level sheet stays after it; equal distances keep the scan order.
    EXPECT_EQ(order, (std::vector<Pattern*>{&top, &level, &twinB, &twinA}));
    EXPECT_FLOAT_EQ(hits[3].second, 3.0f);

    // A point off the mesh forms no ray and gets no layer.
    ParametricPoint off(&top, 9, vec3(1, 0, 0));
    vec3 untouched(7, 7, 7);
    editor->ComputeRaySourceAndDirection(off, BTN_FACE_FRONT, untouched, untouched);
    EXPECT_FLOAT_EQ(untouched.x, 7.0f);
    std::vector<ParametricPoint> centres;
    std::vector<BTN_FACE_TYPE> faces;
    editor->ComputeCenterAndFacetypeList(off, 3, BTN_FACE_FRONT, centres, faces);
    EXPECT_TRUE(centres.empty());
}

TEST_F(ButtonPlacementTest, WithoutAGarmentNoLayerIsFound)
{
    ParametricPoint start = PointOn(top, 50, 10);
    std::vector<ParametricPoint> centres = {start};
    std::vector<BTN_FACE_TYPE> faces = {BTN_FACE_FRONT};
    editor->ComputeCenterAndFacetypeList(start, 3, BTN_FACE_FRONT, centres, faces);
    EXPECT_TRUE(centres.empty());
    EXPECT_TRUE(faces.empty());
}

// The 2D areas and the placement of a head, for comparisons before and after.
struct HeadState {
    std::vector<Pattern*> patterns;
    std::vector<BTN_FACE_TYPE> sides;
    std::vector<float> matrix;

    explicit HeadState(ButtonHead& head)
    {
        for (const ButtonSewingArea& area : head.GetButtonSewingAreaList()) {
            patterns.push_back(area.GetCenter().GetPattern());
            sides.push_back(area.GetAttachedSide());
        }
        const mat4 m = head.GetTransformationMatrix();
        matrix.assign(m.m, m.m + 16);
    }
    bool operator==(const HeadState& other) const
    {
        return patterns == other.patterns && sides == other.sides && matrix == other.matrix;
    }
};

TEST_F(ButtonPlacementTest, ResetPutsHeadsBackToRestAsOneUndoStep)
{
    style.SetHeightOffset(2.0f);
    ButtonHead* head = AddHead({PointOn(top, 50, 10)});
    ButtonHead* other = AddHead({PointOn(top, 80, 10)});
    mat4 moved;
    moved.set_translation(vec3(7, 8, 9));
    head->SetTransformationMatrix(moved, true);
    head->SelectBSA(0);
    const HeadState before(*head);
    const HeadState otherBefore(*other);
    const int position = editor->GetUnReStackPosition();

    std::vector<ButtonHead*> heads = {other};
    editor->ResetButtonHeadPosition(heads, true, nullptr);
    EXPECT_EQ(heads, std::vector<ButtonHead*>{head}) << "the selection replaces the list";
    ASSERT_EQ(editor->GetUnReStackPosition(), position + 1);
    EXPECT_EQ(editor->GetUnReFunction(editor->GetUnReStackPosition())->m_Name,
              QStringLiteral("Reset 3D Position"));
    // At rest: on the point, lifted along the cloth normal (+z) by half the cloth's collision
    // thickness plus the height offset; the Y axis along the normal.
    const mat4 rest = head->GetTransformationMatrix();
    EXPECT_NEAR(rest(0, 3), 50.0f, 1e-4f);
    EXPECT_NEAR(rest(1, 3), 10.0f, 1e-4f);
    EXPECT_NEAR(rest(2, 3), top.GetCollisionThickness() * 0.5f + 2.0f, 1e-4f);
    EXPECT_NEAR(rest(2, 1), 1.0f, 1e-5f);
    EXPECT_TRUE(HeadState(*other) == otherBefore) << "an unselected head stays";
    const HeadState after(*head);

    editor->Undo();
    EXPECT_TRUE(HeadState(*head) == before);
    editor->Redo();
    EXPECT_TRUE(HeadState(*head) == after);

    std::vector<ButtonHead*> none;
    editor->ResetButtonHeadPosition(none, false, nullptr);
    EXPECT_EQ(editor->GetUnReStackPosition(), position + 1) << "nothing for an empty list";
}

TEST_F(ButtonPlacementTest, FlipReversesTheLayersAndTheirSides)
{
    Pattern lower;
    MakeSheet(lower, -2.0f);
    ButtonHead* head = AddHead({PointOn(top, 50, 10), PointOn(lower, 50, 10)});
    const int position = editor->GetUnReStackPosition();
    editor->FlipButtons(nullptr);
    EXPECT_EQ(editor->GetUnReStackPosition(), position) << "no selected head, no record";

    head->SelectBSA(0);
    UnReMultipleOperations group(editor.get(), QStringLiteral("outer"));
    editor->FlipButtons(&group);
    EXPECT_EQ(group.Size(), 1u);
    EXPECT_EQ(editor->GetUnReStackPosition(), position) << "the outer group takes the record";
    const HeadState flipped(*head);
    EXPECT_EQ(flipped.patterns, (std::vector<Pattern*>{&lower, &top}));
    EXPECT_EQ(flipped.sides, (std::vector<BTN_FACE_TYPE>{BTN_FACE_BACK, BTN_FACE_BACK}));
    // Now sewn from the back of the lower sheet: the head's Y axis points down.
    EXPECT_NEAR(head->GetTransformationMatrix()(2, 1), -1.0f, 1e-5f);

    group.Undo(editor.get());
    EXPECT_EQ(HeadState(*head).patterns, (std::vector<Pattern*>{&top, &lower}));
    EXPECT_EQ(HeadState(*head).sides, (std::vector<BTN_FACE_TYPE>{BTN_FACE_FRONT, BTN_FACE_FRONT}));
    group.Redo(editor.get());
    EXPECT_TRUE(HeadState(*head) == flipped);
    editor->patternList.clear(); // the group outlives nothing it points to
}

TEST_F(ButtonPlacementTest, LayerCountComesFromTheDialog)
{
    Pattern middle, bottom;
    MakeSheet(middle, -2.0f);
    MakeSheet(bottom, -4.0f);
    MakeGarment({&top, &middle, &bottom});
    ButtonHead* head = AddHead({PointOn(top, 50, 10)});
    ButtonHole* hole = AddHole(top, PointOn(top, 30, 10));
    ButtonHead* unselected = AddHead({PointOn(top, 80, 10)});
    head->SelectBSA(0);
    hole->SelectBSA(0);
    const int position = editor->GetUnReStackPosition();

    struct Case {
        int answer; // negative: cancel
        size_t headAreas;
        bool recorded;
    };
    const Case cases[] = {{-1, 1, false}, {1, 1, false}, {3, 3, true}, {2, 2, true}};
    int expectedPosition = position;
    for (const Case& c : cases) {
        const size_t before = head->GetButtonSewingAreaList().size();
        LayerDialogDriver driver(c.answer);
        editor->SetNumberOfSewingLayersForSelectedButtonItems(nullptr);
        EXPECT_EQ(driver.OpenedWith(), int(before)) << "answer " << c.answer;
        EXPECT_EQ(head->GetButtonSewingAreaList().size(), c.headAreas) << "answer " << c.answer;
        EXPECT_EQ(hole->GetButtonSewingAreaList().size(), c.headAreas) << "answer " << c.answer;
        expectedPosition += c.recorded ? 1 : 0;
        EXPECT_EQ(editor->GetUnReStackPosition(), expectedPosition) << "answer " << c.answer;
    }
    EXPECT_EQ(HeadState(*head).patterns, (std::vector<Pattern*>{&top, &middle}));
    EXPECT_EQ(unselected->GetButtonSewingAreaList().size(), 1u);
    EXPECT_EQ(editor->GetUnReFunction(editor->GetUnReStackPosition())->m_Name,
              QStringLiteral("Edit Button"));

    editor->Undo();
    EXPECT_EQ(head->GetButtonSewingAreaList().size(), 3u);
    EXPECT_EQ(hole->GetButtonSewingAreaList().size(), 3u);
    editor->Undo();
    EXPECT_EQ(head->GetButtonSewingAreaList().size(), 1u);
    editor->Redo();
    EXPECT_EQ(HeadState(*head).patterns, (std::vector<Pattern*>{&top, &middle, &bottom}));

    // Without a button whose first area is selected no dialog opens.
    head->ClearBSASelection();
    hole->ClearBSASelection();
    LayerDialogDriver driver(3);
    editor->SetNumberOfSewingLayersForSelectedButtonItems(nullptr);
    EXPECT_EQ(driver.OpenedWith(), -1);
}

TEST_F(ButtonPlacementTest, SewingLayerCountKeepsWhatItCan)
{
    Pattern near, distant;
    MakeSheet(near, -2.0f);
    MakeSheet(distant, -62.0f);
    MakeGarment({&top, &near, &distant});
    ButtonHead* head = AddHead({PointOn(top, 50, 10)});

    EXPECT_FALSE(head->SetNumberOfSewingLayers(1)) << "already one layer";
    ASSERT_TRUE(head->SetNumberOfSewingLayers(3)) << "changed, though 60 mm stops the search";
    std::vector<ButtonSewingArea>& areas = head->GetButtonSewingAreaList();
    ASSERT_EQ(areas.size(), 2u);
    EXPECT_EQ(areas[1].GetCenter().GetPattern(), &near);
    EXPECT_TRUE(areas[0].IsSelected() && areas[1].IsSelected()) << "new areas come selected";

    areas[0].GetMeasure().SetShowMeasure(2, true);
    areas[0].Unselect();
    EXPECT_TRUE(head->SetNumberOfSewingLayers(1));
    ASSERT_EQ(areas.size(), 1u);
    EXPECT_TRUE(areas[0].GetMeasure().GetShowMeasure(2)) << "the kept area keeps its measure";
    EXPECT_FALSE(areas[0].IsSelected()) << "and its selection";
    EXPECT_FALSE(head->SetNumberOfSewingLayers(0)) << "a button keeps one area";
    EXPECT_EQ(areas.size(), 1u);

    // Growing again keeps the measure of the area at the same position.
    ASSERT_TRUE(head->SetNumberOfSewingLayers(2));
    EXPECT_TRUE(areas[0].GetMeasure().GetShowMeasure(2));
    EXPECT_FALSE(areas[1].GetMeasure().GetShowMeasure(2));
}

TEST_F(ButtonPlacementTest, AnglesStayWithinATurn)
{
    ButtonHead* head = AddHead({PointOn(top, 50, 10)});
    const std::pair<float, float> cases[] = {
        {725.0f, 5.0f}, {-10.0f, 350.0f}, {360.0f, 0.0f}, {359.7f, 359.7f}};
    for (const auto& c : cases) {
        head->SetAngle(c.first);
        EXPECT_NEAR(head->GetAngle(), c.second, 1e-3f) << c.first;
    }
    EXPECT_EQ(head->GetRotationAngle(), 359);
}

TEST_F(ButtonPlacementTest, ScansOfSymmetricAndGluedButtons)
{
    Pattern partner;
    partner.Shape2D::Create({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, {0, 0, 0, 0}, nullptr, true,
                            false, false);
    MakeSheet(partner, 0.0f);
    top.LinkSymmetry(&partner);
    ButtonHead* onTop = AddHead({PointOn(top, 50, 10)});
    ButtonHead* onPartner = AddHead({PointOn(partner, 50, 10)});
    ButtonHead* sewn = AddHead({PointOn(top, 80, 10)});
    onTop->SelectBSA(0);
    onPartner->SelectBSA(0);

    MakeGarment({&top, &partner});
    GlueData previous;
    ASSERT_NE(sewn->GetTransformer3D()->SetGlued(&top, 0, vec3(0.3f, 0.3f, 0.4f), previous),
              nullptr);
    ASSERT_TRUE(sewn->IsGlued());

    const auto scanned = [this](ButtonItemScanType scan) {
        std::vector<ButtonHead*> out;
        editor->GetButtonHeadList(out, scan);
        return out;
    };
    EXPECT_EQ(scanned(BUTTON_SCAN_SYMMETRIC_TOPMOST_PATTERN),
              (std::vector<ButtonHead*>{onTop, onPartner}));
    EXPECT_EQ(scanned(BUTTON_SCAN_GLUED_HEAD), std::vector<ButtonHead*>{sewn});
    EXPECT_EQ(scanned(BUTTON_SCAN_SEWN_HEAD), (std::vector<ButtonHead*>{onTop, onPartner}));
    SymmetryPairVector unlinked;
    top.UnlinkSymmetry(unlinked);
    EXPECT_TRUE(scanned(BUTTON_SCAN_SYMMETRIC_TOPMOST_PATTERN).empty());
}

} // namespace
