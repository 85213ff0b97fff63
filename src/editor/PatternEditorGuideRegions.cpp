// Guide thick regions for meshing: the strips beside seam-taped lines become temporary inner
// shapes, so that the mesh follows their borders and the triangles inside them can take the
// taping fabric's physical property; they are removed again after meshing.

#include "core/system/Assertion.h"
#include "editor/GuideThickRegionWithPhysicalProperty.h"
#include "editor/PatternEditor.h"
#include "fabric/Fabric.h"
#include "fabric/PatternPhysicalProperty.h"
#include "geometry2d/Line.h"
#include "pattern/Pattern.h"
#include "pattern/PatternList.h"
#include "sewingstyle/ThickParametricLine.h"
#include "sewingstyle/ThickRegion.h"
#include "sewingstyle/ThickRegionProperty.h"
#include "shape/Shape2D.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Tessaline {

namespace {

constexpr const char* kGuideRegionsSourceFile = "PatternEditorGuideRegions.cpp";

using GuideRegionRecords = std::vector<GuideThickRegionWithPhysicalProperty>;

PatternPhysicalProperty* PhysicalPropertyOfFabric(const std::shared_ptr<Fabric>& fabric)
{
    return fabric ? static_cast<PatternPhysicalProperty*>(fabric.get()) : nullptr;
}

// The pattern's outline first, then its holes in inner-shape order: the shapes whose taped
// lines get guide regions.
std::vector<Shape2D*> GetSeamTapingOwnerShapes(Pattern* pattern)
{
    std::vector<Shape2D*> owners{pattern};
    for (Shape2D* inner : pattern->GetInnerShapes())
        if (inner && inner->IsHole())
            owners.push_back(inner);
    return owners;
}

} // namespace

void PatternEditor::SeamTapingThickLineDeleter::operator()(ThickParametricLine* line) const
{
    delete line;
}

void PatternEditor::ClearLineToSeamTapingMap()
{
    m_LineToSeamTapingMap.clear();
}

ThickParametricLine* PatternEditor::GetSeamTapingThickLine(const Line* line) const
{
    const auto found = m_LineToSeamTapingMap.find(line);
    return found == m_LineToSeamTapingMap.end() ? nullptr : found->second.get();
}

void PatternEditor::CreateGuideRegion(const PatternList& patterns,
                                      std::map<Pattern*, GuideRegionRecords>& regions,
                                      std::map<Shape2D*, Shape2D*>& shapeToShape,
                                      std::map<Shape2D*, Line*>& shapeToLine)
{
    std::vector<std::pair<Line*, Shape2D*>> taped;
    for (Pattern* pattern : patterns) {
        if (!pattern)
            continue;
        for (Shape2D* owner : GetSeamTapingOwnerShapes(pattern))
            for (Line* line : owner->GetLineList())
                if (line && line->IsLineSeamTaping())
                    taped.emplace_back(line, owner);
    }

    ClearLineToSeamTapingMap();
    for (const auto& [line, owner] : taped) {
        std::unique_ptr<ThickParametricLine, SeamTapingThickLineDeleter> thick(
            new ThickParametricLine(false));
        thick->SetExtendStart(false);
        thick->SetExtendEnd(false);
        thick->ParametricLine::Set(owner, line, line, 0.0f, 1.0f, true, false);
        thick->RemoveLineAmbiguity();
        thick->CreateRegion(new ThickRegionProperty(line->GetSeamTapingWidth()), 0.0f, true);
        m_LineToSeamTapingMap[line] = std::move(thick);
    }

    regions.clear();
    for (Pattern* pattern : patterns) {
        if (!pattern)
            continue;
        for (Shape2D* inner : pattern->GetInnerShapes()) {
            GuideThickRegionWithPhysicalProperty record;
            if (inner && (inner->GetPutFabricOver() || inner->GetShaveFabricOff())) {
                record.kind = GuideThickRegionWithPhysicalProperty::kPartialFabric;
                record.physicalProperty = PhysicalPropertyOfFabric(inner->GetPartialFabric());
            }
            regions[pattern].push_back(record);
        }
    }

    MakeInnerShapeGuideThickRegion(patterns, regions, shapeToShape, shapeToLine);
}

