#pragma once
// Reads back the PACX piece of a shape the way the exchange reader hands it to the shape:
// the first point list, the lines with their points resolved by index, the notches, and the
// "InternalShape" attributes. With dropSharedEnds a line gives up its last point when a
// line of the piece starts there (the import's duplicate-point pass); the refresh path
// keeps it.

#include "fileformat/LineElement.h"
#include "fileformat/NotchElement.h"
#include "fileformat/PointElement.h"
#include "geometry2d/CombinationGID.h"
#include "mathsim/mat3.h"

#include <QtCore/QByteArray>
#include <QtCore/QXmlStreamReader>

#include <vector>

namespace ShapeTestSupport {

class ParsedPacxShape {
  public:
    ParsedPacxShape(const QByteArray& xml, bool dropSharedEnds)
    {
        Parse(xml);
        for (Tessaline::LineElement* line : lines)
            for (unsigned index : line->pointIndices)
                if (index < points.size())
                    line->AddPoint(points[index]);
                else
                    indexOutOfRange = true;
        if (dropSharedEnds)
            DropSharedEnds();
    }
    ~ParsedPacxShape()
    {
        for (Tessaline::LineElement* line : lines)
            delete line;
        for (Tessaline::PointElement* point : points)
            Tessaline::PointElement::MinusRefer(point);
        for (Tessaline::NotchElement* notch : notches)
            delete notch;
    }
    ParsedPacxShape(const ParsedPacxShape&) = delete;
    ParsedPacxShape& operator=(const ParsedPacxShape&) = delete;

    bool internalShape = false;
    bool hole = false;
    bool indexOutOfRange = false;
    Tessaline::CombinationGID gid;
    mat3 matrix;
    std::vector<Tessaline::PointElement*> points;
    std::vector<Tessaline::LineElement*> lines;
    std::vector<Tessaline::NotchElement*> notches;

  private:
    static float Number(const QXmlStreamAttributes& a, const char* name)
    {
        return a.value(QLatin1String(name)).toFloat();
    }

    void Parse(const QByteArray& xml)
    {
        QXmlStreamReader reader(xml);
        Tessaline::PointElement* point = nullptr;
        while (!reader.atEnd()) {
            if (reader.readNext() != QXmlStreamReader::StartElement)
                continue;
            const QXmlStreamAttributes a = reader.attributes();
            const auto name = reader.name();
            if (name == QLatin1String("InternalShape")) {
                internalShape = true;
                gid.SetPatternGID(a.value(QLatin1String("GID")).toUInt());
                hole = a.value(QLatin1String("Hole")) == QLatin1String("true");
                matrix[0] = Number(a, "R0");
                matrix[3] = Number(a, "R1");
                matrix[1] = Number(a, "R2");
                matrix[4] = Number(a, "R3");
                matrix[6] = Number(a, "X");
                matrix[7] = Number(a, "Y");
            } else if (name == QLatin1String("Point")) {
                point = new Tessaline::PointElement;
                point->position = vec2(Number(a, "X"), Number(a, "Y"));
                point->PlusRefer();
                points.push_back(point);
            } else if (name == QLatin1String("GradingPoint") && point) {
                point->gradingPositions.emplace_back(Number(a, "X"), Number(a, "Y"));
            } else if (name == QLatin1String("Line")) {
                auto* line = new Tessaline::LineElement;
                line->gid.SetLineGID(a.value(QLatin1String("GID")).toUInt());
                line->gid.SetMakeFromQOR3D(false);
                line->type = a.value(QLatin1String("Type")).toInt();
                lines.push_back(line);
            } else if (name == QLatin1String("PointIndex") && !lines.empty()) {
                lines.back()->pointIndices.push_back(a.value(QLatin1String("Index")).toUInt());
            } else if (name == QLatin1String("Notch")) {
                auto* notch = new Tessaline::NotchElement;
                notch->refLine.SetPatternGID(a.value(QLatin1String("RefPatternGID")).toUInt());
                notch->refLine.SetLineGID(a.value(QLatin1String("RefLineGID")).toUInt());
                notch->gid.SetPatternGID(a.value(QLatin1String("GID")).toUInt());
                notch->position = vec2(Number(a, "X"), Number(a, "Y"));
                notch->alpha = Number(a, "Alpha");
                notches.push_back(notch);
            }
        }
        for (Tessaline::LineElement* line : lines)
            if (line->type == 0 && line->pointIndices.size() >= 4)
                line->type = 3;
    }

    void DropSharedEnds()
    {
        for (Tessaline::LineElement* line : lines) {
            if (line->points.empty())
                continue;
            const vec2 last = line->points.back()->position;
            for (const Tessaline::LineElement* other : lines) {
                if (other->points.empty())
                    break;
                if (other->points.front()->position == last) {
                    Tessaline::PointElement::MinusRefer(line->points.back());
                    line->points.pop_back();
                    break;
                }
            }
        }
    }
};

} // namespace ShapeTestSupport
