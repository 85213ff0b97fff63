#include "SampleGarment.h"

#include "editor/PatternEditor.h"
#include "geometry2d/Line.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"
#include "scene/UnReFunctionCloth.h"
#include "scene/UnReMultipleOperations.h"
#include "sewing/SeamLinePairGroup.h"
#include "sewingstyle/ThickParametricLine.h"
#include "shape/Shape2D.h"

#include <QtCore/QStringList>

#include <algorithm>
#include <iterator>

using namespace Tessaline;

namespace {

// Point kinds of an outline: an anchor ends the lines, spline points bend the line
// between two anchors into a curve.
constexpr int kAnchorPoint = 0;
constexpr int kSplinePoint = 2;

struct OutlinePoint {
    float x;
    float y;
    int kind;
};

// The panels in millimetres, centred on x = 0 with the hem on y = 0, seen from the outside
// and going round counter-clockwise from the left hem corner. Their lines, in order: 0 hem,
// 1 right side, 2 right armhole, 3 right shoulder, 4 neckline, 5 left shoulder, 6 left
// armhole, 7 left side. The front neckline drops 80 mm at the centre, the back one 23 mm.
constexpr OutlinePoint kTeeFrontOutline[] = {
    {-250.0f, 0.0f, kAnchorPoint},   {250.0f, 0.0f, kAnchorPoint},
    {250.0f, 480.0f, kAnchorPoint},  {220.0f, 510.0f, kSplinePoint},
    {205.0f, 580.0f, kSplinePoint},  {208.0f, 690.0f, kAnchorPoint},
    {85.0f, 725.0f, kAnchorPoint},   {68.0f, 675.0f, kSplinePoint},
    {0.0f, 645.0f, kSplinePoint},    {-68.0f, 675.0f, kSplinePoint},
    {-85.0f, 725.0f, kAnchorPoint},  {-208.0f, 690.0f, kAnchorPoint},
    {-205.0f, 580.0f, kSplinePoint}, {-220.0f, 510.0f, kSplinePoint},
    {-250.0f, 480.0f, kAnchorPoint},
};
constexpr OutlinePoint kTeeBackOutline[] = {
    {-250.0f, 0.0f, kAnchorPoint},   {250.0f, 0.0f, kAnchorPoint},
    {250.0f, 480.0f, kAnchorPoint},  {226.0f, 515.0f, kSplinePoint},
    {210.0f, 590.0f, kSplinePoint},  {208.0f, 690.0f, kAnchorPoint},
    {85.0f, 725.0f, kAnchorPoint},   {45.0f, 708.0f, kSplinePoint},
    {0.0f, 702.0f, kSplinePoint},    {-45.0f, 708.0f, kSplinePoint},
    {-85.0f, 725.0f, kAnchorPoint},  {-208.0f, 690.0f, kAnchorPoint},
    {-210.0f, 590.0f, kSplinePoint}, {-226.0f, 515.0f, kSplinePoint},
    {-250.0f, 480.0f, kAnchorPoint},
};
constexpr unsigned kTeePanelLineCount = 8;

// The inner lines. Both panels: the hem's fold line from side to side above the hem. The
// front: a chest pocket on the wearer's left with its flap's fold line from edge to edge.
// The back: a yoke line from the middle of one armhole to the middle of the other.
enum class TeeDetail { ChestPocket, Yoke };
constexpr float kHemFoldHeight = 40.0f;
constexpr float kPocketLeft = 60.0f;
constexpr float kPocketRight = 170.0f;
constexpr float kPocketBottom = 420.0f;
constexpr float kPocketTop = 540.0f;
constexpr float kPocketFlapFoldHeight = 510.0f;
constexpr unsigned kRightArmholeLine = 2;
constexpr unsigned kLeftArmholeLine = 6;

struct TeePanel {
    const char* name;
    const OutlinePoint* outline;
    std::size_t pointCount;
    // Where the panel's centre line lies in the pattern window.
    float offsetX;
    TeeDetail detail;
};
const TeePanel kTeePanels[] = {
    {"Front", kTeeFrontOutline, std::size(kTeeFrontOutline), -300.0f, TeeDetail::ChestPocket},
    {"Back", kTeeBackOutline, std::size(kTeeBackOutline), 300.0f, TeeDetail::Yoke},
};

// One sewing: a line of the front sewn to a line of the back, both run from the hem up
// (sides) or from the shoulder point to the neck (shoulders); a reversed line is run
// against its outline. The wearer's left is the front's right and the back's left.
struct TeeSewing {
    unsigned frontLine;
    bool frontReversed;
    unsigned backLine;
    bool backReversed;
};
constexpr TeeSewing kTeeSewings[] = {
    {1, false, 7, true}, // wearer's left side
    {7, true, 1, false}, // wearer's right side
    {3, false, 5, true}, // wearer's left shoulder
    {5, true, 3, false}, // wearer's right shoulder
};

// The spacing of the panels' mesh points, as a fine garment is meshed for drawing.
constexpr float kTeeParticleDistance = 20.0f;

Shape2D* MakeInnerShape(const std::vector<vec2>& points, bool closed)
{
    return new Shape2D(points, nullptr, closed, false, false);
}

// The panel's inner lines (its outline made): the hem's fold line, then the detail.
void AddInnerLines(Pattern& pattern, const TeePanel& panel)
{
    const float x = panel.offsetX;
    const float side = panel.outline[1].x; // the right hem corner
    pattern.AddInnerShape(
        MakeInnerShape({{x - side, kHemFoldHeight}, {x + side, kHemFoldHeight}}, false));
    if (panel.detail == TeeDetail::ChestPocket) {
        pattern.AddInnerShape(MakeInnerShape({{x + kPocketLeft, kPocketBottom},
                                              {x + kPocketRight, kPocketBottom},
                                              {x + kPocketRight, kPocketTop},
                                              {x + kPocketLeft, kPocketTop}},
                                             true));
        pattern.AddInnerShape(MakeInnerShape(
            {{x + kPocketLeft, kPocketFlapFoldHeight}, {x + kPocketRight, kPocketFlapFoldHeight}},
            false));
    } else {
        const LineList& lines = pattern.GetLineList();
        pattern.AddInnerShape(MakeInnerShape({lines[kLeftArmholeLine]->GetPositionFromAlpha(0.5f),
                                              lines[kRightArmholeLine]->GetPositionFromAlpha(0.5f)},
                                             false));
    }
    pattern.UpdateLengthParam(true);
    pattern.ReflectShapeModification(true, false);
}

std::unique_ptr<Pattern> MakePanel(const TeePanel& panel)
{
    std::vector<vec2> positions;
    std::vector<int> kinds;
    for (std::size_t i = 0; i < panel.pointCount; ++i) {
        positions.emplace_back(panel.outline[i].x + panel.offsetX, panel.outline[i].y);
        kinds.push_back(panel.outline[i].kind);
    }
    auto pattern = std::make_unique<Pattern>();
    pattern->SetName(QLatin1String(panel.name));
    pattern->Shape2D::Create(positions, kinds, nullptr, true, false, false);
    pattern->UpdateLengthParam(false);
    pattern->UpdateIndex();
    pattern->SetParticleDistance(kTeeParticleDistance);
    if (pattern->GetLineList().size() == kTeePanelLineCount)
        AddInnerLines(*pattern, panel);
    return pattern;
}

ThickParametricLine* WholeLine(Pattern& pattern, unsigned index, bool reversed)
{
    auto* stretch = new ThickParametricLine();
    Line* line = pattern.GetLineList()[index];
    if (reversed)
        stretch->Create(&pattern, line, line, 1.0f, 0.0f, false);
    else
        stretch->Create(&pattern, line, line, 0.0f, 1.0f, true);
    return stretch;
}

// Adding garment items: undo and redo exchange the editor's pattern and sewing lists with
// the ones held here, and make the listed patterns the editor's children. The items are
// owned elsewhere, so the exchange never deletes one.
class UnReAddSampleGarment : public UnReFunctionCloth {
  public:
    UnReAddSampleGarment(Editor2D* editor, const PatternList& patterns,
                         const SeamLinePairGroupList& sewings)
        : UnReFunctionCloth(editor, QStringLiteral("Sample Garment"))
    {
        m_Patterns = patterns;
        m_Sewings.assign(sewings.begin(), sewings.end());
    }

