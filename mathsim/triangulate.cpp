#include "mathsim/triangulate.h"

#include "mathsim/TriangulateMesher.h"
#include "mathsim/TriangulateSwitches.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace triangulate_record {

// A malloc'd copy (null for no values); `failed` is raised when malloc fails.
template <class T> T* MallocCopy(const T* values, std::size_t count, bool& failed)
{
    if (count == 0)
        return nullptr;
    T* copy = static_cast<T*>(std::malloc(count * sizeof(T)));
    if (!copy) {
        failed = true;
        return nullptr;
    }
    std::memcpy(copy, values, count * sizeof(T));
    return copy;
}

template <class T> T* MallocCopy(const std::vector<T>& values, bool& failed)
{
    return MallocCopy(values.data(), values.size(), failed);
}

// Indices from zero in the mesher, from `first` in the record (-1 for "none" stays -1).
int* MallocIndices(const std::vector<int>& values, int first, bool& failed)
{
    int* copy = MallocCopy(values, failed);
    if (copy && first != 0)
        for (std::size_t i = 0; i < values.size(); ++i)
            if (copy[i] >= 0)
                copy[i] += first;
    return copy;
}

bool Refuse(triangulateio* out, const std::string& reason)
{
    std::fprintf(stderr, "triangulate: %s\n", reason.c_str());
    if (out)
        InitializeMesh(*out);
    return false;
}

bool IsFinitePoint(const double* xy)
{
    return std::isfinite(xy[0]) && std::isfinite(xy[1]);
}

// A hole or region list: count entries of `stride` doubles, each starting with a finite x, y.
bool ReadPlaces(int count, const double* list, int stride, const char* what, int first,
                std::string& error)
{
    if (count < 0 || (count > 0 && !list)) {
        error = std::string("the ") + what + " list is missing";
        return false;
    }
    for (int k = 0; k < count; ++k) {
        if (!IsFinitePoint(list + stride * k)) {
            error = std::string(what) + " " + std::to_string(k + first) + " is not a finite point";
            return false;
        }
    }
    return true;
}

// Checks the record and fills the mesher's input; segment indices become zero-based.
bool ReadInput(const triangulateio& in, const TriangulateSwitches& switches,
               TriangulateMesherInput& input, std::vector<int>& segments, std::string& error)
{
    const int first = switches.zeroBased ? 0 : 1;
    if (in.numberofpoints < 3 || !in.pointlist) {
        error = "fewer than three points";
        return false;
    }
    for (int i = 0; i < in.numberofpoints; ++i) {
        if (!IsFinitePoint(in.pointlist + 2 * i)) {
            error = "point " + std::to_string(i + first) + " is not a finite number";
            return false;
        }
    }
    input.points = in.pointlist;
    input.pointMarkers = in.pointmarkerlist;
    input.pointCount = in.numberofpoints;
    if (!switches.planarGraph)
        return true; // segments, holes and regions only count with p

    if (in.numberofsegments < 0 || (in.numberofsegments > 0 && !in.segmentlist)) {
        error = "the segment list is missing";
        return false;
    }
    segments.resize(2 * std::size_t(in.numberofsegments));
    for (int k = 0; k < in.numberofsegments; ++k) {
        for (int end = 0; end < 2; ++end) {
            const int point = in.segmentlist[2 * k + end];
            if (point < first || point - first >= in.numberofpoints) {
                error = "segment " + std::to_string(k + first) + " names point " +
                        std::to_string(point) + ", which does not exist";
                return false;
            }
            segments[2 * std::size_t(k) + end] = point - first;
        }
    }
    input.segments = segments.data();
    input.segmentMarkers = in.segmentmarkerlist;
    input.segmentCount = in.numberofsegments;

    if (!ReadPlaces(in.numberofholes, in.holelist, 2, "hole", first, error) ||
        !ReadPlaces(in.numberofregions, in.regionlist, 4, "region", first, error))
        return false;
    input.holes = in.holelist;
    input.holeCount = in.numberofholes;
    input.regions = in.regionlist;
    input.regionCount = in.numberofregions;
    return true;
}

