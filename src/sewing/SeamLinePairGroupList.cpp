#include "sewing/SeamLinePairGroupList.h"

#include "core/gl/DefineExternVariables.h"
#include "registry/Library.h"
#include "scene/SymmetryPairVector.h"
#include "sewing/SeamLinePair.h"
#include "sewingstyle/ParametricLine.h"
#include "shape/Shape2D.h"

#include <QtCore/QDebug>

#include <algorithm>

namespace Tessaline {

namespace {

bool IsPaletteColour(const vec3& colour)
{
    const vec3* palette = DefineExternVariables::GetInstance()->m_SewingColors;
    return std::any_of(palette, palette + DefineExternVariables::kSewingColorCount,
                       [&colour](const vec3& entry) { return entry == colour; });
}

// Refuses a sewing the split rule cannot divide, with a warning naming why.
bool RefuseUnsplittable(SeamLinePairGroup* group)
{
    const QString reason = group->GetSplitRefusal();
    if (reason.isEmpty())
        return false;
    qWarning().noquote()
        << QStringLiteral("Sewing %1 was not added: %2.").arg(group->GetName(), reason);
    return true;
}

} // namespace

void SeamLinePairGroupList::DeleteUnlisted(SeamLinePairGroup* group, SeamLinePairGroup* twin)
{
    SymmetryPairVector removed;
    group->UnlinkSymmetry(removed);
    if (twin && !IsSeamLinePairGroupExist(twin) && twin->GetReferCount() == 0)
        delete twin;
    if (!IsSeamLinePairGroupExist(group) && group->GetReferCount() == 0)
        delete group;
}

bool SeamLinePairGroupList::IsSeamLinePairGroupExist(SeamLinePairGroup* group) const
{
    return std::find(begin(), end(), group) != end();
}

void SeamLinePairGroupList::UpdateIndex()
{
    for (size_t i = 0; i < size(); ++i)
        if (SeamLinePairGroup* group = (*this)[i])
            group->SetIndex(uint32_t(i));
}

bool SeamLinePairGroupList::AddSeamLineGroup(SeamLinePairGroup* group, SeamLinePairGroupList& added,
                                             bool withSymmetric)
{
    if (!group)
        return false;
    SeamLinePairGroup* twin = group->GetSymmetricGroup();
    const bool fromBlock = group->IsFromBlock();
    if (!IsSeamLinePairGroupExist(group) && RefuseUnsplittable(group)) {
        DeleteUnlisted(group, twin);
        return false;
    }
    SeamLinePairGroupList candidates(false);
    if (group->IsMtoN() && !group->IsMtoNPossible()) {
        group->SplitTo1to1Sewing(candidates, withSymmetric);
        if (twin) {
            // The pieces of the twin are reached through the links of the new groups.
            for (size_t i = 0, n = candidates.size(); i < n; ++i)
                if (SeamLinePairGroup* piece = candidates[i]->GetSymmetricGroup())
                    if (!candidates.IsSeamLinePairGroupExist(piece))
                        candidates.push_back(piece);
        }
        DeleteUnlisted(group, twin);
    } else {
        candidates.push_back(group);
        if (withSymmetric && twin && twin != group)
            candidates.push_back(twin);
    }
    Library* library = Library::GetInstance();
    for (SeamLinePairGroup* candidate : candidates) {
        if (IsSeamLinePairGroupExist(candidate))
            continue;
        candidate->RefreshSeamAllowance();
        push_back(candidate);
        library->AddSeamLinePairGroup(candidate);
        candidate->UpdateSeamLinePairGroupType(true);
        candidate->PlusRefer();
        added.push_back(candidate);
    }
    if (fromBlock)
        for (SeamLinePairGroup* each : added)
            each->SetFromBlock(true);
    return true;
}

void SeamLinePairGroupList::SetSyncSpring(bool sync)
{
    for (SeamLinePairGroup* group : *this)
        if (group)
            group->GetSeamLinePairList().SetSyncSpring(sync);
}

bool SeamLinePairGroupList::GetSyncSpring() const
{
    if (empty() || !front())
        return false;
    return front()->GetSeamLinePairList().GetSyncSpring();
}

void SeamLinePairGroupList::SetWarning(bool warning)
{
    for (SeamLinePairGroup* group : *this)
        if (group)
            group->GetSeamLinePairList().SetWarning(warning);
}

bool SeamLinePairGroupList::IsWarned() const
{
    return std::any_of(begin(), end(), [](SeamLinePairGroup* group) {
        return group && group->GetSeamLinePairList().IsWarned();
    });
}

bool SeamLinePairGroupList::IsValidParamLine(bool useMesh) const
{
    if (empty())
        return false;
    return std::all_of(begin(), end(), [useMesh](SeamLinePairGroup* group) {
        return !group || group->IsValidParamLine(useMesh);
    });
}

float SeamLinePairGroupList::GetLength() const
{
    float sum = 0.0f;
    for (SeamLinePairGroup* group : *this)
        if (group)
            sum += 0.5f * (group->GetLengthOfParamLine(0, false, false) +
                           group->GetLengthOfParamLine(1, false, false));
    return sum;
}

void SeamLinePairGroupList::SwapSeamLinePairGroup()
{
    for (SeamLinePairGroup* group : *this)
        if (group)
            group->SwapSeam();
}

void SeamLinePairGroupList::CheckAndFixSPLGColor()
{
    const bool foreignColour = std::any_of(begin(), end(), [](SeamLinePairGroup* group) {
        return group && !group->IsFromBlock() && group->IsEditable() &&
               !IsPaletteColour(group->GetColor());
    });
    if (!foreignColour)
        return;
    const vec3* palette = DefineExternVariables::GetInstance()->m_SewingColors;
    for (size_t k = 0; k < size(); ++k)
        if (SeamLinePairGroup* group = (*this)[k])
            group->SetColor(palette[k % DefineExternVariables::kSewingColorCount]);
}

void SeamLinePairGroupList::UnsetOverlappedWhenPicking(const std::vector<unsigned>& positions)
{
    for (unsigned position : positions)
        if (position < size() && (*this)[position])
            (*this)[position]->UnsetOverlappedWhenPicking();
}

void SeamLinePairGroupList::GetSelectedSeamLineInfo(Shape2D* shape, const vec2& position,
                                                    float lengthParam, float tolerance, const vec2&,
                                                    bool skipFromBlock, SelectedSeamLine_Info& out)
{
    for (size_t g = 0; g < size(); ++g) {
        SeamLinePairGroup* group = (*this)[g];
        if (!group || !group->IsEditable() || (skipFromBlock && group->IsFromBlock()))
            continue;
        for (unsigned side = 0; side < 2; ++side) {
            ParametricLineGroup& lines = (*group)[side];
            for (unsigned i = 0; i < lines.Size(); ++i) {
                ParametricLine* line = lines[i];
                if (line->GetShape2D() != shape)
                    continue;
                const int code = line->IsInside(position, lengthParam, tolerance, false);
                if (code == 0 || !group->GetShow())
                    continue;
                out.groupPositions.push_back(unsigned(g));
                out.sides.push_back(side);
                out.linePositions.push_back(i);
                out.groupSelected.push_back(group->IsSelected());
                out.lines.push_back(line);
                out.insideCodes.push_back(code);
                ++out.hitsPerGroup[group->GetName()];
            }
        }
    }
}

void SeamLinePairGroupList::Render(int mode, bool highlighted, bool dotted, Camera* camera,
                                   bool lineFlag, SeamLinePairGroup* except)
{
    for (SeamLinePairGroup* group : *this)
        if (group && group != except)
            group->Render(mode, highlighted, dotted, camera, false, lineFlag);
}

void SeamLinePairGroupList::RenderExceptFromBlockSeam(int mode, bool highlighted, bool dotted,
                                                      Camera* camera, bool lineFlag,
                                                      SeamLinePairGroup* except)
{
    for (SeamLinePairGroup* group : *this)
        if (group && group != except && !group->IsFromBlock())
            group->Render(mode, highlighted, dotted, camera, false, lineFlag);
}

} // namespace Tessaline
