// The stored forms of an outline's line list and the rebuilding of the list from reloaded
// data, matched to the existing lines by their identity records.
#include "geometry2d/LineList.h"

#include "fileformat/LineElement.h"
#include "fileformat/PointElement.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "shape/Shape2D.h"

#include <algorithm>
#include <cstdint>

namespace Tessaline {

// One line of reloaded data: what a reload reads of it, whatever its source.
struct LineList::ReloadedLine {
    CombinationGID gid;
    int type = 0;
    vec2 start;
    vec2 end;
    std::vector<vec2> startSizes;
    std::vector<vec2> endSizes;
    std::vector<vec2> inner;
    std::vector<std::vector<vec2>> innerSizes;
    // The point kind of rebuilt control points of a matched line.
    int controlKind = 0;
    // The start and end positions are the same place (a closed single-curve outline).
    bool endsMeet = false;
};

void LineList::SavePac(TSVariantList& list, bool)
{
    for (Line* line : *this) {
        TSVariantMap map;
        line->SavePac(map, false);
        list.appendVal(TSVariant(std::move(map)));
    }
}

bool LineList::LoadPac(const TSVariantList& list, unsigned version, const PointList& points,
                       const unsigned& patternId)
{
    DeleteAll(true);
    for (const TSVariant& entry : list) {
        Line* const line = new Line();
        TSVariantMap map;
        const bool ok = !entry.toMap(map) || line->LoadPac(map, version, points, patternId);
        push_back(line);
        if (!ok)
            return false;
    }
    return true;
}

bool LineList::LoadPac(FILE* file, unsigned version, const PointList& points,
                       const unsigned& patternId)
{
    DeleteAll(true);
    int32_t count = 0;
    if (version >= 50) {
        if (std::fread(&count, sizeof count, 1, file) != 1)
            return false;
    } else if (std::fscanf(file, "LineCount: %d\n", &count) != 1) {
        return false;
    }
    if (count < 0)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        Line* const line = new Line();
        const bool ok = line->LoadPac(file, version, points, patternId);
        push_back(line);
        if (!ok)
            return false;
    }
    if (version < 50)
        std::fscanf(file, "\n");
    return true;
}

void LineList::SavePacx(QXmlStreamWriter& writer, unsigned& counter)
{
    for (Line* line : *this)
        line->SavePacx(writer, counter);
}

void LineList::SaveIndexPacx(QXmlStreamWriter& writer, const mat3& m, bool applyTransform)
{
    for (Line* line : *this)
        line->SaveIndexPacx(writer, m, applyTransform);
}

bool LineList::LoadPacx(Shape2D*, std::vector<LineElement*>& elements, PointList& points,
                        bool closed, CombinationGID& gid)
{
    unsigned begin = 0;
    for (size_t i = 0; i < elements.size(); ++i) {
        const bool last = i + 1 == elements.size();
        unsigned n = unsigned(elements[i]->points.size());
        if (!closed && n > 0 && (last || elements.size() < 2))
            --n;
        const unsigned end = begin + n;
        Line* const line = new Line();
        const bool ok = line->LoadPacx(elements[i], begin, end, points, closed, last, gid);
        push_back(line);
        if (!ok)
            return false;
        begin = end;
    }
    return true;
}

void LineList::UpdateAmx(LineList& reloaded, Shape2D* shape, bool closed, bool& changed)
{
    std::vector<ReloadedLine> lines;
    for (Line* line : reloaded) {
        // A line read from a corrupt record has no end points: there is nothing to place.
        if (!line->GetStartPt() || !line->GetEndPt())
            continue;
        ReloadedLine data;
        data.gid = line->GetLineGID();
        data.type = line->GetLineType();
        data.start = line->GetStartPt()->GetPosition();
        data.end = line->GetEndPt()->GetPosition();
        for (const Point* p : line->GetControlPointList())
            data.inner.push_back(p->GetPosition());
        data.controlKind = data.type;
        data.endsMeet = data.start == data.end;
        lines.push_back(std::move(data));
    }
    Reload(lines, shape, closed, changed, true);
}

