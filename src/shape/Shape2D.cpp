#include "shape/Shape2D.h"

#include "core/system/Assertion.h"
#include "pattern/Pattern.h"
#include "registry/BasicSketchDefaults.h"
#include "registry/Library.h"
#include "registry/UIDElement.h"
#include "scene/LinkedPrimitive.h"

#include <algorithm>

namespace Tessaline {

namespace {
constexpr const char* kAssertFile = "Shape2D";
} // namespace

Shape2D::Shape2D()
{
    m_LineList.SetPointList(&m_PointList);
    m_OwnedLineList.SetOwnsElements(true);
    Initialize(false, ElementType::Shape2D);
}

Shape2D::~Shape2D()
{
    Clear();
}

void Shape2D::Initialize(bool keepName, ElementType type)
{
    if (!keepName) {
        const QString id = QString::number(m_ID);
        QString name = id;
        if (type == ElementType::Shape2D)
            name = QStringLiteral("Shape2D_") + id;
        else if (type == ElementType::Pattern)
            name = QStringLiteral("Pattern2D_") + id;
        Element::Create(type, name);
        m_fInnerBKScale = 1.0f;
        m_fInnerRestSineAngle = 0.0f;
    }
    m_bHole = false;
    m_bDummy = false;
    m_pPickedPoint = nullptr;
    m_pPickedLine = nullptr;
    ClearPickedTLines();
    m_bRenderFolded = true;
    UnSelecting();
    m_ModifMode = 0;
    m_SegmentBreakParams.clear();
    SetDrawColorFromShapeType();
    InitializeSketchStyle();
    m_bStrokeShape = false;
    m_bCommentPointingShape = false;
    m_bCommentArrowGhost = false;
    m_bButtonShape = false;
    m_bShapeLock = false;
    m_CopiedShapeID = 0;
    m_CommentIndex = 0;
    m_pComment = nullptr;
    m_pShapeFabric.reset();
    m_pPartialFabric.reset();
    m_bPutFabricOver = true;
    m_ShaveOffPercent = 100;
    m_bPickFlag = false;
    m_pParentPattern = nullptr;
    m_bTextureSnapping = false;
    m_bAddRPDialogOpen = false;
    m_bRotateToAxis = false;
    m_bRotateToAxisSymmetricShape = false;
    m_SpareVector = vec2(0.0f, 0.0f);
    m_bSpareFlag = false;
    m_bAllSelected = false;
    m_bPipingPattern = false;
    m_bIsLinking = false;
    m_bUseSameFabricAsPattern = true;
    m_Measure.Initialize();
}

void Shape2D::InitializeSketchStyle()
{
    // Building a shape must not bring a registry into being: without one the built-in
    // settings apply.
    if (!Library::HasInstance()) {
        m_fSketchThickness = BasicSketchDefaults::kThickness;
        m_SketchColor = BasicSketchDefaults::Color();
        m_SketchLineType = BasicSketchDefaults::kLineType;
        return;
    }
    const Library* library = Library::GetInstance();
    m_fSketchThickness = library->GetBasicSketchThickness();
    m_SketchColor = library->GetBasicSketchColor();
    m_SketchLineType = library->GetBasicSketchLineType();
}

void Shape2D::Clear()
{
    // Thick lines lie on the lines: they go first.
    ClearThickParametricLineLists();
    m_PointList.clear();
    m_LineList.clear();
    // Lines refer to their end points: they go first.
    m_OwnedLineList.DeleteAll(true);
    m_OwnedPointList.DeleteAll(true);
    m_pPickedPoint = nullptr;
    m_pPickedLine = nullptr;
    m_pShapeFabric.reset();
    m_pPartialFabric.reset();
}

void Shape2D::ClearMeshRelated()
{
    for (Line* line : m_LineList) {
        tsAssert(line != nullptr, kAssertFile, 1);
        if (line)
            line->GetMeshPointIndexList().clear();
    }
}

void Shape2D::AddToOwnedList(Point* point)
{
    if (point && !m_OwnedPointList.IsIncluded(point))
        m_OwnedPointList.push_back(point);
}

void Shape2D::AddToOwnedList(Line* line)
{
    if (line && m_OwnedLineList.GetIndex(line) == 0xFFFFFFFFu)
        m_OwnedLineList.push_back(line);
}

void Shape2D::SetSafeModifModeExceptInstance(ModificationMode mode)
{
    if (m_ModifMode < mode)
        SetModifMode(mode);
    Pattern* const parent = GetParentPattern();
    if (parent && static_cast<Shape2D*>(parent) != this && parent->GetModifMode() < mode)
        parent->SetModifMode(mode);
}

void Shape2D::SetSafeModifMode(ModificationMode mode, bool withSymmetry)
{
    std::vector<Shape2D*> linked;
    LinkedPrimitive::GetLinkedElements(this, withSymmetry, true, linked);
    for (Shape2D* shape : linked) {
        shape->SetSafeModifModeExceptInstance(mode);
        if (mode == 6)
            shape->DeleteGhostPosition();
    }
}

void Shape2D::ForEachControlPointList(const std::function<void(PointList&)>& action)
{
    for (Line* line : m_LineList) {
        if (!line || line->GetControlPointList().empty())
            continue;
        PointList controls(false);
        controls.assign(line->GetControlPointList().begin(), line->GetControlPointList().end());
        action(controls);
    }
}

void Shape2D::AddGradingSize()
{
    m_PointList.AddGradingSize();
    ForEachControlPointList([](PointList& controls) { controls.AddGradingSize(); });
}

void Shape2D::InsertGradingSize(int index)
{
    m_PointList.InsertGradingSize(index);
    ForEachControlPointList([index](PointList& controls) { controls.InsertGradingSize(index); });
}

void Shape2D::DeleteGradingSize(int index)
{
    m_PointList.DeleteGradingSize(index);
    ForEachControlPointList([index](PointList& controls) { controls.DeleteGradingSize(index); });
}

void Shape2D::GetAllGradingPositions(std::map<Point*, std::vector<vec2>>& out)
{
    m_PointList.GetAllGradingPositions(out);
    ForEachControlPointList([&out](PointList& controls) { controls.GetAllGradingPositions(out); });
}

void Shape2D::GetGradingPositions(int size, std::vector<std::pair<Point*, vec2>>& out)
{
    m_PointList.GetGradingPositions(size, out);
    ForEachControlPointList(
        [size, &out](PointList& controls) { controls.GetGradingPositions(size, out); });
}

void Shape2D::SetParentPattern(Transformer2D* parent)
{
    if (Pattern* const pattern = dynamic_cast<Pattern*>(parent))
        m_pParentPattern = pattern;
}

void Shape2D::SetParentPattern(Pattern* pattern)
{
    if (pattern)
        m_pParentPattern = pattern;
}

void Shape2D::UpdateIndex()
{
    Transformer::UpdateIndex();
    m_PointList.UpdateIndex();
    m_LineList.UpdateIndex();
}

void Shape2D::GetLinkedShapes(std::vector<Shape2D*>& out) const
{
    std::vector<Shape2D*> linked;
    LinkedPrimitive::GetLinkedElementsExceptMe(const_cast<Shape2D*>(this), true, true, linked);
    for (Shape2D* shape : linked)
        if (shape != this && std::find(out.begin(), out.end(), shape) == out.end())
            out.push_back(shape);
}

bool Shape2D::IsPartialFabricAvailable() const
{
    return m_LineList.IsClosed() && !m_bHole;
}

std::shared_ptr<Fabric> Shape2D::GetShapeFabric() const
{
    if (m_pParentPattern && IsPartialFabricAvailable() && m_bUseSameFabricAsPattern)
        return m_pParentPattern->GetFabric();
    return m_pShapeFabric;
}

void Shape2D::SetShapeFabric(std::shared_ptr<Fabric> fabric)
{
    m_pShapeFabric = std::move(fabric);
    // A shape with a fabric of its own takes the pattern's triangles under it, and the
    // pattern's physics follow the new fabric.
    if (!m_pParentPattern || !IsPartialFabricAvailable())
        return;
    UpdateInnerShapeFabricTriangles();
    m_pParentPattern->UpdatePhysicalProperty();
}

void Shape2D::SetUseSameFabricAsPattern(bool same)
{
    m_bUseSameFabricAsPattern = same;
    if (!m_pParentPattern || !IsPartialFabricAvailable())
        return;
    if (!same)
        m_pShapeFabric = m_pParentPattern->GetFabric();
    SetShapeFabric(GetShapeFabric());
}

std::shared_ptr<Fabric> Shape2D::GetPartialFabric() const
{
    return IsPartialFabricAvailable() ? m_pPartialFabric : nullptr;
}

unsigned int Shape2D::GetShapeIndex() const
{
    const Shape2D* const parent = dynamic_cast<const Shape2D*>(GetParent());
    if (!parent || parent->GetElementType() != ElementType::Pattern)
        return 0xFFFFFFFFu;
    const std::vector<Shape2D*> inner = parent->GetInnerShapesOfPattern();
    for (size_t i = 0; i < inner.size(); ++i)
        if (inner[i] == this)
            return unsigned(i);
    return 0xFFFFFFFFu;
}

std::vector<vec2> _getGradingPositionList(const Point* p, int count, const mat3& M, const mat3& N,
                                          const vec2& t)
{
    std::vector<vec2> out;
    const std::vector<vec2>& grading = p->GetGradingPositionList();
    for (int i = 0; i < count; ++i) {
        const vec2 g =
            grading.empty() ? p->GetPosition() : grading[std::min(size_t(i), grading.size() - 1)];
        out.push_back(M * ((N * g) + t));
    }
    return out;
}

Shape2D* Shape2D::GetCopiedShape2D() const
{
    if (m_CopiedShapeID == 0)
        return nullptr;
    return dynamic_cast<Shape2D*>(UIDElement::GetInstance()->GetElement(m_CopiedShapeID));
}

void Shape2D::UpdateInnerShapeFabricTriangles()
{
    if (m_bUseSameFabricAsPattern || !IsPartialFabricAvailable())
        return;
    Pattern* const pattern = GetParentPattern();
    if (!pattern || pattern == this)
        return;
    std::vector<unsigned> triangles;
    pattern->GetClosedShapeTriangleList(this, triangles);
    m_ShapeFabricTriangleList = triangles;
}

} // namespace Tessaline
