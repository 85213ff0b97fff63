// The shape's PACX exchange piece, its refresh from a re-imported PACX outline and its
// piece of the material shape's metadata.

#include "shape/Shape2D.h"

#include "annotation/Notch.h"
#include "fileformat/LineElement.h"
#include "fileformat/NotchElement.h"
#include "fileformat/PointElement.h"
#include "geometry2d/CombinationGID.h"
#include "pattern/Pattern.h"

#include <QtCore/QStringList>
#include <QtCore/QXmlStreamWriter>

#include <algorithm>
#include <cmath>

namespace Tessaline {

namespace {

// The element kinds of the thick lines in the piece: "Decorstitch" and "SeamAllowance".
constexpr int kShapePacxDecorStitchKind = 2;
constexpr int kShapePacxOuterSeamAllowanceKind = 3;

QString PacxNumber(float value)
{
    return QString::number(double(value), 'g', 6);
}

QString PacxBool(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

void WritePacxTransform(QXmlStreamWriter& writer, const mat3& m)
{
    // x' = R0 x + R1 y + X, y' = R2 x + R3 y + Y.
    writer.writeAttribute(QStringLiteral("R0"), PacxNumber(m[0]));
    writer.writeAttribute(QStringLiteral("R1"), PacxNumber(m[3]));
    writer.writeAttribute(QStringLiteral("R2"), PacxNumber(m[1]));
    writer.writeAttribute(QStringLiteral("R3"), PacxNumber(m[4]));
    writer.writeAttribute(QStringLiteral("X"), PacxNumber(m[6]));
    writer.writeAttribute(QStringLiteral("Y"), PacxNumber(m[7]));
}

// Whether a parsed line element holds the points its line needs: its start point, its end
// point when it is the last line of an open outline, and a control point when it is curved.
bool HasPointsForItsLine(const LineElement* element, bool lastOfOpenOutline)
{
    if (!element)
        return false;
    const size_t count = element->points.size();
    const size_t ends = lastOfOpenOutline ? 2 : 1;
    if (std::find(element->points.begin(), element->points.end(), nullptr) != element->points.end())
        return false;
    if (element->type == 0)
        return count >= ends;
    return count >= ends + 1;
}

} // namespace

void Shape2D::SavePacx(QXmlStreamWriter& writer, bool asInternalShape, bool world)
{
    CombinationGID& gid = GetGID();
    if (asInternalShape) {
        gid.UpdateGID(true);
        writer.writeStartElement(QStringLiteral("InternalShape"));
        writer.writeAttribute(QStringLiteral("GID"), QString::number(gid.GetPatternGID()));
        writer.writeAttribute(QStringLiteral("Hole"), PacxBool(m_bHole));
        WritePacxTransform(writer, world ? mat3() : GetMatrix());
    }
    const mat3 toWorld = GetLtoW();
    m_PointList.UpdateIndex();
    writer.writeStartElement(QStringLiteral("PointList"));
    m_PointList.SavePacx(writer, toWorld, world);
    m_LineList.SaveIndexPacx(writer, toWorld, world);
    writer.writeEndElement();

    m_LineList.SetPatternGID(gid.GetPatternGID());
    unsigned counter = unsigned(m_PointList.size());
    m_LineList.SavePacx(writer, counter);

    for (Line* line : m_LineList)
        for (const Notch* notch : line->GetNotchList())
            if (notch && !std::isnan(notch->GetAlpha()))
                notch->SavePacx(writer, line->GetLineGID(),
                                toWorld * line->GetPositionFromAlpha(notch->GetAlpha()));
    m_DecorStitchList.SavePacx(writer, kShapePacxDecorStitchKind);
    m_OuterSeamAllowanceLineList.SavePacx(writer, kShapePacxOuterSeamAllowanceKind);
    if (asInternalShape)
        writer.writeEndElement();
}

bool Shape2D::LoadPacx(PatternEditor* /*editor*/, CombinationGID& gid, mat3& matrix,
                       std::vector<LineElement*>& lines, std::vector<NotchElement*>& notches,
                       std::vector<ThickParametricLineElement*>& /*decorStitches*/,
                       std::vector<ThickParametricLineElement*>& /*seamAllowances*/,
                       float /*unused*/, bool setHole, bool hole, bool lineFlag)
{
    if (setHole)
        m_bHole = hole;
    SetGID(gid);
    SetMatrix(matrix);
    Clear();

    bool consistent = !lines.empty();
    for (size_t i = 0; consistent && i < lines.size(); ++i)
        consistent = HasPointsForItsLine(lines[i], !lineFlag && i + 1 == lines.size());
    if (consistent) {
        for (const LineElement* element : lines)
            m_PointList.LoadPacx(element->points);
        consistent = m_LineList.LoadPacx(this, lines, m_PointList, lineFlag, gid);
    }
    if (!consistent) {
        DiscardReadOutline();
        return false;
    }

    for (Line* line : m_LineList)
        for (const NotchElement* element : notches)
            if (element && element->refLine.GetLineGID() == line->GetLineGID().GetLineGID())
                line->AddNotch(element->alpha)->SetGID(element->gid);

    // The control points were copied into their lines; their entries leave the outline.
    for (size_t i = 1; i < m_PointList.size();) {
        if (m_PointList[i]->GetPointType() > 0) {
            delete m_PointList[i];
            m_PointList.erase(m_PointList.begin() + long(i));
        } else {
            ++i;
        }
    }
    m_PointList.UpdateIndex();
    m_PointList.SetOwnsElements(false);
    m_OwnedPointList.assign(m_PointList.begin(), m_PointList.end());
    m_OwnedPointList.SetOwnsElements(true);
    m_OwnedLineList.assign(m_LineList.begin(), m_LineList.end());
    m_OwnedLineList.SetOwnsElements(true);
    ReflectShapeModification(true, false);
    return true;
}

void Shape2D::UpdatePacx(CombinationGID& gid, mat3& /*matrix*/, std::vector<LineElement*>& lines,
                         bool isInternalShape, bool hole, bool lineFlag, bool& changed,
                         unsigned int index)
{
    if (!(GetGID() == gid))
        return;
    unsigned int patternGID = GetGID().GetPatternGID();
    if (isInternalShape) {
        if (m_bHole != hole)
            changed = true;
        m_bHole = hole;
        SetGID(gid);
        if (m_pParentPattern)
            patternGID = m_pParentPattern->GetGID().GetPatternGID();
    }
    // What the refresh takes out of the outline stays owned by the shape, so that links
    // and attachments that still name it do not dangle.
    const std::vector<Point*> oldPoints(m_OwnedPointList.begin(), m_OwnedPointList.end());
    const std::vector<Line*> oldLines(m_OwnedLineList.begin(), m_OwnedLineList.end());
    m_PointList.clear();
    for (LineElement* element : lines)
        if (element)
            element->gid.SetPatternGID(patternGID);
    m_LineList.UpdatePacx(lines, this, lineFlag, changed, index);
    FinishRefresh();
    for (Point* point : oldPoints)
        AddToOwnedList(point);
    for (Line* line : oldLines)
        AddToOwnedList(line);
}

void Shape2D::SaveMetatData(QXmlStreamWriter& writer, std::map<unsigned, unsigned>& vertexOffsets,
                            std::map<PLIndex, unsigned>& indexMap, bool useOffsets)
{
    writer.writeStartElement(QStringLiteral("InternalShape"));
    writer.writeAttribute(QStringLiteral("FoldAngle"), PacxNumber(m_fInnerRestSineAngle));
    writer.writeAttribute(QStringLiteral("Hole"), PacxBool(m_bHole));
    writer.writeAttribute(QStringLiteral("RenderFold"), PacxBool(m_bRenderFolded));
    writer.writeAttribute(QStringLiteral("InnerBKScale"), PacxNumber(m_fInnerBKScale));
    const unsigned patternIndex = m_pParentPattern ? m_pParentPattern->GetIndex() : 0u;
    const auto offset = vertexOffsets.find(patternIndex);
    const unsigned vertexOffset = offset == vertexOffsets.end() ? 0u : offset->second;
    for (const Line* line : m_LineList) {
        const std::vector<unsigned>& indices = line->GetMeshPointIndexList();
        if (indices.size() < 2)
            continue;
        QStringList written;
        for (unsigned k : indices) {
            unsigned mapped = k + vertexOffset;
            if (!useOffsets) {
                const auto entry = indexMap.find(PLIndex(int32_t(patternIndex), int32_t(k)));
                mapped = entry == indexMap.end() ? 0u : entry->second;
            }
            written.push_back(QString::number(mapped + 1));
        }
        writer.writeEmptyElement(QStringLiteral("Line"));
        writer.writeAttribute(QStringLiteral("MeshPointIndexes"), written.join(QLatin1Char('/')));
    }
    writer.writeEndElement();
}

} // namespace Tessaline
