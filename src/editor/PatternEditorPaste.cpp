// Paste: fresh copies of the copy buffer placed where the user clicked in paste mode,
// as plain or mirrored copies, symmetric clones or instance clones of their sources,
// several times in a row when asked. Every paste ends in the mode before paste mode.
#include "editor/PatternEditor.h"

#include "avatar/Arrangement.h"
#include "core/system/Assertion.h"
#include "core/system/MessageBox.h"
#include "material/PrintTexture.h"
#include "material/PrintTextureList.h"
#include "meshline/OffsetForPastePattern.h"
#include "pattern/Pattern.h"
#include "pattern/PatternList.h"
#include "registry/Library.h"
#include "scene/LinkedPrimitive.h"
#include "scene/SelectedElement.h"
#include "scene/SymmetryPairVector.h"
#include "scene/UnReMultipleOperations.h"
#include "scene/UnReSelection.h"
#include "scenegraph/Camera.h"
#include "sewing/SeamLinePairGroup.h"
#include "sewing/SeamLineStitchPair.h"
#include "sewingstyle/ThickParametricLineList.h"
#include "shape/Shape2D.h"
#include "undo/UnReChangeInstance.h"
#include "undo/UnReChangeSymmetricSewingStatus.h"
#include "undo/UnReChangeSymmetry.h"

#include <QtCore/QObject>
#include <QtCore/QSize>
#include <QtCore/QStringList>

#include <map>
#include <vector>

