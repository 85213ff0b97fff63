#include "editor/PatternEditor.h"

#include "core/system/Assertion.h"
#include "geometry2d/LineList.h"
#include "material/PrintTexture.h"
#include "gui/View2DBase.h"
#include "meshline/OffsetForPastePattern.h"
#include "pattern/OffsetDirection.h"
#include "pattern/Pattern.h"
#include "scene/LinkedPrimitive.h"
#include "sewing/SeamLinePairGroup.h"
#include "sewingstyle/ThickParametricLine.h"
#include "shape/Shape2D.h"
#include "tool/PatternWindowGhostBase.h"
#include "trim/ButtonHole.h"

#include <algorithm>

namespace Tessaline {

namespace {

constexpr const char* kCopySource = "editor/PatternEditorCopy.cpp";

// Whether every line of both sides lies on a shape that accepts, and there is a line.
template <typename Accept> bool AllSewingLinesOn(SeamLinePairGroup& sewing, Accept accept)
{
    unsigned lines = 0;
    for (unsigned side = 0; side < 2; ++side) {
        for (unsigned i = 0; i < sewing.GetParamLineSize(side); ++i) {
            ThickParametricLine* line = sewing[side][i];
            if (!line || !accept(*line))
                return false;
            ++lines;
        }
    }
    return lines != 0;
}

template <typename List, typename T> int PositionIn(const List& list, const T* item)
{
    const auto at = std::find(list.begin(), list.end(), item);
    return at == list.end() ? -1 : static_cast<int>(at - list.begin());
}

// Patterns that the copy buffer never takes as whole patterns.
bool IsCopyablePattern(const Pattern& pattern)
{
    return !pattern.IsCurvedPattern() && !pattern.IsPipingPattern() &&
           !pattern.IsZipperTeethPattern() && !pattern.IsBindingPattern();
}

unsigned ElementIdentity(const Element& element)
{
    return static_cast<unsigned>(element.GetID().toInt());
}

} // namespace

void PatternEditor::GetSeamLinePairGroupListIn(const PatternList& patterns,
                                               SeamLinePairGroupList& out)
{
    out.clear();
    for (SeamLinePairGroup* sewing : seamLinePairGroupList) {
        if (sewing && AllSewingLinesOn(*sewing, [&patterns](const ThickParametricLine& line) {
                return PositionIn(patterns, line.GetPattern()) >= 0;
            }))
            out.push_back(sewing);
    }
}

void PatternEditor::GetSeamLinePairGroupListIn(const Shape2DList& shapes,
                                               SeamLinePairGroupList& out)
{
    out.clear();
    for (SeamLinePairGroup* sewing : seamLinePairGroupList) {
        if (sewing && AllSewingLinesOn(*sewing, [&shapes](ThickParametricLine& line) {
                return PositionIn(shapes, line.GetShape2D()) >= 0;
            }))
            out.push_back(sewing);
    }
}

void PatternEditor::GetSubLayerListIn(const PatternList& patterns, std::vector<SubLayer>& out)
{
    out.clear();
    for (const SubLayer& subLayer : subLayerList) {
        if (PositionIn(patterns, subLayer.GetMainPattern()) >= 0 &&
            PositionIn(patterns, subLayer.GetSubPattern()) >= 0)
            out.push_back(subLayer);
    }
}

void PatternEditor::TransferSeamLinePairGroupList(const PatternList& sources,
                                                  const SeamLinePairGroupList& sewings,
                                                  const PatternList& copies,
                                                  SeamLinePairGroupList& result)
{
    std::map<SeamLinePairGroup*, SeamLinePairGroup*> copyOf;
    for (SeamLinePairGroup* sewing : sewings) {
        auto* copy = new SeamLinePairGroup(sources, sewing, copies, false);
        if (copy->GetParamLineSize(0) == 0 || copy->GetParamLineSize(1) == 0) {
            delete copy;
            continue;
        }
        copy->SetActive(sewing->IsActivated());
        // A symmetric clone is the mirror of the sewing its source was copied from.
        SeamLinePairGroup* original = sewing->GetCopySource();
        if (IsSymmetricPaste() && original &&
            copy->GetSeamLinePairList().size() == sewing->GetSeamLinePairList().size())
            copy->LinkSymmetry(original);
        result.push_back(copy);
        copyOf[sewing] = copy;
    }
    // Symmetric pairs whose two halves were both copied stay pairs among the copies.
    for (const auto& entry : copyOf) {
        auto* partner = dynamic_cast<SeamLinePairGroup*>(entry.first->GetSymmetry());
        const auto partnerCopy = partner ? copyOf.find(partner) : copyOf.end();
        if (partnerCopy == copyOf.end() || entry.first > partner)
            continue;
        entry.second->LinkSymmetry(partnerCopy->second);
    }
}

void PatternEditor::TransferSeamLinePairGroupList(const Shape2DList& sources,
                                                  const SeamLinePairGroupList& sewings,
                                                  Pattern* /*pattern*/, const Shape2DList& copies,
                                                  SeamLinePairGroupList& result)
{
    for (SeamLinePairGroup* sewing : sewings) {
        auto* copy = new SeamLinePairGroup(sources, sewing, copies);
        if (copy->GetParamLineSize(0) == 0 || copy->GetParamLineSize(1) == 0)
            delete copy;
        else
            result.push_back(copy);
    }
}

void PatternEditor::TransferSubLayerList(const PatternList& sources,
                                         const std::vector<SubLayer>& subLayers,
                                         const PatternList& copies, std::vector<SubLayer>& result)
{
    result.clear();
    for (const SubLayer& subLayer : subLayers) {
        const int main = PositionIn(sources, subLayer.GetMainPattern());
        const int sub = PositionIn(sources, subLayer.GetSubPattern());
        if (main < 0 || sub < 0 || main >= int(copies.size()) || sub >= int(copies.size()))
            continue;
        result.emplace_back(ElementIdentity(*copies[std::size_t(main)]),
                            ElementIdentity(*copies[std::size_t(sub)]), subLayer.GetDirection());
    }
}

vec2 PatternEditor::GetCenterPositionToCopiedShape()
{
    if (!m_CopiedPatternList.empty())
        return m_CopiedPatternList.GetCenter();
    if (!m_CopiedShapeList.empty())
        return m_CopiedShapeList.GetCenterForInnerShapePaste();
    if (!m_CopiedPrintTextureList.empty())
        return m_CopiedPrintTextureList.GetCenter();
    return vec2(0.0f, 0.0f);
}

vec2 PatternEditor::GetCopiedMovingVecToCurMovingMousePosition()
{
    const PatternWindowGhostBase* tool = GetPressGhostTool();
    if (!tool || (m_CopiedPatternList.empty() && m_CopiedShapeList.empty() &&
                  m_CopiedPrintTextureList.empty()))
        return vec2(0.0f, 0.0f);
    return tool->GetCurrentMovingPoint() - GetCenterPositionToCopiedShape();
}

bool PatternEditor::IsCopiedSymmetricPatternList()
{
    for (Pattern* copy : m_CopiedPatternList) {
        auto* source = dynamic_cast<Pattern*>(copy->GetCopiedShape2D());
        if (source && LinkedPrimitive::GetSymmetry(source, true))
            return true;
    }
    return false;
}

bool PatternEditor::IsCopiedPatternExistInPatternEditor()
{
    for (Pattern* copy : m_CopiedPatternList) {
        auto* source = dynamic_cast<Pattern*>(copy->GetCopiedShape2D());
        if (source && PositionIn(patternList, source) < 0)
            return false;
    }
    return true;
}

void PatternEditor::Copy(const PatternList& sources, PatternList& copies,
                         SeamLinePairGroupList& sewings, std::vector<SubLayer>& subLayers)
{
    PatternList made(false);
    for (Pattern* source : sources) {
        auto* copy =
            new Pattern(source, false, OffsetForPastePattern(), vec2(0.0f, 0.0f),
                        vec3(0.0f, 0.0f, 0.0f), true, OFFSET_DIRECTION_NONE, true, false, true);
        copies.push_back(copy);
        made.push_back(copy);
    }
    SeamLinePairGroupList among(false);
    GetSeamLinePairGroupListIn(sources, among);
    TransferSeamLinePairGroupList(sources, among, made, sewings);
    std::vector<SubLayer> subLayersAmong;
    GetSubLayerListIn(sources, subLayersAmong);
    std::vector<SubLayer> rebuilt;
    TransferSubLayerList(sources, subLayersAmong, made, rebuilt);
    subLayers.insert(subLayers.end(), rebuilt.begin(), rebuilt.end());
}

void PatternEditor::CopySelectedPrintTextures(const PatternList& patterns)
{
    std::vector<PrintTexture*> selected;
    for (Pattern* pattern : patterns) {
        for (PrintTexture* graphic : pattern->GetPrintTextureList()) {
            if (graphic && !dynamic_cast<ButtonHole*>(graphic) && graphic->IsSelected())
                selected.push_back(graphic);
        }
    }
    // Graphics copied without their pattern are copied unrepeated; the repeat goes beside.
    const bool parentsUntouched =
        std::none_of(selected.begin(), selected.end(), [](PrintTexture* graphic) {
            Pattern* parent = graphic->GetParentPattern();
            return parent && parent->IsSelected();
        });
    for (PrintTexture* source : selected) {
        const int repeat = source->GetRepeatType();
        const bool unrepeated = repeat > 0 && parentsUntouched;
        if (unrepeated)
            source->SetRepeatType(0);
        auto* copy = new PrintTexture(source, vec2(0.0f, 0.0f), nullptr);
        copy->SetMatrix(source->GetLtoW());
        Pattern* parent = source->GetParentPattern();
        tsAssert(parent != nullptr, kCopySource, __LINE__);
        copy->SetParentPattern(parent);
        copy->ReflectShapeModification(true, false);
        m_CopiedPrintTextureList.push_back(copy);
        m_CopiedRepeatTypeList.push_back(repeat);
        if (unrepeated)
            source->SetRepeatType(repeat);
    }
}

void PatternEditor::Copy(bool toClipboard)
{
    ClearCopiedData();

    // Whole patterns with the sewings and sublayers among them.
    PatternList walked(false);
    PatternList toCopy(false);
    for (Pattern* pattern : patternList) {
        if (!pattern || !IsCopyablePattern(*pattern))
            continue;
        walked.push_back(pattern);
        if (pattern->IsSelectedAllPointLine(true))
            toCopy.push_back(pattern);
    }
    CopySelectedPrintTextures(walked);
    Copy(toCopy, m_CopiedPatternList, m_CopiedSeamLinePairGroupList, m_CopiedSubLayerList);
    for (std::size_t i = 0; i < toCopy.size(); ++i)
        m_CopiedPatternMap[toCopy[i]] = m_CopiedPatternList[i];

    // Inner shapes of patterns that are not copied whole, in world coordinates.
    for (Pattern* pattern : patternList) {
        if (!pattern || !pattern->IsSelectedRecursive() || pattern->IsSelectedAllPointLine(true))
            continue;
        Shape2DList sources(false);
        Shape2DList copies(false);
        for (Shape2D* inner : pattern->GetInnerShapeList()) {
            if (!inner->GetLineList().IsAllSelected() && !inner->GetPointList().IsAllSelected())
                continue;
            auto* copy =
                new Shape2D(inner, false, vec2(0.0f, 0.0f), vec2(0.0f, 0.0f), nullptr, false, true);
            copy->TransformPoints(inner->GetLtoW());
            copy->SetMatrix(mat3());
            copy->ReflectShapeModification(true, true);
            m_CopiedShapeList.push_back(copy);
            sources.push_back(inner);
            copies.push_back(copy);
        }
        if (sources.empty())
            continue;
        // The sewings among this pattern's copied shapes go to the copies of those shapes.
        SeamLinePairGroupList among(false);
        GetSeamLinePairGroupListIn(sources, among);
        TransferSeamLinePairGroupList(sources, among, pattern, copies,
                                      m_CopiedSeamLinePairGroupList);
    }

    if (toClipboard)
        CopyToClipBoard();
}

} // namespace Tessaline