    void Undo(Editor2D* editor) override
    {
        UnReFunctionCloth::Undo(editor);
        Exchange(editor);
    }
    void Redo(Editor2D* editor) override
    {
        UnReFunctionCloth::Redo(editor);
        Exchange(editor);
    }
    // The whole garment's patterns and sewings change.
    ModificationMode GetModifMode() override { return kWholeGarmentModification; }

  private:
    static constexpr ModificationMode kWholeGarmentModification = 6;

    void Exchange(Editor2D* editor)
    {
        if (!editor)
            return;
        for (Pattern* pattern : editor->patternList)
            editor->DetachChild(pattern);
        PatternList patterns(false);
        patterns = editor->patternList;
        editor->patternList = m_Patterns;
        m_Patterns = patterns;
        SeamLinePairGroupList sewings(false);
        sewings.assign(editor->seamLinePairGroupList.begin(), editor->seamLinePairGroupList.end());
        editor->seamLinePairGroupList.assign(m_Sewings.begin(), m_Sewings.end());
        m_Sewings.assign(sewings.begin(), sewings.end());
        for (Pattern* pattern : editor->patternList)
            editor->AddChild(pattern);
    }

    PatternList m_Patterns{false};
    SeamLinePairGroupList m_Sewings{false};
};

} // namespace

