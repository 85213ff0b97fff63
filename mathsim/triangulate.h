#pragma once

// Constrained triangulation of a planar straight-line graph, with the record and the switch
// letters of the published Triangle mesh generator (coordinates in double precision).
//
// Memory: every array of a record is allocated with malloc and released with free. Callers fill
// the input's arrays with malloc'd memory; ClearMesh frees whatever a record holds. triangulate
// writes fresh arrays into `out` without freeing what `out` held before (give it an empty record
// from InitializeMesh). The output's hole and region lists are the input's pointers, not copies:
// set them to null on the output before ClearMesh, or they are freed twice.
//
// Switches (letters may be preceded by '-'; a number is digits and '.', as Triangle reads it):
//   p   triangulate the points and the segments; triangles outside the outer boundary (reached
//       from the convex hull without crossing a segment) and in holes are removed
//   z   indices (segments in, triangles, segments, edges out) count from zero, else from one
//   aN  no triangle larger than N
//   a   (no number) each region's area bound (fourth value of its regionlist entry, when > 0)
//   qN  no angle smaller than N degrees (q alone: 20); N must be below 60
//   Y   no point added on a boundary segment; YY no point added on any segment
//   SN  refinement adds at most N points (S alone: none); reaching the limit while a triangle
//       still misses a bound is a failure (points at crossings of segments do not count)
//   e   edge list; n neighbour list; P no output segments; B no boundary markers
//   F Q V i l s C   accepted, no effect on the result
// Every other letter is refused (c, r, o2, A, v, D, j and the rest are not supported).
//
// Output: the points begin with the input points, unchanged and in order (a point repeated in
// the input stays in the list but no triangle uses the repeat); added points follow. Triangles
// run counter-clockwise, three corners each. Point attributes, triangle attributes and area lists
// are not produced. Markers (unless B): input point and segment markers are kept; points and
// sub-segments made by splitting a segment take its marker, as do segment ends whose marker is
// 0; points, segments and edges on the mesh boundary whose marker is still 0 get 1. neighborlist
// holds, per triangle, the neighbour opposite each corner or -1.
//
// Refinement (a, q): Delaunay refinement inside the segments; the area bound always holds. Where
// Y or YY forbid a point on a segment, a triangle that is too large gets a point inside it
// instead. A triangle that is too thin is left as it is only where mending it would need a point
// on such a whole segment: when it has a corner on one and its new point would encroach upon it,
// or when its smallest angle comes from the input. A thin triangle with no corner on a whole
// segment gets its point even inside that segment's diametral circle, though no nearer to the
// segment than half the triangle's shortest edge or a quarter of the segment's length (nearer
// points would only make thinner triangles, without end): the angle bound then holds in the
// triangles that touch no whole segment, except next to whole segments much longer than the
// triangles. With a fixed area bound the inside is first seeded with an equilateral lattice a
// little finer than the bound, kept clear of the segments: pattern meshes then come out as
// regular as a lattice of the same area, and faster than refining one triangle at a time.
// Without S, refinement fails after a generous number of added points (at most half of
// kTriangulateMaxTriangles).
//
// Size: an output holds at most kTriangulateMaxTriangles triangles (and points). An area bound
// that asks for more is refused before meshing; the finished mesh is counted again before the
// output arrays are allocated. Every allocation is checked: running out of memory is a failure.
//
// Segments that cross are split at their crossing, which becomes an added point (the first
// added points, in the order of the segments). Segments that only share an end, overlap, or pass
// through an input point are accepted (a segment through a point is split there; no point is
// added).
//
// Failure: degenerate input (no record, fewer than three points, a coordinate that is not a
// finite number, a segment index out of range, all points on one line, a bad switch or number),
// a refinement that reaches its limit of added points, an output past its size limit, or memory
// running out: triangulate writes one line "triangulate: <reason>" to stderr, leaves `out` empty
// (all arrays null, all counts 0) and returns false. On success it returns true. The voronoi
// record is not used.

// The most triangles one output may hold (see Size above).
constexpr int kTriangulateMaxTriangles = 10000000;

struct triangulateio {
    double* pointlist;
    double* pointattributelist;
    int* pointmarkerlist;
    int numberofpoints;
    int numberofpointattributes;

    int* trianglelist;
    double* triangleattributelist;
    double* trianglearealist;
    int* neighborlist;
    int numberoftriangles;
    int numberofcorners;
    int numberoftriangleattributes;

    int* segmentlist;
    int* segmentmarkerlist;
    int numberofsegments;

    double* holelist;
    int numberofholes;

    double* regionlist;
    int numberofregions;

    int* edgelist;
    int* edgemarkerlist;
    double* normlist;
    int numberofedges;
};

// Every pointer null, every count 0.
void InitializeMesh(triangulateio& mesh);

// Frees every array the record points to, then makes it empty as InitializeMesh does.
void ClearMesh(triangulateio& mesh);

bool triangulate(char* switches, triangulateio* in, triangulateio* out, triangulateio* voronoi);
