#pragma once
// Writes legacy binary line records field by field, as a file version lays them out, for
// the tests of the legacy readers of lines and shapes.

#include "annotation/Notch.h"
#include "geometry2d/Line.h"
#include "geometry2d/Point.h"
#include "geometry2d/PointList.h"

#include <cstdint>
#include <cstdio>

namespace Geometry2DTestSupport {

using Tessaline::Line;
using Tessaline::Notch;
using Tessaline::PointList;

// Writes the legacy binary line record of a version, field by field.
class LegacyWriter {
  public:
    LegacyWriter() : m_File(std::tmpfile()) {}
    ~LegacyWriter() { std::fclose(m_File); }
    template <typename T> LegacyWriter& Put(T value)
    {
        std::fwrite(&value, sizeof(T), 1, m_File);
        return *this;
    }
    LegacyWriter& Flag(bool value) { return Put<unsigned char>(value ? 1 : 0); }
    LegacyWriter& Vec(const vec2& p) { return Put(p.x).Put(p.y); }
    FILE* File() { return m_File; }
    FILE* Rewound()
    {
        std::rewind(m_File);
        return m_File;
    }

    // The record of line as the version lays it out.
    void Record(const Line& line, unsigned v)
    {
        const int kind = line.GetLineType();
        Put<int32_t>(kind);
        if (v >= 64)
            Put<uint32_t>(line.GetLineGID().GetLineGID());
        const PointList& controls = line.GetControlPointList();
        if (kind != 0 && kind != 1)
            Put<uint32_t>(uint32_t(controls.size()));
        Put<uint32_t>(uint32_t(line.GetStartPt()->GetIndex()));
        Put<uint32_t>(uint32_t(line.GetEndPt()->GetIndex()));
        if (kind == 1)
            Vec(controls[0]->GetPosition());
        for (size_t i = 0; kind != 0 && kind != 1 && i < controls.size(); ++i) {
            Vec(controls[i]->GetPosition());
            if (v < 91)
                continue;
            Put<uint32_t>(uint32_t(controls[i]->GetGradingPositionList().size()));
            for (const vec2& p : controls[i]->GetGradingPositionList())
                Vec(p);
        }
        Line& l = const_cast<Line&>(line);
        Put<uint32_t>(uint32_t(l.GetMeshPointIndexList().size()));
        for (size_t i = 0; i < l.GetMeshPointIndexList().size(); ++i) {
            Put<uint32_t>(l.GetMeshPointIndexList()[i]);
            if (v >= 72)
                Flag(l.GetMeshEdgeFlagList()[i]);
        }
        Put<uint32_t>(uint32_t(l.GetSpringIndexList().size()));
        for (unsigned s : l.GetSpringIndexList())
            Put<uint32_t>(s);
        Flag(line.IsRubberBand()).Put(line.GetRubberBandK()).Put(line.GetRubberBandRatio());
        if (v >= 70)
            Put<uint32_t>(0);
        if (v >= 85) {
            Flag(line.GetLineGID().IsMirroredLine());
            if (v <= 225)
                Put<uint32_t>(0);
            Put<uint32_t>(line.GetLineGID().GetPatternGID());
        }
        if (v >= 214) {
            Put<uint32_t>(uint32_t(line.GetNotchList().size()));
            for (const Notch* n : line.GetNotchList())
                Put(n->GetAlpha());
        }
        if (v >= 241)
            Flag(line.IsSeamTaping());
        if (v >= 242)
            Put<int32_t>(line.GetAvatarTapeIndex()).Put<uint32_t>(line.GetAvatarTapeVertexCount());
        if (v >= 253 && v <= 256)
            Put<uint32_t>(0).Put<int32_t>(line.GetDoubleSide());
        if (v >= 257) {
            Line copy(line);
            copy.SetLineSideGeometry(true);
            Put<int32_t>(copy.GetSideRadius()).Put<int32_t>(line.GetDoubleSide());
        }
        if (v >= 258)
            Flag(line.IsLineSideGeometry());
    }

  private:
    FILE* m_File;
};

} // namespace Geometry2DTestSupport