SampleGarment::SampleGarment() = default;

SampleGarment::~SampleGarment()
{
    Release();
}

int SampleGarment::GetLineCount() const
{
    int count = 0;
    for (const auto& panel : m_Panels)
        count += static_cast<int>(panel->GetLineList().size());
    return count;
}

bool SampleGarment::AddTo(PatternEditor& editor)
{
    if (m_pEditor) {
        m_Error = QStringLiteral("the sample garment was already added");
        return false;
    }
    std::vector<std::unique_ptr<Pattern>> panels;
    for (const TeePanel& panel : kTeePanels) {
        panels.push_back(MakePanel(panel));
        Pattern& pattern = *panels.back();
        if (pattern.GetLineList().size() != kTeePanelLineCount) {
            m_Error = QStringLiteral("the %1 panel has %2 outline lines instead of %3")
                          .arg(QLatin1String(panel.name))
                          .arg(pattern.GetLineList().size())
                          .arg(kTeePanelLineCount);
            return false;
        }
    }
    Pattern& front = *panels[0];
    Pattern& back = *panels[1];
    std::vector<std::unique_ptr<SeamLinePairGroup>> sewings;
    for (const TeeSewing& sewing : kTeeSewings) {
        auto group = std::make_unique<SeamLinePairGroup>();
        group->AddThickParamLine(WholeLine(front, sewing.frontLine, sewing.frontReversed), 0,
                                 false);
        group->AddThickParamLine(WholeLine(back, sewing.backLine, sewing.backReversed), 1, false);
        // Each sewing in a colour of its own.
        group->SetColor(Library::GetInstance()->GetColorForCurrentSLPGroup(true));
        sewings.push_back(std::move(group));
    }

    // One undo step: the lists before the addition are recorded, then the items listed.
    auto* step = new UnReMultipleOperations(&editor, QStringLiteral("Sample Garment"));
    step->PushUndoFunction(
        new UnReAddSampleGarment(&editor, editor.patternList, editor.seamLinePairGroupList));
    for (const auto& panel : panels) {
        editor.patternList.push_back(panel.get());
        editor.AddChild(panel.get());
    }
    for (const auto& group : sewings)
        editor.seamLinePairGroupList.push_back(group.get());
    editor.UpdateIndex();
    m_pEditor = &editor;
    m_Panels = std::move(panels);
    m_Sewings = std::move(sewings);

    // The panels are meshed for the pattern window as the garment is meshed for 3D, so
    // that the sewn sides and the lines meeting other lines share their points.
    PatternList meshed(false);
    for (const auto& panel : m_Panels)
        meshed.push_back(panel.get());
    SeamLinePairGroupList sewn(false);
    for (const auto& group : m_Sewings)
        sewn.push_back(group.get());
    if (!editor.MeshingPatterns_(true, meshed, sewn, false, false)) {
        QStringList failed;
        for (const auto& panel : m_Panels)
            if (panel->IsMeshingFailed())
                failed << panel->GetName();
        m_Error = failed.isEmpty()
                      ? QStringLiteral("the sample garment cannot be prepared for meshing")
                      : QStringLiteral("the %1 panel cannot be meshed")
                            .arg(failed.join(QStringLiteral(", ")));
        Release();
        delete step;
        return false;
    }
    editor.PushBackUnReStack(step);
    return true;
}

void SampleGarment::Release()
{
    if (!m_pEditor)
        return;
    PatternList& patterns = m_pEditor->patternList;
    SeamLinePairGroupList& sewings = m_pEditor->seamLinePairGroupList;
    for (const auto& group : m_Sewings)
        sewings.erase(std::remove(sewings.begin(), sewings.end(), group.get()), sewings.end());
    for (const auto& panel : m_Panels) {
        patterns.erase(std::remove(patterns.begin(), patterns.end(), panel.get()), patterns.end());
        m_pEditor->DetachChild(panel.get());
    }
    m_Sewings.clear();
    m_Panels.clear();
    m_pEditor = nullptr;
}
