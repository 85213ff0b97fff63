#pragma once
// A meshed square pattern in a garment for the sewing tests.

#include "core/system/CommonUtility.h"
#include "geometry2d/Segment.h"
#include "meshing/UBP.h"
#include "sewing/SeamLine.h"
#include "sewingstyle/ParametricLineTestSupport.h"
#include "support/PatternMeshingPreparation.h"

#include <memory>
#include <vector>

namespace SewingTestFixtures {

using namespace Tessaline;
using namespace ParametricLineTestSupport;

// A 100 x 100 square pattern in a garment, prepared and meshed as the sewing hand-off does
// at 25 mm: one segment per outline line, each with five boundary-point placements, segment
// i holding mesh points 4i .. 4i + 4 (the last one closing at 0). Failed internal checks
// throw while it lives.
struct SquareGarment {
    explicit SquareGarment(float distance = 25.0f)
        : pattern(MakePattern(SquareCorners(), true)), garment({pattern.get()})
    {
        CommonUtility::EnableThrowWhenAssert(true);
        pattern->SetParticleDistance(distance);
        QorTestSupport::PatternMeshingPreparation(*pattern).Prepare(distance);
        pattern->InitializeMeshingFlag();
        pattern->Meshing(false, false);
        pattern->SetAdjacentTriangleInfo();
    }
    ~SquareGarment() { CommonUtility::EnableThrowWhenAssert(false); }

    // Every 3D position becomes place(2D position).
    template <typename Place> void Place3D(Place&& place)
    {
        const unsigned count = pattern->GetVertexCount3D();
        const vec2* flat = pattern->GetPosition2DArray();
        std::vector<vec3> positions;
        for (unsigned v = 0; v < count; ++v)
            positions.push_back(place(flat[v]));
        pattern->ReplacePosition(count, positions.data());
    }

    Segment* SegmentAt(unsigned i) { return pattern->GetSegmentList()[i]; }
    UBP* PointOf(unsigned segment, unsigned placement)
    {
        return SegmentAt(segment)->GetUBPOnSegmentList()[placement]->GetUBP();
    }

    // The first line alone, with the outline.
    void MakeFirstLine(SeamLine& line)
    {
        line.Create(pattern.get(), vec3(), LineAt(*pattern, 0), LineAt(*pattern, 1), 0.0f, 0.0f,
                    true);
        line.SetStartLengthParamForMesh(0.0f);
        line.SetEndLengthParamForMesh(0.25f);
        line.MakeSegmentList(true);
    }

    // The first half of the outline (lines 0 and 1), with or against the outline.
    void MakeHalf(SeamLine& line, bool withOutline)
    {
        if (withOutline)
            line.Create(pattern.get(), vec3(1, 0, 0), LineAt(*pattern, 0), LineAt(*pattern, 2),
                        0.0f, 0.0f, true);
        else
            line.Create(pattern.get(), vec3(1, 0, 0), LineAt(*pattern, 2), LineAt(*pattern, 0),
                        0.0f, 0.0f, false);
        line.SetStartLengthParamForMesh(line.GetLengthParamStart(false));
        line.SetEndLengthParamForMesh(line.GetLengthParamEnd(false));
    }

    std::unique_ptr<Pattern> pattern;
    EditorWithPatterns garment;
};

} // namespace SewingTestFixtures
