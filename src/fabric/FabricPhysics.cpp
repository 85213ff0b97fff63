// Fabric: physics access, propagation to the patterns cut from it, and physics presets.

#include "cloth/ClothController.h"
#include "editor/PatternEditor.h"
#include "fabric/Fabric.h"
#include "pattern/Pattern.h"
#include "registry/Library.h"

#include <QtCore/QFileInfo>

namespace Tessaline {

namespace {

constexpr float kGramsPerSquareMetre = 1000000.0f;
constexpr char kSeamTapingName[] = "Fusible_Rigid";

// The rigid fusible used for seam taping when no partial-fabric preset of that name exists.
constexpr float kSeamTapingDensity = 0.0003f;
constexpr float kSeamTapingStretch = 1700000.0f;
constexpr float kSeamTapingBending = 20000.0f;
constexpr float kSeamTapingBuckling = 0.8f;
constexpr float kSeamTapingFriction = 0.03f;

bool IsSimulationBuilt()
{
    const ClothController* const controller = Library::GetInstance()->GetClothController();
    return controller && controller->IsDeforTessalCreated();
}

QString CurveText(const std::vector<NonlinearStiffness>& curve)
{
    QString text;
    for (const NonlinearStiffness& point : curve)
        text += QStringLiteral(" (%1, %2)").arg(point.m_fStretchRatio).arg(point.m_fStiffnessRatio);
    return text;
}

std::vector<Pattern*> PatternsOfShapes(const std::vector<FabricShape2D*>& shapes)
{
    std::vector<Pattern*> patterns;
    for (FabricShape2D* shape : shapes) {
        if (auto* pattern = dynamic_cast<Pattern*>(shape))
            patterns.push_back(pattern);
    }
    return patterns;
}

} // namespace

void Fabric::PropagateToPatterns(void (*apply)(Pattern&, const Fabric&))
{
    if (!IsSimulationBuilt())
        return;
    std::vector<Pattern*> patterns;
    GetUsingCurrentFabricToPattern(patterns);
    for (Pattern* pattern : patterns)
        apply(*pattern, *this);
    UpdatePropertyChangeToAllFabricShapePattern();
}

void Fabric::SetDensity(float density)
{
    m_fDensity = density;
    PropagateToPatterns([](Pattern& p, const Fabric& f) { p.SetDensity(f.GetDensity()); });
}

float Fabric::GetDensityForPropertyWindow() const
{
    return m_fDensity * kGramsPerSquareMetre;
}

void Fabric::SetDensityForPropertyWindow(float gramsPerSquareMetre)
{
    SetDensity(gramsPerSquareMetre / kGramsPerSquareMetre);
}

void Fabric::SetThickness(float millimetres)
{
    m_fThickness = millimetres;
    if (!Library::GetInstance()->GetClothController())
        return;
    std::vector<Pattern*> patterns;
    GetUsingCurrentFabricToPattern(patterns);
    for (Pattern* pattern : patterns) {
        pattern->SetAdditionalCollisionThickness(pattern->GetAdditionalCollisionThickness());
        pattern->SetAdditionalRenderingThickness(pattern->GetAdditionalRenderingThickness());
    }
    UpdatePropertyChangeToAllFabricShapePattern();
}

float Fabric::GetThicknessForProperty() const
{
    return Library::GetInstance()->ToDisplayUnit(m_fThickness);
}

void Fabric::SetThicknessForProperty(float thickness)
{
    SetThickness(Library::GetInstance()->ToSystemUnit(thickness));
}

#define QOR_FABRIC_STIFFNESS_SETTER(Name, field)                                                   \
    void Fabric::Name(float value)                                                                 \
    {                                                                                              \
        field = value;                                                                             \
        PropagateToPatterns([](Pattern& p, const Fabric&) { p.UpdatePhysicalProperty(); });        \
    }
QOR_FABRIC_STIFFNESS_SETTER(SetSuK, m_fSuK)
QOR_FABRIC_STIFFNESS_SETTER(SetSvK, m_fSvK)
QOR_FABRIC_STIFFNESS_SETTER(SetHK, m_fHK)
QOR_FABRIC_STIFFNESS_SETTER(SetBuK, m_fBuK)
QOR_FABRIC_STIFFNESS_SETTER(SetBvK, m_fBvK)
#undef QOR_FABRIC_STIFFNESS_SETTER

void Fabric::SetIDS(float value)
{
    m_fIDS = value;
    PropagateToPatterns([](Pattern& p, const Fabric& f) { p.SetIDS(f.GetIDS()); });
}

void Fabric::SetBuLR(float value)
{
    m_fBuLR = value;
    PropagateToPatterns([](Pattern& p, const Fabric& f) { p.SetBuLR(f.GetBuLR()); });
}

void Fabric::SetBvLR(float value)
{
    m_fBvLR = value;
    PropagateToPatterns([](Pattern& p, const Fabric& f) { p.SetBvLR(f.GetBvLR()); });
}

void Fabric::SetFriction(float value)
{
    m_fFriction = value;
    PropagateToPatterns([](Pattern& p, const Fabric& f) { p.SetFriction(f.GetFriction()); });
}

void Fabric::SetBucklingStiffnessU(float value)
{
    m_fBucklingStiffnessU = value;
    PropagateToPatterns(
        [](Pattern& p, const Fabric& f) { p.SetBuStiffness(f.GetBucklingStiffnessU()); });
}

void Fabric::SetBucklingStiffnessV(float value)
{
    m_fBucklingStiffnessV = value;
    PropagateToPatterns(
        [](Pattern& p, const Fabric& f) { p.SetBvStiffness(f.GetBucklingStiffnessV()); });
}

QString Fabric::GetNonlinearSuKString() const
{
    return CurveText(m_listNonlinearSuK);
}

QString Fabric::GetNonlinearSvKString() const
{
    return CurveText(m_listNonlinearSvK);
}

QString Fabric::GetNonlinearHKString() const
{
    return CurveText(m_listNonlinearHK);
}

void Fabric::SetPatternPhysicalProperty(const PatternPhysicalProperty& property)
{
    PatternPhysicalProperty::Copy(property);
    std::vector<Pattern*> patterns;
    GetUsingCurrentFabricToPattern(patterns);
    for (Pattern* pattern : patterns)
        pattern->UpdatePhysicalProperty();
    std::vector<FabricShape2D*> shapes;
    Library::GetInstance()->GetFabricShape2DList(std::vector<Fabric*>{this}, shapes);
    for (Pattern* pattern : PatternsOfShapes(shapes)) {
        for (Shape2D* inner : pattern->GetInnerShapeList()) {
            if (inner->GetShaveFabricOff())
                inner->SetShaveOffPercent(inner->GetShaveOffPercent());
        }
    }
    UpdatePropertyChangeToAllFabricShapePattern();
}

void Fabric::UpdatePhysicalProperty()
{
    std::vector<FabricShape2D*> shapes;
    Library::GetInstance()->GetFabricShape2DList(std::vector<Fabric*>{this}, shapes);
    // Deactivated patterns hand nothing on: their own UpdatePhysicalProperty tells.
    for (Pattern* pattern : PatternsOfShapes(shapes))
        pattern->UpdatePhysicalProperty();
}

void Fabric::UpdatePropertyChangeToAllFabricShapePattern()
{
    PatternEditor* const editor = Library::GetInstance()->GetPatternEditor();
    if (!editor)
        return;
    for (Pattern* pattern : editor->patternList) {
        if (!pattern)
            continue;
        for (Shape2D* inner : pattern->GetInnerShapeList()) {
            if (!inner->GetUseSameFabricAsPattern() && inner->IsPartialFabricAvailable() &&
                inner->GetShapeFabric().get() == this) {
                pattern->UpdatePhysicalProperty();
                break;
            }
        }
    }
}

void Fabric::ResetPressure()
{
    std::vector<Pattern*> patterns;
    GetUsingCurrentFabricToPattern(patterns);
    for (Pattern* pattern : patterns)
        pattern->SetPressure(m_fPressure);
    UpdatePropertyChangeToAllFabricShapePattern();
}

void Fabric::ShaveOff(float factor)
{
    m_fBuK *= factor;
    m_fBvK *= factor;
    m_fSuK *= factor;
    m_fSvK *= factor;
    m_fHK *= factor;
    m_fDensity *= factor;
}

QStringList Fabric::GetPSPNameList()
{
    QStringList names;
    for (const QString& file : Library::GetInstance()->GetPSPFileNameList())
        names.append(QFileInfo(file).completeBaseName());
    return names;
}

QStringList Fabric::GetPartialPSPNameList()
{
    QStringList names;
    for (const std::shared_ptr<Fabric>& preset : Library::GetInstance()->GetPartialPSPList())
        names.append(preset ? preset->GetPhysicalPropertyName() : QString());
    return names;
}

int Fabric::GetPSPPreset() const
{
    return Library::GetInstance()->GetPSPIndex(GetPhysicalPropertyName());
}

void Fabric::SetPSPPreset(int index)
{
    const std::shared_ptr<Fabric> preset = Library::GetInstance()->GetPSP(index);
    if (preset)
        SetPatternPhysicalProperty(preset->GetPatternPhysicalProperty());
}

int Fabric::GetPartialPSPPreset() const
{
    return Library::GetInstance()->GetPartialPSPIndex(GetPhysicalPropertyName());
}

void Fabric::SetPartialPSPPreset(int index)
{
    const FabricLibrary& presets = Library::GetInstance()->GetPartialPSPList();
    if (presets.empty())
        return;
    if (index < 0 || std::size_t(index) >= presets.size())
        index = 0;
    if (const std::shared_ptr<Fabric>& preset = presets[std::size_t(index)])
        SetPatternPhysicalProperty(preset->GetPatternPhysicalProperty());
}

void Fabric::SetSeamTapingProperty()
{
    SetPhysicalPropertyName(QLatin1String(kSeamTapingName));
    Library* const library = Library::GetInstance();
    const int index = library->GetPartialPSPIndex(QLatin1String(kSeamTapingName));
    if (index >= 0) {
        SetPatternPhysicalProperty(
            library->GetPartialPSPList()[std::size_t(index)]->GetPatternPhysicalProperty());
        return;
    }
    m_fDensity = kSeamTapingDensity;
    m_fSuK = m_fSvK = m_fHK = kSeamTapingStretch;
    m_fBuK = m_fBvK = kSeamTapingBending;
    m_fBuLR = m_fBvLR = kSeamTapingBuckling;
    m_fBucklingStiffnessU = m_fBucklingStiffnessV = kSeamTapingBuckling;
    m_fFriction = kSeamTapingFriction;
}

} // namespace Tessaline