namespace {

vec2 SizePosition(const PointElement* p, unsigned sizeIndex)
{
    return sizeIndex < p->gradingPositions.size() ? p->gradingPositions[sizeIndex] : p->position;
}

} // namespace

void LineList::UpdatePacx(std::vector<LineElement*>& elements, Shape2D* shape, bool closed,
                          bool& changed, unsigned sizeIndex)
{
    std::vector<ReloadedLine> lines;
    for (const LineElement* element : elements) {
        if (element->points.size() < 2)
            continue;
        ReloadedLine data;
        data.gid = element->gid;
        data.type = element->type;
        const PointElement* first = element->points.front();
        const PointElement* last = element->points.back();
        data.start = SizePosition(first, sizeIndex);
        data.end = SizePosition(last, sizeIndex);
        data.startSizes = first->gradingPositions;
        data.endSizes = last->gradingPositions;
        for (size_t i = 1; i + 1 < element->points.size(); ++i) {
            data.inner.push_back(SizePosition(element->points[i], sizeIndex));
            data.innerSizes.push_back(element->points[i]->gradingPositions);
        }
        data.endsMeet = first->position == last->position;
        data.controlKind = 0;
        lines.push_back(std::move(data));
    }
    Reload(lines, shape, closed, changed, false);
}

void LineList::Reload(const std::vector<ReloadedLine>& lines, Shape2D* shape, bool closed,
                      bool& changed, bool deleteUnmatched)
{
    std::vector<Line*> result;
    Point* previousEnd = nullptr;
    const auto addPoint = [&](const vec2& at, const std::vector<vec2>& sizes, int kind) {
        Point* const p =
            sizes.empty() ? new Point(at, false, kind) : new Point(at, false, kind, sizes);
        shape->AddPoint(p, true);
        return p;
    };
    for (size_t i = 0; i < lines.size(); ++i) {
        const ReloadedLine& data = lines[i];
        Line* matched = nullptr;
        for (Line* old : *this)
            if (old->GetLineGID() == data.gid &&
                std::find(result.begin(), result.end(), old) == result.end()) {
                matched = old;
                break;
            }
        const int pointKind = matched ? 0 : data.type;
        const bool last = i + 1 == lines.size();
        Point* start = nullptr;
        Point* end = nullptr;
        if (i == 0) {
            start = addPoint(data.start, data.startSizes, pointKind);
            const bool oneClosedBezier =
                matched && closed && data.type == LINE_TYPE_BEZIER && data.endsMeet;
            end = oneClosedBezier ? start : addPoint(data.end, data.endSizes, pointKind);
        } else {
            start = previousEnd;
            end = last && closed ? shape->GetPointList().front()
                                 : addPoint(data.end, data.endSizes, pointKind);
        }
        previousEnd = end;

        if (matched) {
            if (matched->GetLineType() != data.type)
                matched->SetLineType(data.type, true);
            matched->SetStartPt(start);
            matched->SetEndPt(end);
            matched->ClearControlPointList(false);
            if (data.type != LINE_TYPE_STRAIGHT) {
                for (size_t k = 0; k < data.inner.size(); ++k) {
                    const bool sized = k < data.innerSizes.size() && !data.innerSizes[k].empty();
                    matched->PushBackControlPoint(
                        sized
                            ? new Point(data.inner[k], false, data.controlKind, data.innerSizes[k])
                            : new Point(data.inner[k], false, data.controlKind),
                        true);
                }
                matched->UpdateControlPointListIndex(true);
            }
            matched->KeepControlPointsInStorage();
            result.push_back(matched);
            continue;
        }
        changed = true;
        const CombinationGID& shapeGid = shape->GetGID();
        Line* const made = data.type == LINE_TYPE_STRAIGHT || data.inner.empty()
                               ? new Line(start, end, nullptr, false, data.gid, data.gid, shapeGid)
                               : new Line(start, end, nullptr, data.inner, data.innerSizes,
                                          data.type, false, data.gid, data.gid, shapeGid);
        result.push_back(made);
    }
    if (deleteUnmatched)
        for (Line* old : *this)
            if (std::find(result.begin(), result.end(), old) == result.end())
                delete old;
    clear();
    insert(end(), result.begin(), result.end());
}

} // namespace Tessaline