// Fills `out` from the mesher's result; false (with `out` empty) when an allocation fails.
bool WriteOutput(const triangulateio& in, const TriangulateSwitches& switches,
                 const TriangulateMesherOutput& result, triangulateio& out)
{
    const int first = switches.zeroBased ? 0 : 1;
    const std::size_t inputValues = 2 * std::size_t(in.numberofpoints);
    const std::size_t values = inputValues + result.addedPoints.size();
    bool failed = false;
    out.pointlist = static_cast<double*>(std::malloc(values * sizeof(double)));
    if (!out.pointlist)
        return false;
    std::memcpy(out.pointlist, in.pointlist, inputValues * sizeof(double));
    if (!result.addedPoints.empty())
        std::memcpy(out.pointlist + inputValues, result.addedPoints.data(),
                    result.addedPoints.size() * sizeof(double));
    out.numberofpoints = int(values / 2);
    out.pointmarkerlist = MallocCopy(result.pointMarkers, failed);

    out.trianglelist = MallocIndices(result.triangles, first, failed);
    out.numberoftriangles = int(result.triangles.size() / 3);
    out.numberofcorners = 3;
    out.neighborlist = MallocIndices(result.neighbours, first, failed);

    out.segmentlist = MallocIndices(result.segments, first, failed);
    out.segmentmarkerlist = MallocCopy(result.segmentMarkers, failed);
    out.numberofsegments = int(result.segments.size() / 2);

    out.edgelist = MallocIndices(result.edges, first, failed);
    out.edgemarkerlist = MallocCopy(result.edgeMarkers, failed);
    out.numberofedges = int(result.edges.size() / 2);
    if (failed) {
        ClearMesh(out); // the hole and region lists are not set yet
        return false;
    }

    out.holelist = in.holelist;
    out.numberofholes = in.numberofholes;
    out.regionlist = in.regionlist;
    out.numberofregions = in.numberofregions;
    return true;
}

} // namespace triangulate_record

void InitializeMesh(triangulateio& mesh)
{
    std::memset(&mesh, 0, sizeof(mesh));
}

void ClearMesh(triangulateio& mesh)
{
    std::free(mesh.pointlist);
    std::free(mesh.pointattributelist);
    std::free(mesh.pointmarkerlist);
    std::free(mesh.trianglelist);
    std::free(mesh.triangleattributelist);
    std::free(mesh.trianglearealist);
    std::free(mesh.neighborlist);
    std::free(mesh.segmentlist);
    std::free(mesh.segmentmarkerlist);
    std::free(mesh.holelist);
    std::free(mesh.regionlist);
    std::free(mesh.edgelist);
    std::free(mesh.edgemarkerlist);
    std::free(mesh.normlist);
    InitializeMesh(mesh);
}

bool triangulate(char* switches, triangulateio* in, triangulateio* out, triangulateio* /*voronoi*/)
{
    if (!out)
        return triangulate_record::Refuse(out, "no output record");
    InitializeMesh(*out);
    if (!switches || !in)
        return triangulate_record::Refuse(out, "no switches or no input record");
    try {
        TriangulateSwitches parsed;
        if (!parsed.Parse(switches))
            return triangulate_record::Refuse(out, parsed.error);
        TriangulateMesherInput input;
        std::vector<int> segments;
        std::string error;
        if (!triangulate_record::ReadInput(*in, parsed, input, segments, error))
            return triangulate_record::Refuse(out, error);
        TriangulateMesherOutput result;
        if (!TriangulateMesher::Run(parsed, input, result, error))
            return triangulate_record::Refuse(out, error);
        if (!triangulate_record::WriteOutput(*in, parsed, result, *out))
            return triangulate_record::Refuse(out, "out of memory");
    } catch (const std::bad_alloc&) {
        return triangulate_record::Refuse(out, "out of memory");
    }
    return true;
}
