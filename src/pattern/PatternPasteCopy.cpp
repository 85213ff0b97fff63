// The working copy of a pattern that copy and paste, ghosts and clones make: outline,
// physics, meshes, inner shapes, memos and pins, optionally mirrored and moved.
#include "pattern/Pattern.h"

#include "annotation/Annotation2D.h"
#include "core/system/Assertion.h"
#include "fabric/Pin.h"
#include "material/PrintTexture.h"
#include "material/PrintTextureList.h"
#include "meshline/OffsetForPastePattern.h"
#include "registry/Library.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace Tessaline {

namespace {

constexpr const char* kPasteCopySource = "Pattern";

// The distance a copied 3D mesh is pushed along its normals for each direction.
float NormalOffsetFor(OffsetDirection direction, const Pattern& source)
{
    switch (direction) {
    case OFFSET_DIRECTION_NONE:
        return 0.0f;
    case OFFSET_DIRECTION_OUTWARD:
        return source.GetCollisionThickness();
    default:
        return -source.GetCollisionThickness();
    }
}

// A memo of source repeated on piece, at the same place in the piece's frame.
Annotation2D* NewMemoCopy(const Annotation2D& memo, Pattern* piece)
{
    auto* copy = new Annotation2D(piece);
    copy->SetText(memo.GetText());
    copy->SetType(memo.GetType());
    copy->SetPosition(memo.GetPosition());
    copy->SetMatrix(memo.GetMatrix());
    copy->SetFontSize(memo.GetFontSize());
    copy->SetWidth(memo.GetWidth());
    copy->SetHeight(memo.GetHeight());
    return copy;
}

} // namespace

Pattern::Pattern(Pattern* source, bool mirror, const OffsetForPastePattern& offset,
                 const vec2& axis2D, const vec3& axis3D, bool copyMesh, OffsetDirection direction,
                 bool keepCopyReference, bool copyButtonHoles, bool copyPrintTextures)
    : Pattern()
{
    // Button holes are graphics: they can only come along with the other graphics.
    tsAssert(!copyButtonHoles || copyPrintTextures, kPasteCopySource, __LINE__);
    if (!source)
        return;
    Shape2D::Create(source, source, mirror, offset.GetOffset2D(), axis2D, nullptr,
                    keepCopyReference, true);
    SetName(source->GetName());

    SetDynamicsProperties(source->GetDynamicsProperties());
    m_fAdditionalRenderingThickness = source->GetAdditionalRenderingThickness();
    SetParticleDistance(source->GetParticleDistance());
    SetQuadMode(source->IsToBeQuadMeshAfterSync());
    SetRegularMesh(source->IsRegularMesh());

    FabricShape2D::Create(source, mirror, offset.GetOffset(), axis2D, axis3D, copyMesh,
                          direction != OFFSET_DIRECTION_NONE, NormalOffsetFor(direction, *source));
    SetSignedTexTranslation(source->GetSignedTexTranslation());
    SetSignedTexAngle(source->GetSignedTexAngle());

    CopyPasteChildren(source, keepCopyReference, copyPrintTextures);

    // A copy of a copy takes the pins of the piece the first copy was made from.
    if (!keepCopyReference)
        if (auto* original = dynamic_cast<Pattern*>(source->GetCopiedShape2D()))
            CopyPinsIntoNewGroups(original);

    // Sewings rebuilt on the copy measure its lines: the lengths come with the outline.
    UpdateLengthParam(true);
    CreateGrid();
    m_bSymmetricSewing = source->IsSymmetricSewing();
    CopyGradingInfo(source);
}

void Pattern::CopyPasteChildren(Pattern* source, bool keepCopyReference, bool withGraphics)
{
    for (Transformer* child : source->GetChildren()) {
        if (auto* graphic = dynamic_cast<PrintTexture*>(child)) {
            // Buttonholes come with their buttons, not as plain graphics.
            if (!withGraphics || graphic->IsButtonHole() ||
                std::find(source->GetPrintTextureList().begin(),
                          source->GetPrintTextureList().end(),
                          graphic) == source->GetPrintTextureList().end())
                continue;
            // Made without a parent, the copy keeps the graphic's place in the pattern's frame.
            auto* copy = new PrintTexture(graphic, vec2(0.0f, 0.0f), nullptr);
            copy->SetParentPattern(this);
            AddPrintTexture(copy);
            continue;
        }
        if (auto* memo = dynamic_cast<Annotation2D*>(child)) {
            if (source->GetMemoList().GetIndex(memo) != 0xFFFFFFFFu)
                AddMemo(NewMemoCopy(*memo, this));
            continue;
        }
        auto* shape = dynamic_cast<Shape2D*>(child);
        if (!shape || shape->GetElementType() != ElementType::Shape2D)
            continue;
        if (shape->IsBindingShape() && !keepCopyReference)
            continue;
        AddInnerShape(new Shape2D(shape, false, vec2(0.0f, 0.0f), vec2(0.0f, 0.0f), this,
                                  keepCopyReference, false));
    }
}

void Pattern::CopyPinsIntoNewGroups(const Pattern* source)
{
    unsigned int smallest = std::numeric_limits<unsigned int>::max();
    unsigned int largest = 0;
    for (const Pin* pin : source->GetPinList()) {
        if (!pin)
            continue;
        smallest = std::min(smallest, pin->GetGroupIndex());
        largest = std::max(largest, pin->GetGroupIndex());
    }
    if (largest < smallest)
        return;
    Library* registry = Library::HasInstance() ? Library::GetInstance() : nullptr;
    const unsigned int nextFree = registry ? unsigned(registry->GetPinGroupIndex()) : 0;
    // Unsigned arithmetic: the groups keep their spacing and start right after nextFree.
    const unsigned int shift = nextFree - smallest + 1;
    for (const Pin* pin : source->GetPinList())
        if (pin)
            AddPin(new Pin(pin->GetAlpha(), pin->GetPositionInPattern(), pin->GetLocalPointIndex(),
                           pin->GetGroupIndex() + shift, m_ID));
    if (registry)
        registry->SetPinGroupIndex(int(largest + shift + 1));
}

} // namespace Tessaline
