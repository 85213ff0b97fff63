#pragma once
// A two-panel tee in a pattern editor: the front at the origin with a pocket and a label
// inside the pocket, the back moved by (1000, 0) with an open yoke line just inside its
// outline, and the two side seams sewn front to back. The editor's camera is set so that one
// pixel is one millimetre. TeeEditorFixture is the editor made on the hidden 2D view with
// the tee in it, meshed and synchronised with its 3D side.

#include "core/ui/ViewControlPresets.h"
#include "editor/PatternEditor.h"
#include "geometry2d/Line.h"
#include "geometry2d/SegmentSet.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "support/EditorTestFrame.h"
#include "support/PreferencesSandbox.h"
#include "scenegraph/Camera.h"
#include "sewing/SeamLine.h"
#include "sewing/SeamLinePair.h"
#include "sewing/SeamLinePairGroup.h"
#include "sewingstyle/ThickParametricLine.h"
#include "shape/Shape2D.h"

#include <QtCore/QSettings>

#include <memory>
#include <vector>

namespace EditorTestFixtures {

using namespace Tessaline;

// The outline, counter-clockwise from the bottom left: hem, right side seam, right sleeve
// (under, hem), right shoulder, the curved neck (two handles), left shoulder, left sleeve
// (hem, under) and left side seam.
inline const std::vector<vec2>& TeeOutline()
{
    static const std::vector<vec2> outline = {{0, 0},     {500, 0},    {500, 450},  {650, 400},
                                              {700, 550}, {330, 700},  {300, 620},  {200, 620},
                                              {170, 700}, {-200, 550}, {-150, 400}, {0, 450}};
    return outline;
}
inline const std::vector<int>& TeeKinds()
{
    static const std::vector<int> kinds = {0, 0, 0, 0, 0, 0, 3, 3, 0, 0, 0, 0};
    return kinds;
}

// Line numbers of the outline.
constexpr unsigned kTeeHem = 0;
constexpr unsigned kTeeRightSide = 1;
constexpr unsigned kTeeNeck = 5;
constexpr unsigned kTeeLeftSide = 9;

inline Shape2D* MakeTeeRectangle(float x0, float y0, float x1, float y1)
{
    return new Shape2D({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}, nullptr, true, false, false);
}

class TeeGarment {
  public:
    explicit TeeGarment(PatternEditor& editor) : editor(editor)
    {
        for (Pattern* panel : {&front, &back}) {
            panel->Shape2D::Create(TeeOutline(), TeeKinds(), nullptr, true, false, false);
            editor.AddChild(panel);
            editor.patternList.push_back(panel);
        }
        back.SetTranslation(vec2(1000, 0));
        pocket = MakeTeeRectangle(320, 300, 440, 420);
        label = MakeTeeRectangle(350, 330, 400, 380);
        front.AddInnerShape(pocket);
        front.AddInnerShape(label);
        yoke = new Shape2D({{2, 452}, {498, 452}}, nullptr, false, false, false);
        back.AddInnerShape(yoke);
        for (Pattern* panel : {&front, &back}) {
            panel->UpdateLengthParam(true);
            panel->ReflectShapeModification(true, false);
        }
        SewSides(kTeeRightSide, kTeeLeftSide);
        SewSides(kTeeLeftSide, kTeeRightSide);
        editor.UpdateIndex();
        camera = editor.GetCamera();
        if (camera)
            camera->SetOrthographicProjection(310.0f, 390.0f);
    }
    ~TeeGarment()
    {
        editor.seamLinePairGroupList.clear();
        editor.patternList.clear();
        editor.DetachChild(&front);
        editor.DetachChild(&back);
    }
    TeeGarment(const TeeGarment&) = delete;
    TeeGarment& operator=(const TeeGarment&) = delete;

    // What a meshing preparation leaves: both panels' segment lists and the editor's
    // segment sets.
    void DeleteSegmentLists()
    {
        for (Pattern* panel : {&front, &back})
            panel->DeleteSegmentList();
        editor.GetSegmentSetList().DeleteAll(false);
    }

    Line* FrontLine(unsigned index) { return front.GetLineList()[index]; }
    Line* BackLine(unsigned index) { return back.GetLineList()[index]; }

    PatternEditor& editor;
    Pattern front;
    Pattern back;
    Shape2D* pocket = nullptr; // the shapes are freed by their panels
    Shape2D* label = nullptr;
    Shape2D* yoke = nullptr;
    std::vector<std::unique_ptr<SeamLinePairGroup>> sewings;
    Camera* camera = nullptr; // the editor's

  private:
    // The front's line sewn along the back's line.
    void SewSides(unsigned frontLine, unsigned backLine)
    {
        sewings.push_back(std::make_unique<SeamLinePairGroup>());
        SeamLinePairGroup& sewing = *sewings.back();
        auto* frontSide = new ThickParametricLine();
        frontSide->Create(&front, FrontLine(frontLine), FrontLine(frontLine), 0.0f, 1.0f, true);
        auto* backSide = new ThickParametricLine();
        backSide->Create(&back, BackLine(backLine), BackLine(backLine), 1.0f, 0.0f, false);
        sewing.AddThickParamLine(frontSide, 0, false);
        sewing.AddThickParamLine(backSide, 1, false);
        editor.seamLinePairGroupList.push_back(&sewing);
    }
};

// The regular mouse bindings in force: right button pop-up menu, middle button pan, Alt with
// the left button zoom, the left button selects.
inline void UseRegularMouseBindings(Library& library)
{
    {
        QSettings settings(PreferencesSandbox::productName, QStringLiteral("preference"));
        settings.beginGroup(QStringLiteral("View Control"));
        SetRegularMouseDefaultViewControl(settings);
        settings.endGroup();
    }
    library.UpdateAVPreset();
}

// The pattern editor on the hidden 2D view of a whole registry, holding the tee.
class TeeEditorFixture : public QorTestSupport::PatternEditorFixture {
  protected:
    void SetUp() override
    {
        PatternEditorFixture::SetUp();
        tee = std::make_unique<TeeGarment>(*editor);
        ASSERT_NE(tee->camera, nullptr);
        // As a garment in use, the tee starts meshed and synchronised with its 3D side,
        // without what the meshing preparation left behind.
        ASSERT_TRUE(editor->SynchronizeWith3DCloth(true, true));
        for (Pattern* panel : {&tee->front, &tee->back})
            panel->DeleteSegmentList();
        for (SeamLinePairGroup* sewing : editor->seamLinePairGroupList)
            for (SeamLinePair* pair : sewing->GetSeamLinePairList()) {
                pair->GetSeamLine(0).ClearSegmentList();
                pair->GetSeamLine(1).ClearSegmentList();
            }
        editor->GetSegmentSetList().DeleteAll(false);
    }
    void TearDown() override
    {
        tee.reset();
        PatternEditorFixture::TearDown();
    }

    std::unique_ptr<TeeGarment> tee;
};

} // namespace EditorTestFixtures