void PatternEditor::MakeInnerShapeGuideThickRegion(const PatternList& patterns,
                                                   std::map<Pattern*, GuideRegionRecords>& regions,
                                                   std::map<Shape2D*, Shape2D*>& shapeToShape,
                                                   std::map<Shape2D*, Line*>& shapeToLine)
{
    std::vector<ThickRegion*> strips;
    std::vector<Pattern*> stripPatterns;
    std::vector<PatternPhysicalProperty*> stripProperties;
    std::vector<Line*> stripLines;
    for (Pattern* pattern : patterns) {
        if (!pattern)
            continue;
        for (Shape2D* owner : GetSeamTapingOwnerShapes(pattern))
            for (Line* line : owner->GetLineList()) {
                ThickParametricLine* thick = GetSeamTapingThickLine(line);
                if (!thick)
                    continue;
                const size_t before = strips.size();
                thick->GetAllThickRegion(strips, false);
                Pattern* const linePattern = thick->GetPattern();
                tsAssert(linePattern != nullptr, kGuideRegionsSourceFile, __LINE__);
                PatternPhysicalProperty* const property =
                    PhysicalPropertyOfFabric(line->GetSeamTapingFabric());
                for (size_t k = before; k < strips.size(); ++k) {
                    stripPatterns.push_back(linePattern);
                    stripProperties.push_back(property);
                    stripLines.push_back(line);
                }
            }
    }
    tsAssert(stripPatterns.size() == strips.size(), kGuideRegionsSourceFile, __LINE__);

    std::vector<Shape2D*> partners;
    std::vector<Shape2D*> guides;
    for (ThickRegion* strip : strips)
        strip->ConvertThickRegionToShape2DList(partners, guides);
    tsAssert(partners.size() == guides.size(), kGuideRegionsSourceFile, __LINE__);
    tsAssert(guides.size() == strips.size(), kGuideRegionsSourceFile, __LINE__);
    const size_t count = std::min({guides.size(), partners.size(), strips.size()});

    for (size_t i = 0; i < count; ++i) {
        shapeToShape[guides[i]] = partners[i];
        shapeToLine[guides[i]] = stripLines[i];
    }
    for (size_t i = 0; i < count; ++i) {
        Pattern* const pattern = stripPatterns[i];
        if (!pattern)
            continue;
        guides[i]->SetParentPattern(pattern);
        pattern->GetInnerShapes().push_back(guides[i]);
        pattern->AddChild(guides[i]);
        GuideRegionRecords& records = regions[pattern];
        records.push_back(
            {GuideThickRegionWithPhysicalProperty::kSeamTapingGuide, stripProperties[i]});
        tsAssert(records.size() == pattern->GetInnerShapes().size(), kGuideRegionsSourceFile,
                 __LINE__);
    }
}

void PatternEditor::SetSeamTapingWithGuideThickRegion(
    const PatternList& patterns, const std::map<Pattern*, GuideRegionRecords>& regions,
    const std::map<Shape2D*, Shape2D*>& shapeToShape, const std::map<Shape2D*, Line*>& shapeToLine)
{
    for (Pattern* pattern : patterns) {
        if (!pattern)
            continue;
        pattern->DeleteTriangleListPairs();
        std::vector<unsigned> indices;
        std::vector<PatternPhysicalProperty*> properties;
        const auto found = regions.find(pattern);
        if (found != regions.end())
            for (size_t j = 0; j < found->second.size(); ++j) {
                const GuideThickRegionWithPhysicalProperty& record = found->second[j];
                if (record.kind != GuideThickRegionWithPhysicalProperty::kSeamTapingGuide &&
                    record.kind != GuideThickRegionWithPhysicalProperty::kPartialFabric)
                    continue;
                indices.push_back(unsigned(j));
                properties.push_back(record.physicalProperty);
            }
        pattern->GetGuideThickRegionTriangleIndex(indices, properties, shapeToShape, shapeToLine);
    }
}

void PatternEditor::DeleteInnerShapeGuideThickRegion(
    const PatternList& patterns, const std::map<Pattern*, GuideRegionRecords>& regions,
    std::map<Shape2D*, Shape2D*>& shapeToShape)
{
    for (Pattern* pattern : patterns) {
        if (!pattern)
            continue;
        const auto found = regions.find(pattern);
        if (found == regions.end())
            continue;
        const GuideRegionRecords& records = found->second;
        Shape2DList& inner = pattern->GetInnerShapes();
        tsAssert(inner.size() == records.size(), kGuideRegionsSourceFile, __LINE__);
        // j counts the places the list had before anything was removed.
        std::vector<Shape2D*> kept;
        std::vector<Shape2D*> removed;
        for (size_t j = 0; j < inner.size(); ++j) {
            const bool guide =
                j < records.size() &&
                records[j].kind == GuideThickRegionWithPhysicalProperty::kSeamTapingGuide;
            (guide ? removed : kept).push_back(inner[j]);
        }
        inner.clear();
        for (Shape2D* shape : kept)
            inner.push_back(shape);
        for (Shape2D* shape : removed) {
            if (!shape)
                continue;
            shape->Detach();
            const auto partner = shapeToShape.find(shape);
            if (partner != shapeToShape.end()) {
                delete partner->second;
                partner->second = nullptr;
            }
            delete shape;
        }
    }
}

void PatternEditor::SetTriangleLayerWithGuideThickRegion(const std::vector<unsigned>&) {}

} // namespace Tessaline
