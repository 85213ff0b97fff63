// Pattern: arrangement in 3D (the pattern's arrangement point, its placement parameters and
// the symmetric twin that follows).
#include "pattern/Pattern.h"

#include "avatar/Arrangement.h"
#include "avatar/Pan.h"
#include "cloth/ClothController.h"
#include "core/system/Assertion.h"
#include "registry/Library.h"
#include "scene/ElementVector.h"

#include <QtCore/QCoreApplication>

#include <cmath>

namespace Tessaline {

namespace {

const char* const kArrangementAssertFile = "Pattern";

// The angle slider of the property panel runs from 0 to 360 for -180 to 180 degrees.
constexpr int kAngleSliderCentre = 180;
constexpr float kHalfTurn = 180.0f;
constexpr float kFullTurn = 360.0f;

QString TranslatedArrangementText(const char* text)
{
    return QCoreApplication::translate("Pattern", text);
}

// The registry's arrangement points; none without a registry.
ElementVector<Arrangement*>* RegistryArrangementPoints()
{
    return Library::HasInstance() ? &Library::GetInstance()->GetArrangementList() : nullptr;
}

} // namespace

// ---- placement parameters ----

void Pattern::SetNormalizedArcLength(float value, bool rearrange)
{
    m_pArrangement->SetNormalizedPosition(value, m_pArrangement->GetNormalizedHeight());
    if (rearrange)
        PlaceAgain();
}

void Pattern::SetNormalizedHeight(float value, bool rearrange)
{
    m_pArrangement->SetNormalizedPosition(m_pArrangement->GetNormalizedArcLength(), value);
    if (rearrange)
        PlaceAgain();
}

void Pattern::SetOffset(float value, bool rearrange)
{
    m_pArrangement->SetOffset(value);
    if (rearrange)
        PlaceAgain();
}

float Pattern::GetNormalizedArcLength() const
{
    return m_pArrangement->GetNormalizedArcLength();
}

float Pattern::GetNormalizedHeight() const
{
    return m_pArrangement->GetNormalizedHeight();
}

float Pattern::GetOffset() const
{
    return m_pArrangement->GetOffset();
}

void Pattern::SetArrangementAngleBody(float angle, bool rearrange)
{
    if (angle < -kHalfTurn)
        angle += kFullTurn;
    else if (angle > kHalfTurn)
        angle -= kFullTurn;
    m_pArrangement->SetAngle(angle);
    if (rearrange)
        PlaceAgain();
}

void Pattern::SetArrangementAngle(float angle, bool rearrange)
{
    SetArrangementAngleBody(angle, rearrange);
    Pattern* twin = GetSymmetricPattern();
    if (twin && IsSymmetricArrangementSet())
        twin->SetArrangementAngleBody(-angle, rearrange);
}

float Pattern::GetArrangementAngle() const
{
    return m_pArrangement->GetAngle();
}

int Pattern::GetArrangementAngleToPercent() const
{
    return int(std::trunc(GetArrangementAngle())) + kAngleSliderCentre;
}

void Pattern::SetArrangementAngleToPercent(int percent)
{
    SetArrangementAngle(float(percent - kAngleSliderCentre), true);
}

bool Pattern::IsSymmetricArrangementSet() const
{
    const Pattern* twin = GetSymmetricPattern();
    return twin && Arrangement::IsSymmetricPointByName(*m_pArrangement, *twin->m_pArrangement);
}

// ---- type, spiral and reversals ----

void Pattern::SetArrangementType(int type)
{
    m_pArrangement->SetType(Arrangement::ArrangementType(type));
    PlaceAgain();
}

int Pattern::GetArrangementType() const
{
    return int(m_pArrangement->GetType());
}

void Pattern::SetArrangementSpiralType(unsigned int type)
{
    m_pArrangement->SetSpiralType(type);
    PlaceAgain();
}

unsigned int Pattern::GetArrangementSpiralType() const
{
    return m_pArrangement->GetSpiralType();
}

void Pattern::SetArrangementUpDownReverse(bool reverse)
{
    SetUpDownReverseByProperty(reverse);
    PlaceAgain();
}

void Pattern::SetArrangementLeftRightReverse(bool reverse)
{
    SetLeftRightReverseByProperty(reverse);
    PlaceAgain();
}

bool Pattern::GetArrangementUpDownReverse() const
{
    return m_pArrangement->IsUpDownReverse();
}

bool Pattern::GetArrangementLeftRightReverse() const
{
    return m_pArrangement->IsLeftRightReverse();
}

void Pattern::SetUpDownReverseByProperty(bool reverse)
{
    m_pArrangement->SetReverse(reverse, m_pArrangement->IsLeftRightReverse());
}

void Pattern::SetLeftRightReverseByProperty(bool reverse)
{
    m_pArrangement->SetReverse(m_pArrangement->IsUpDownReverse(), reverse);
}

// ---- the arrangement point ----

QString Pattern::GetArrangementName() const
{
    return m_pArrangement->GetName();
}

void Pattern::SetArrangementPoint(const Arrangement& point, bool ghostOnly, bool rearrange)
{
    if (IsButtonHead())
        return;
    if (!ghostOnly) {
        SetArrangementPointAndOffsetMatrix(point, mat4(), rearrange);
        return;
    }
    const unsigned int count = GetVertexCount3D();
    m_ArrangementGhostPositions.reset(new vec3[count]);
    UpdatePosition3D(point, m_ArrangementGhostPositions.get(), false);
}

void Pattern::SetArrangementPointAndOffsetMatrix(const Arrangement& point, const mat4& offset,
                                                 bool rearrange)
{
    ClothController* registryController =
        Library::HasInstance() ? Library::GetInstance()->GetClothController() : nullptr;
    tsAssert(registryController != nullptr, kArrangementAssertFile, __LINE__);
    m_OffsetMatrix = offset;
    m_pArrangement->SetArrangementPoint(point);
    if (!rearrange)
        return;
    Rearrange();
    if (m_pClothController) {
        tsAssert(m_pClothController == registryController, kArrangementAssertFile, __LINE__);
        UpdateOwnRenderingMesh();
    }
}

void Pattern::SetArrangementPointByProperty(int index)
{
    ElementVector<Arrangement*>* points = RegistryArrangementPoints();
    Pattern* twin = GetSymmetricPattern();
    if (points && index >= 0 && unsigned(index) < points->size()) {
        Arrangement* point = (*points)[unsigned(index)];
        SetArrangementPoint(*point, false, true);
        auto* twinPoint = dynamic_cast<Arrangement*>(point->GetSymmetry());
        if (twin && twinPoint)
            twin->SetArrangementPoint(*twinPoint, false, true);
        return;
    }
    const Arrangement fresh;
    SetArrangementPoint(fresh, false, true);
    if (twin)
        twin->SetArrangementPoint(fresh, false, true);
}

unsigned int Pattern::GetArrangementPointByProperty() const
{
    const ElementVector<Arrangement*>* points = RegistryArrangementPoints();
    if (!points)
        return 0xFFFFFFFFu;
    const QString name = GetArrangementName();
    for (unsigned int i = 0; i < points->size(); ++i)
        if ((*points)[i] && (*points)[i]->GetName().compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return 0xFFFFFFFFu;
}

QStringList Pattern::GetArrangementItem() const
{
    QStringList items;
    if (const ElementVector<Arrangement*>* points = RegistryArrangementPoints())
        for (const Arrangement* point : *points)
            if (point)
                items << point->GetName();
    items << QStringLiteral("not assigned");
    return items;
}

QStringList Pattern::GetArrangementTypeItem() const
{
    return {TranslatedArrangementText("Flat"), TranslatedArrangementText("Curved")};
}

QStringList Pattern::GetArrangementSpiralList() const
{
    return {TranslatedArrangementText("Even"), TranslatedArrangementText("Down"),
            TranslatedArrangementText("Up")};
}

// ---- placing again ----

void Pattern::Rearrange()
{
    ResetDraping();
    UpdatePosition3DFromInitPlacement(false);
}

void Pattern::ResetTo2DArrangement()
{
    ResetDraping();
    InitializeArrangement();
    UpdatePosition3DFromInitPlacement(true);
}

mat4 Pattern::GetArrangementMatrix() const
{
    const Pan* pan = Library::HasInstance()
                         ? Library::GetInstance()->FindPan(m_pArrangement->GetPanName())
                         : nullptr;
    if (!pan)
        return mat4();
    const std::unique_ptr<Pan> widened = WidenedArrangementPan(*pan, m_pArrangement->GetOffset());
    const vec2 coord = widened->GetLengthCoordFromNormalized(
        vec2(m_pArrangement->GetNormalizedArcLength(), m_pArrangement->GetNormalizedHeight()));
    return widened->GetSurfaceMatrix(coord);
}

void Pattern::PlaceAgain()
{
    Rearrange();
    UpdateOwnRenderingMesh();
}

void Pattern::UpdateOwnRenderingMesh()
{
    if (m_pClothController)
        m_pClothController->UpdateRenderingMesh({this});
}

Pattern* Pattern::GetSymmetricPattern() const
{
    return dynamic_cast<Pattern*>(GetSymmetry());
}

} // namespace Tessaline
