#include "sewingstyle/ThickParametricLineList.h"

#include "geometry2d/LineList.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "sewingstyle/InstructionLine.h"
#include "sewingstyle/ThickParametricLine.h"
#include "shape/Shape2D.h"

#include <QtCore/QtGlobal>

#include <algorithm>
#include <memory>

namespace Tessaline {

namespace {

// Legacy lists up to this version hold decorative stitches only.
constexpr unsigned kLastStitchOnlyListVersion = 276;
// Legacy line records below this version hold nothing.
constexpr unsigned kFirstLegacyLineVersion = 228;

// The fewest bytes a legacy line record of the version can take: its parametric line (an
// address of two words, a colour, two indices, two ratios, a direction) and its fields.
long MinimumLegacyLineBytes(unsigned version, bool withParametricLine)
{
    if (version < kFirstLegacyLineVersion)
        return 0;
    long bytes = 3 + 4; // three flags and the style index
    if (version >= 230)
        bytes += 4; // kind
    if (version >= 250)
        bytes += 1; // curved
    if (withParametricLine)
        bytes += 8 + 12 + 8 + 8 + 1;
    return bytes;
}

// The bytes left in the file after its current position; -1 when it cannot tell.
long RemainingBytes(FILE* file)
{
    const long here = std::ftell(file);
    if (here < 0 || std::fseek(file, 0, SEEK_END) != 0)
        return -1;
    const long end = std::ftell(file);
    std::fseek(file, here, SEEK_SET);
    return end < here ? -1 : end - here;
}

// The line itself, or for a pattern symbol the InstructionLine made from it with the
// symbol's own keys read (the plain line is deleted).
ThickParametricLine* AdoptLoadedLine(std::unique_ptr<ThickParametricLine> line,
                                     const TSVariantMap& map)
{
    if (line->GetThickLineType() != ThickParametricLine::THICK_LINE_INSTRUCTION_LINE)
        return line.release();
    auto* symbol = new InstructionLine(line.get());
    symbol->LoadWithOutThickParametricLine(map);
    return symbol;
}

template <typename Loader, typename Adopt>
bool LoadEach(ThickParametricLineList& lines, const TSVariantList& list, Loader load, Adopt adopt)
{
    bool allRead = true;
    for (std::size_t i = 0; i < list.size(); ++i) {
        TSVariantMap map;
        if (!list[i].toMap(map))
            continue;
        auto line = std::make_unique<ThickParametricLine>();
        if (!load(*line, map)) {
            qWarning("Thick line list: entry %u refused and skipped", unsigned(i));
            allRead = false;
            continue;
        }
        lines.push_back(adopt(std::move(line), map));
    }
    return allRead;
}

// The line as a pattern symbol, when it is one of kind 14.
InstructionLine* AsInstructionLine(ThickParametricLine* line)
{
    return line && line->GetThickLineType() == ThickParametricLine::THICK_LINE_INSTRUCTION_LINE
               ? dynamic_cast<InstructionLine*>(line)
               : nullptr;
}

} // namespace

ThickParametricLineList::ThickParametricLineList() : ElementVector<ThickParametricLine*>(false) {}

ThickParametricLineList::ThickParametricLineList(bool ownsElements)
    : ElementVector<ThickParametricLine*>(ownsElements)
{
}

ThickParametricLineList::ThickParametricLineList(const ThickParametricLineList& other) = default;

ThickParametricLineList&
ThickParametricLineList::operator=(const ThickParametricLineList& other) = default;

ThickParametricLineList::~ThickParametricLineList() = default;

void ThickParametricLineList::UpdateLineListAndRegion(bool flag)
{
    for (ThickParametricLine* line : *this)
        if (line)
            line->UpdateLineListAndRegion(flag);
}

namespace {

void ForceSelectKind(ThickParametricLineList& lines, ThickParametricLine::ThickLineType type)
{
    for (ThickParametricLine* line : lines)
        if (line && line->GetThickLineType() == type)
            line->ForceSelect();
}

} // namespace

void ThickParametricLineList::SelectAllDecorStitch()
{
    ForceSelectKind(*this, ThickParametricLine::THICK_LINE_STITCH);
}

void ThickParametricLineList::SelectAllHem()
{
    ForceSelectKind(*this, ThickParametricLine::THICK_LINE_HEM);
}

void ThickParametricLineList::SelectAllOuterLinePuckering()
{
    ForceSelectKind(*this, ThickParametricLine::THICK_LINE_OUTERLINE_PUCKERING);
}

void ThickParametricLineList::SetOverlappedAll(unsigned base)
{
    const unsigned count = unsigned(size());
    for (unsigned i = 0; i < count; ++i) {
        ThickParametricLine* const line = (*this)[i];
        if (!line)
            continue;
        line->SetOverlapped();
        line->SetOverlappedStackNumber(int(base + count - i));
    }
}

void ThickParametricLineList::UnsetOverlappedAll()
{
    for (ThickParametricLine* line : *this) {
        if (!line)
            continue;
        line->UnsetOverlapped();
        line->SetOverlappedStackNumber(1);
    }
}

void ThickParametricLineList::MakeMagneticPoint(ParametricLine* line, float distance)
{
    if (!line || !line->GetShape2D())
        return;
    float startRatio = line->GetStartRatio();
    float endRatio = line->GetEndRatio();
    const LineList& outline = line->GetShape2D()->GetLineList();
    LineList ends, starts;
    std::vector<float> endRatios, startRatios;
    for (ThickParametricLine* other : *this) {
        if (!other)
            continue;
        ends.push_back(other->GetEndLine());
        endRatios.push_back(other->GetEndRatio());
        starts.push_back(other->GetStartLine());
        startRatios.push_back(other->GetStartRatio());
    }
    outline.MakeMagnetic(ends, endRatios, line->GetStartLine(), startRatio, distance, true);
    outline.MakeMagnetic(starts, startRatios, line->GetEndLine(), endRatio, distance, true);
    line->SetStartRatio(startRatio);
    line->SetEndRatio(endRatio);
}

void ThickParametricLineList::Save(TSVariantList& list, bool withParametricLine)
{
    for (ThickParametricLine* line : *this) {
        if (!line)
            continue;
        TSVariantMap map;
        line->ThickParametricLine::Save(map, withParametricLine);
        if (const auto* symbol = AsInstructionLine(line))
            symbol->SaveWithOutThickParametricLine(map);
        list.appendVal(TSVariant(std::move(map)));
    }
}

bool ThickParametricLineList::Load(const TSVariantList& list, unsigned version, Shape2D* shape,
                                   bool withParametricLine)
{
    return LoadEach(
        *this, list,
        [&](ThickParametricLine& line, const TSVariantMap& map) {
            return line.Load(map, version, shape, withParametricLine);
        },
        AdoptLoadedLine);
}

bool ThickParametricLineList::Load(const TSVariantList& list, unsigned version, Transformer* owner,
                                   unsigned offset, bool withParametricLine)
{
    return LoadEach(
        *this, list,
        [&](ThickParametricLine& line, const TSVariantMap& map) {
            return line.Load(map, version, owner, offset, withParametricLine);
        },
        [](std::unique_ptr<ThickParametricLine> line, const TSVariantMap&) {
            return line.release();
        });
}

bool ThickParametricLineList::Load(FILE* file, unsigned version, Shape2D* shape,
                                   bool withParametricLine)
{
    uint32_t count = 0;
    if (!file || std::fread(&count, sizeof(count), 1, file) != 1) {
        qWarning("Thick line list refused (legacy): the count is missing");
        return false;
    }
    // A count the rest of the file cannot hold is refused before any line is made (a
    // record without bytes still counts one, so that no count makes lines out of nothing).
    const long remaining = RemainingBytes(file);
    const long perLine = std::max(1L, MinimumLegacyLineBytes(version, withParametricLine));
    if (remaining >= 0 && double(count) * double(perLine) > double(remaining)) {
        qWarning("Thick line list refused (legacy): %u lines cannot fit in %ld bytes", count,
                 remaining);
        return false;
    }
    for (uint32_t i = 0; i < count; ++i) {
        auto line = std::make_unique<ThickParametricLine>();
        if (!line->Load(file, version, shape, withParametricLine)) {
            qWarning("Thick line list (legacy): line %u of %u cannot be read", i, count);
            return false;
        }
        if (version <= kLastStitchOnlyListVersion)
            line->SetThickLineType(ThickParametricLine::THICK_LINE_STITCH);
        push_back(line.release());
    }
    return true;
}

void ThickParametricLineList::SetRestPosition(std::vector<Triangle2D>& triangles, Voxel& voxel)
{
    for (ThickParametricLine* line : *this)
        if (line)
            line->SetRestPosition(triangles, voxel);
}

void ThickParametricLineList::RenderLine(int kind, bool drawRegions, bool drawLine)
{
    for (ThickParametricLine* line : *this) {
        if (!line || line->GetThickLineType() != kind)
            continue;
        if (InstructionLine* symbol = AsInstructionLine(line))
            symbol->RenderLine(drawLine);
        else
            line->RenderLine(drawRegions, drawLine);
    }
}

void ThickParametricLineList::RenderLineWithOrder(bool drawRegions, bool drawLine)
{
    for (const bool selectedPass : {false, true}) {
        for (ThickParametricLine* line : *this) {
            if (line && line->IsSelected() == selectedPass)
                line->RenderLine(drawRegions, drawLine);
        }
    }
}

void ThickParametricLineList::UpdateOuterSeamLineListAndRegion(bool flag)
{
    for (ThickParametricLine* line : *this) {
        if (!line)
            continue;
        line->UpdateLineListAndRegion(flag);
        line->UpdateOutterSeamAllowanceNotchPosition();
    }
}

void ThickParametricLineList::UpdateInstructionLineListAndRegion(bool /*flag*/)
{
    for (ThickParametricLine* line : *this)
        if (auto* symbol = dynamic_cast<InstructionLine*>(line))
            symbol->UpdateInstructionLineAndRegion();
}

void ThickParametricLineList::RenderLineLength(Camera* camera)
{
    for (ThickParametricLine* line : *this)
        if (line)
            line->RenderLineLength(camera);
}

void ThickParametricLineList::ClearOutterSeamAllowanceNotchPosition()
{
    for (ThickParametricLine* line : *this)
        if (line)
            line->ClearOutterSeamAllowanceNotchPosition();
}

unsigned ThickParametricLineList::GetVertexCountOfAllRegion() const
{
    unsigned count = 0;
    for (const ThickParametricLine* line : *this)
        count += line ? line->GetVertexCountOfAllRegion() : 0;
    return count;
}

unsigned ThickParametricLineList::GetTriangleCountOfAllRegion() const
{
    unsigned count = 0;
    for (const ThickParametricLine* line : *this)
        count += line ? line->GetTriangleCountOfAllRegion() : 0;
    return count;
}

unsigned ThickParametricLineList::GetQuadCountOfAllRegion() const
{
    unsigned count = 0;
    for (const ThickParametricLine* line : *this)
        count += line ? line->GetQuadCountOfAllRegion() : 0;
    return count;
}

bool ThickParametricLineList::HasShape(Shape2D* shape) const
{
    if (!shape)
        return false;
    return std::any_of(begin(), end(), [shape](ThickParametricLine* line) {
        return line && line->HasShape(shape);
    });
}

bool ThickParametricLineList::HasLine(Line* line) const
{
    if (!line)
        return false;
    return std::any_of(begin(), end(), [line](ThickParametricLine* thick) {
        return thick && thick->HasLine(line);
    });
}

void ThickParametricLineList::SavePacx(QXmlStreamWriter& writer, int elementKind)
{
    for (ThickParametricLine* line : *this)
        if (line)
            line->SavePacx(writer, elementKind);
}

void ThickParametricLineList::LoadPacx(ThickParametricLineElement* /*element*/,
                                       PatternEditor* /*editor*/)
{
}

} // namespace Tessaline