namespace Tessaline {

namespace {

constexpr const char* kPasteFile = "editor/PatternEditorPaste.cpp";
const QSize kPasteMessageSize(-1, -1);
// The pick at the click for inner shapes: lines and the inside of outlines, 6 pixels.
constexpr int kPastePickKinds = 20;
constexpr float kPastePickPixels = 6.0f;
// The thick-line kinds a pasted pattern refreshes: decorative stitches, outline
// puckering, outer seam allowances and pattern symbols.
constexpr int kPastedThickLineKinds[] = {3, 7, 13, 14};

void ShowPasteMessage(const char* text)
{
    ShowMessageBox(QObject::tr(text), kPasteMessageSize);
}

// The garment pattern a copy in the buffer was made from; null when it is gone.
Pattern* SourceOf(Pattern* copied)
{
    return copied ? dynamic_cast<Pattern*>(copied->GetCopiedShape2D()) : nullptr;
}

// Whether the pattern or a member of its instance ring has a symmetric partner.
bool HasPartnerAcrossInstances(Pattern* pattern)
{
    return pattern && LinkedPrimitive::GetSymmetry(pattern, true) != nullptr;
}

// The one pair a symmetric link made.
SymmetryPairVector PairOf(Pattern* pattern, Pattern* partner)
{
    SymmetryPairVector pairs;
    pairs.emplace_back(pattern, partner);
    return pairs;
}

// The stitches and puckering a sewing carries, on the lines it was rebuilt on.
void RefreshStitches(SeamLinePairGroup& sewing)
{
    for (SeamLineStitchPairList* pairs :
         {&sewing.GetStitchPairList(), &sewing.GetPuckeringPairList()})
        for (SeamLineStitchPair* pair : *pairs)
            if (pair)
                pair->UpdateLineListAndRegion(true);
}

// What a pattern paste makes of each copied pattern.
enum class PasteLink { None, Instance, Symmetry };
struct PatternPasteMode {
    bool mirror;
    bool withGraphics;
    PasteLink link;
    bool symmetricSewing; // the flag both halves of a symmetric link take
};

// A symmetric clone ignores the other flags; an instance clone that is mirrored becomes
// the symmetric partner of its source, sewn apart.
PatternPasteMode PatternPasteModeOf(bool mirror, bool instance, bool symmetric)
{
    if (symmetric)
        return {true, false, PasteLink::Symmetry, true};
    if (instance)
        return mirror ? PatternPasteMode{true, false, PasteLink::Symmetry, false}
                      : PatternPasteMode{false, false, PasteLink::Instance, false};
    return {mirror, true, PasteLink::None, false};
}

void RefreshThickLines(Shape2D& shape)
{
    for (int kind : kPastedThickLineKinds) {
        ThickParametricLineList lines;
        shape.GetThickParametricLineList(lines, kind);
        lines.UpdateLineListAndRegion(true);
    }
}

// Links a new copy to the pattern it was pasted from, as the mode asks, with its records.
void LinkToSource(Editor2D* editor, Pattern* copy, Pattern* source, const PatternPasteMode& mode,
                  UnReMultipleOperations& record)
{
    if (!source)
        return;
    if (mode.link == PasteLink::Instance) {
        auto* change = new UnReChangeInstance(editor, source, copy);
        copy->LinkInstance(source);
        record.PushUndoFunction(change);
        return;
    }
    if (mode.link != PasteLink::Symmetry)
        return;
    copy->LinkSymmetry(source);
    copy->SetSymmetricSewing(mode.symmetricSewing);
    // The source is in the garment already: its flag is part of the step.
    if (source->IsSymmetricSewing() != mode.symmetricSewing) {
        source->SetSymmetricSewing(mode.symmetricSewing);
        record.PushUndoFunction(
            new UnReChangeSymmetricSewingStatus(editor, {source}, mode.symmetricSewing));
    }
    record.PushUndoFunction(
        new UnReChangeSymmetry(editor, PairOf(copy, source), SymmetryPairVector()));
}

// A copy made the symmetric partner of a pattern goes on the symmetric twin of that
// pattern's arrangement point, at its place mirrored.
void PlaceOnPartnersArrangement(Pattern* copy)
{
    Pattern* partner = LinkedPrimitive::GetSymmetry(copy, false);
    if (!partner)
        return;
    const QString name = partner->GetArrangementName();
    for (Arrangement* point : Library::GetInstance()->GetArrangementList()) {
        if (!point || point->GetName() != name)
            continue;
        if (Arrangement* twin = LinkedPrimitive::GetSymmetry(point, false)) {
            copy->SetArrangementPoint(*twin, false, false);
            copy->SetNormalizedArcLength(partner->GetNormalizedArcLength(), false);
            copy->SetNormalizedHeight(partner->GetNormalizedHeight(), false);
            copy->SetOffset(partner->GetOffset(), false);
            copy->SetArrangementAngleBody(-partner->GetArrangementAngle(), false);
        }
        return;
    }
}

} // namespace

void PatternEditor::Paste(const vec2& position, const OffsetForPastePattern& step,
                          UnReMultipleOperations* outer)
{
    if (!IsPasteRefused(position)) {
        if (IsCopiedPatternList())
            PastePatterns(position, step, outer);
        else if (IsCopiedInnerShapeList())
            PasteInnerShapes(position, step);
        // Graphics alone are checked above but not pasted here yet.
    }
    SetMode(GetPreModeOnPasteMode(), true, false);
}

bool PatternEditor::IsSelectedPrintTextureInSymmetricPattern()
{
    for (Pattern* pattern : patternList) {
        if (!pattern || !LinkedPrimitive::GetSymmetry(pattern, false))
            continue;
        for (PrintTexture* graphic : pattern->GetPrintTextureList())
            if (graphic && graphic->IsSelected())
                return true;
    }
    return false;
}

bool PatternEditor::IsPasteRefused(const vec2& position)
{
    // Data of another running copy is pasted by the 3D scene, which is not here: such a
    // buffer only ends the paste.
    if (IsGhostFromOthersData())
        return true;
    const bool symmetric = IsSymmetricPaste();
    const bool instance = GetPasteOption();
    if (!IsCopiedPatternList() && !IsCopiedInnerShapeList() && !IsCopiedPrintTextureList()) {
        ShowPasteMessage("Please copy a Pattern or Internal Shape first.");
        return true;
    }
    if ((symmetric || instance) && !IsCopiedPatternList()) {
        ShowPasteMessage("A Pattern must be selected to copy as a Symmetric or Instance Clone.");
        return true;
    }
    if (symmetric)
        for (Pattern* copied : GetCopiedPatternList()) {
            Pattern* source = SourceOf(copied);
            if (source && (HasPartnerAcrossInstances(source) ||
                           LinkedPrimitive::GetSymmetry(copied, false) != nullptr)) {
                ShowPasteMessage("This Pattern or Instance group has Symmetry applied. Please "
                                 "remove Symmetry and try again.");
                return true;
            }
        }
    if (IsCopiedPatternList()) {
        Pattern* first = SourceOf(GetCopiedPatternList().front());
        return first && first->IsShapeLock();
    }
    Pattern* target = GetPasteTarget(position);
    if (!target)
        return false;
    if (IsCopiedInnerShapeList() && !target->GetInnerShapeList().empty())
        return target->GetInnerShapeList().front()->IsShapeLock();
    const PrintTextureList& graphics = target->GetPrintTextureList();
    return IsCopiedPrintTextureList() && !graphics.empty() && graphics.front() &&
           graphics.front()->IsShapeLock();
}

Pattern* PatternEditor::GetPasteTarget(const vec2& position)
{
    Camera* camera = GetCamera();
    const float tolerance = camera ? camera->PixelToReal(kPastePickPixels) : kPastePickPixels;
    Shape2D* picked = Pick(position, tolerance, false, kPastePickKinds, camera, false);
    return picked ? picked->GetParentPattern() : nullptr;
}

void PatternEditor::PasteInnerShapes(const vec2& position, const OffsetForPastePattern& step)
{
    Pattern* target = GetPasteTarget(position);
    if (!target) {
        ShowPasteMessage("Please click within a Pattern.");
        return;
    }
    const bool mirror = IsMirroredPaste();
    Shape2DList& copied = GetCopiedShapeList();
    const vec2 centre = copied.GetCenter();
    const auto place = [&](Shape2D& shape, const vec2& offset) {
        if (mirror)
            shape.Scale(vec2(-1.0f, 1.0f), centre);
        shape.Translate(offset);
    };
    const int passes = GetPasteCopyCount();

    // Every copy is first tried on a copy of the target: one that would spoil it stops the
    // paste before anything changed.
    vec2 offset = step.GetOffset2D();
    for (int pass = 0; pass < passes; ++pass, offset = offset + step.GetOffset2D())
        for (Shape2D* shape : copied) {
            Pattern trial(target, false, OffsetForPastePattern(), vec2(0.0f, 0.0f),
                          vec3(0.0f, 0.0f, 0.0f), false, OFFSET_DIRECTION_NONE, true, false, true);
            auto* trialShape =
                new Shape2D(shape, false, vec2(0.0f, 0.0f), vec2(0.0f, 0.0f), &trial, false, true);
            trial.AddInnerShape(trialShape);
            place(*trialShape, offset);
            if (!trial.IsValidShape(true, true))
                return;
        }

    Shape2DList shapes(false);
    SeamLinePairGroupList sewings(false);
    QStringList names;
    offset = step.GetOffset2D();
    for (int pass = 0; pass < passes; ++pass, offset = offset + step.GetOffset2D()) {
        Shape2DList passShapes(false);
        for (Shape2D* shape : copied) {
            auto* copy =
                new Shape2D(shape, false, vec2(0.0f, 0.0f), vec2(0.0f, 0.0f), target, false, true);
            copy->SetName(GetCopiedPatternName(copy->GetName(), names));
            names.append(copy->GetName());
            passShapes.push_back(copy);
        }
        for (Shape2D* copy : passShapes) {
            target->AddChild(copy);
            place(*copy, offset);
            copy->ReflectShapeModification(true, true);
            copy->SelectRecursive(false, false, true);
            target->DetachChild(copy);
        }
        SeamLinePairGroupList passSewings(false);
        TransferSeamLinePairGroupList(copied, GetCopiedSeamLinePairGroupList(), target, passShapes,
                                      passSewings);
        for (SeamLinePairGroup* sewing : passSewings)
            sewing->UpdateSeamLineStitch(true, true);
        shapes.insert(shapes.end(), passShapes.begin(), passShapes.end());
        sewings.insert(sewings.end(), passSewings.begin(), passSewings.end());
    }
    AddShapeAndSeamLineGroup(target, shapes, sewings, true, nullptr);
}

void PatternEditor::GetPasteMirrorCentres(float clickX, bool mirror, vec2& centre2D, vec3& centre3D)
{
    PatternList& copied = GetCopiedPatternList();
    centre2D = copied.GetCenter();
    centre3D = copied.GetTFCenter();
    if (!mirror)
        return;
    vec2 min2D(0.0f, 0.0f), max2D(0.0f, 0.0f);
    copied.GetBoundingRectangle(min2D, max2D);
    const TSAABB<vec3> box = copied.GetAABB();
    // The host has no say yet on comparing with the 3D box: the 2D rectangle decides.
    if (clickX > max2D.x) {
        centre2D.x = max2D.x;
        centre3D.x = box.GetMax().x;
    } else if (clickX < min2D.x) {
        centre2D.x = min2D.x;
        centre3D.x = box.GetMin().x;
    }
}

void PatternEditor::PastePatterns(const vec2& position, const OffsetForPastePattern& step,
                                  UnReMultipleOperations* outer)
{
    const bool symmetric = IsSymmetricPaste();
    const bool instance = !symmetric && GetPasteOption();
    const PatternPasteMode mode = PatternPasteModeOf(IsMirroredPaste(), instance, symmetric);
    PatternList& copied = GetCopiedPatternList();

    std::vector<Pattern*> sources;
    for (Pattern* pattern : copied)
        sources.push_back(SourceOf(pattern));
    if (symmetric || instance)
        for (Pattern* source : sources) {
            if (!source) {
                ShowPasteMessage("Please select a Pattern first.");
                return;
            }
            if (symmetric && HasPartnerAcrossInstances(source)) {
                ShowPasteMessage("This Pattern or Instance group has Symmetry applied. Please "
                                 "remove Symmetry and try again.");
                return;
            }
        }

    auto* record = new UnReMultipleOperations(this, QObject::tr("Paste"));
    OffsetForPastePattern offset = step;
    for (int pass = 0; pass < GetPasteCopyCount(); ++pass) {
        ClothItems bundle;
        QStringList patternNames;
        QStringList allNames;
        vec2 centre2D;
        vec3 centre3D;
        GetPasteMirrorCentres(position.x, mode.mirror, centre2D, centre3D);

        std::vector<Pattern*> copies;
        for (std::size_t i = 0; i < copied.size(); ++i) {
            auto* copy = new Pattern(copied[i], mode.mirror, offset, centre2D, centre3D, true,
                                     OFFSET_DIRECTION_NONE, false, false, mode.withGraphics);
            LinkToSource(this, copy, sources[i], mode, *record);
            copy->SelectRecursive(false, false, true);
            copy->SetName(GetCopiedPatternName(copy->GetName(), patternNames));
            patternNames.append(copy->GetName());
            allNames.append(copy->GetName());
            for (Shape2D* inner : copy->GetInnerShapeList()) {
                inner->SetName(GetCopiedPatternName(inner->GetName(), allNames));
                allNames.append(inner->GetName());
            }
            bundle.patternList.push_back(copy);
            copies.push_back(copy);
        }

        for (Pattern* copy : copies)
            PlaceOnPartnersArrangement(copy);
        LinkPastedCopies(sources, copies, instance, *record);

        TransferSeamLinePairGroupList(copied, GetCopiedSeamLinePairGroupList(), bundle.patternList,
                                      bundle.seamLinePairGroupList);
        TransferSubLayerList(copied, GetCopiedSubLayerList(), bundle.patternList,
                             bundle.subLayerList);
        for (SeamLinePairGroup* sewing : bundle.seamLinePairGroupList)
            RefreshStitches(*sewing);
        for (Pattern* copy : copies) {
            RefreshThickLines(*copy);
            for (Shape2D* inner : copy->GetInnerShapeList())
                RefreshThickLines(*inner);
        }

        AddPatternAndSeamLineAndSubLayerAndFabricAndPipingAndTopStitchStyle(
            bundle, FabricLibrary(), TopStitchStylePropertyLibrary(), PuckeringPropertyLibrary(),
            SymmetryPairVector(), true, record);
        if (mode.link == PasteLink::Symmetry)
            SplitImpossibleMtoNSewings(*record);

        offset.SetOffset(offset.GetOffset() + step.GetOffset());
    }

    if (record->Size() == 0) {
        delete record;
        return;
    }
    if (outer)
        outer->PushUndoFunction(record);
    else
        PushBackUnReStack(record);
}

void PatternEditor::LinkPastedCopies(const std::vector<Pattern*>& sources,
                                     const std::vector<Pattern*>& copies, bool instance,
                                     UnReMultipleOperations& record)
{
    tsAssert(sources.size() == copies.size(), kPasteFile, __LINE__);
    if (sources.size() != copies.size())
        return;
    // Where a pattern is among the sources; the garment's own numbering is left alone.
    std::map<const Pattern*, std::size_t> positionOf;
    for (std::size_t i = 0; i < sources.size(); ++i)
        if (sources[i])
            positionOf.emplace(sources[i], i);
    const auto sourceIndex = [&](const Pattern* pattern) {
        const auto found = positionOf.find(pattern);
        return found == positionOf.end() ? sources.size() : found->second;
    };

    for (std::size_t i = 0; i < sources.size(); ++i) {
        Pattern* source = sources[i];
        if (!source)
            continue;
        if (!instance) {
            const std::size_t k = sourceIndex(LinkedPrimitive::GetSymmetry(source, false));
            // Each pair is linked once, from its first member.
            if (k < sources.size() && k > i &&
                LinkedPrimitive::GetSymmetry(copies[i], false) == nullptr) {
                copies[i]->LinkSymmetry(copies[k]);
                record.PushUndoFunction(new UnReChangeSymmetry(this, PairOf(copies[i], copies[k]),
                                                               SymmetryPairVector()));
            }
        }
        if (source->IsInstanceExist() && !copies[i]->IsInstanceExist()) {
            std::vector<Pattern*> ring;
            LinkedPrimitive::GetLinkedElementsExceptMe(source, false, true, ring);
            for (Pattern* member : ring) {
                const std::size_t k = sourceIndex(member);
                if (k >= sources.size())
                    continue;
                auto* change = new UnReChangeInstance(this, copies[k], copies[i]);
                copies[i]->LinkInstance(copies[k]);
                record.PushUndoFunction(change);
            }
        }
    }
}

void PatternEditor::SplitImpossibleMtoNSewings(UnReMultipleOperations& record)
{
    std::vector<SeamLinePairGroup*> impossible;
    for (SeamLinePairGroup* sewing : seamLinePairGroupList)
        if (sewing && sewing->IsMtoN() && !sewing->IsMtoNPossible())
            impossible.push_back(sewing);
    // Selecting nothing, splitting nothing and selecting the same again changes nothing.
    if (impossible.empty())
        return;
    Library* registry = Library::GetInstance();
    std::vector<SelectedElement> noted;
    registry->GetSelectedElementList(noted);
    registry->ClearSelection();
    for (SeamLinePairGroup* sewing : impossible)
        sewing->Select();
    std::vector<SelectedElement> toSplit;
    registry->GetSelectedElementList(toSplit);
    if (!IsSameBeforeAndAfterSelection(noted, toSplit))
        record.PushUndoFunction(new UnReSelection(this, noted, toSplit));
    seamLinePairGroupList.SplitSelected(&record, false);
    std::vector<SelectedElement> split;
    registry->GetSelectedElementList(split);
    registry->ClearSelection();
    for (SelectedElement& element : noted)
        element.Select();
    if (!IsSameBeforeAndAfterSelection(split, noted))
        record.PushUndoFunction(new UnReSelection(this, split, noted));
}

} // namespace Tessaline
