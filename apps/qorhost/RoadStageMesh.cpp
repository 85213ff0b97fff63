#include "HostPatternWindow.h"
#include "HostSession.h"
#include "HostView2D.h"
#include "RoadStage.h"

#include "editor/PatternEditor.h"
#include "geometry2d/Point.h"
#include "geometry2d/PointList.h"
#include "geometry2d/Segment.h"
#include "meshing/UBPOnSegment.h"
#include "pattern/Pattern.h"
#include "scenegraph/Camera.h"
#include "sewing/SeamLine.h"
#include "sewing/SeamLinePair.h"
#include "sewing/SeamLinePairGroup.h"
#include "shape/Shape2D.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QJsonArray>
#include <QtCore/QStringList>
#include <QtGui/QImage>
#include <QtGui/QOpenGLFramebufferObject>

#include <cstddef>
#include <set>
#include <vector>

// The stage "mesh": the pattern window's editor synchronises the sewn sample tee with the
// 3D garment, rebuilding all of it (prepared with matching seams, every pattern
// triangulated, the seams' mesh points listed), and draws the meshes into "mesh.png". Its
// figures: per pattern the name and the mesh's vertex and triangle counts; the meshing
// time; per seam (one sewn pair of seam lines) the boundary points and mesh points on each
// side and whether the two sides match; per end of an open inner line the mesh vertices
// there. A pattern that does not mesh, a seam whose sides differ or an inner line end that
// is not one vertex fails the stage.

using Tessaline::Pattern;
using Tessaline::PatternEditor;
using Tessaline::Point;
using Tessaline::SeamLine;
using Tessaline::SeamLinePair;
using Tessaline::SeamLinePairGroup;
using Tessaline::Segment;
using Tessaline::Shape2D;
using Tessaline::UBP;
using Tessaline::UBPOnSegment;

namespace {

constexpr char kMeshPicture[] = "mesh.png";
// The editor's show bit of the triangle wireframe.
constexpr int kShowMeshWireframeFlag = Pattern::kRenderMeshWireframe;
constexpr int kPictureSamples = 4;
// Mesh vertices closer than this (millimetres) are one place of the pattern.
constexpr float kSameVertexDistance = 0.05f;

double MillisecondsOf(const QElapsedTimer& clock)
{
    return static_cast<double>(clock.nsecsElapsed()) / 1.0e6;
}

// The distinct boundary points the seam line covers (neighbouring segments share their
// joint).
int BoundaryPointsOf(const SeamLine& line)
{
    std::set<const UBP*> points;
    for (const Segment* segment : line.GetSegmentList())
        for (const UBPOnSegment* entry : segment->GetUBPOnSegmentList())
            if (entry)
                points.insert(entry->GetRealUBP());
    return static_cast<int>(points.size());
}

// One figure per pattern of its mesh; the names of those without a mesh are appended to
// failed.
QJsonArray DescribeMeshes(const PatternEditor& editor, QStringList& failed)
{
    QJsonArray patterns;
    for (const Pattern* pattern : editor.patternList) {
        if (!pattern)
            continue;
        const bool meshed = !pattern->IsMeshingFailed() && pattern->GetVertexCount2D() > 0 &&
                            pattern->GetTriangleCount2D() > 0;
        if (!meshed)
            failed << pattern->GetName();
        patterns.append(QJsonObject{
            {QStringLiteral("name"), pattern->GetName()},
            {QStringLiteral("vertices"), static_cast<int>(pattern->GetVertexCount2D())},
            {QStringLiteral("triangles"), static_cast<int>(pattern->GetTriangleCount2D())},
            {QStringLiteral("meshed"), meshed},
        });
    }
    return patterns;
}

// The mesh vertices within kSameVertexDistance of a position of the pattern's plane.
int VerticesAt(const Pattern& pattern, const vec2& position)
{
    int count = 0;
    const vec2* vertices = pattern.GetPosition2DArray();
    for (unsigned i = 0; vertices && i < pattern.GetVertexCount2D(); ++i)
        if ((vertices[i] - position).norm() < kSameVertexDistance)
            ++count;
    return count;
}

// One figure per end of an open inner line: the pattern, the inner shape's place in its
// list, the end (0 first, 1 last), its position and the mesh vertices there. An end that
// is not one vertex (a line ending on another line meets it in a vertex of both) is
// described in unshared.
QJsonArray CheckInnerLineEnds(const PatternEditor& editor, QStringList& unshared)
{
    QJsonArray ends;
    for (const Pattern* pattern : editor.patternList) {
        if (!pattern)
            continue;
        const std::vector<Shape2D*> inner = pattern->GetInnerShapeList();
        for (std::size_t shape = 0; shape < inner.size(); ++shape) {
            const Shape2D* line = inner[shape];
            if (!line || line->IsClosed() || line->GetPointList().size() < 2)
                continue;
            const Point* points[] = {line->GetPointList().front(), line->GetPointList().back()};
            for (int end = 0; end < 2; ++end) {
                const vec2 at = points[end]->GetPosition();
                const int vertices = VerticesAt(*pattern, at);
                if (vertices != 1)
                    unshared << QStringLiteral("%1 inner line %2 end %3 (%4 vertices)")
                                    .arg(pattern->GetName())
                                    .arg(shape)
                                    .arg(end)
                                    .arg(vertices);
                ends.append(QJsonObject{
                    {QStringLiteral("pattern"), pattern->GetName()},
                    {QStringLiteral("shape"), static_cast<int>(shape)},
                    {QStringLiteral("end"), end},
                    {QStringLiteral("position"), QJsonArray{at.x, at.y}},
                    {QStringLiteral("vertices"), vertices},
                });
            }
        }
    }
    return ends;
}

// One figure per sewn pair of seam lines: the patterns it joins, the boundary points and
// mesh points of each side, and whether both sides carry as many of each. Unmatched seams
// are described in unmatched.
QJsonArray CheckSeams(PatternEditor& editor, QStringList& unmatched)
{
    QJsonArray seams;
    int sewingIndex = 0;
    for (SeamLinePairGroup* group : editor.seamLinePairGroupList) {
        if (!group)
            continue;
        int pairIndex = 0;
        for (SeamLinePair* pair : group->GetSeamLinePairList()) {
            if (!pair)
                continue;
            QJsonArray patterns;
            QJsonArray boundaryPoints;
            QJsonArray meshPoints;
            for (unsigned side = 0; side < 2; ++side) {
                const SeamLine& line = pair->GetSeamLine(side);
                const Pattern* pattern = line.GetPattern();
                patterns.append(pattern ? pattern->GetName() : QString());
                boundaryPoints.append(BoundaryPointsOf(line));
                meshPoints.append(static_cast<int>(line.GetMeshPointIndexList().size()));
            }
            const bool matched = boundaryPoints.at(0) == boundaryPoints.at(1) &&
                                 meshPoints.at(0) == meshPoints.at(1) &&
                                 meshPoints.at(0).toInt() >= 2;
            if (!matched)
                unmatched << QStringLiteral("sewing %1 pair %2 (%3 to %4: %5 and %6 points)")
                                 .arg(sewingIndex)
                                 .arg(pairIndex)
                                 .arg(patterns.at(0).toString(), patterns.at(1).toString())
                                 .arg(meshPoints.at(0).toInt())
                                 .arg(meshPoints.at(1).toInt());
            seams.append(QJsonObject{
                {QStringLiteral("sewing"), sewingIndex},
                {QStringLiteral("pair"), pairIndex},
                {QStringLiteral("patterns"), patterns},
                {QStringLiteral("boundary_points"), boundaryPoints},
                {QStringLiteral("mesh_points"), meshPoints},
                {QStringLiteral("matched"), matched},
            });
            ++pairIndex;
        }
        ++sewingIndex;
    }
    return seams;
}

// The pattern window drawn with multisampling, so that the many thin triangle edges show
// evenly instead of as bands where they fall between pixel rows.
bool DrawMeshPicture(HostSession& session, HostPatternWindow& window, QImage& picture,
                     QString& error)
{
    HostGLContext& context = session.GetGLContext();
    const QOpenGLFramebufferObject* plain = context.GetFramebuffer();
    if (!plain || !context.MakeCurrent()) {
        error = QStringLiteral("the pattern window has no frame buffer");
        return false;
    }
    QOpenGLFramebufferObjectFormat format;
    format.setAttachment(QOpenGLFramebufferObject::CombinedDepthStencil);
    format.setSamples(kPictureSamples);
    QOpenGLFramebufferObject sampled(plain->size(), format);
    QOpenGLFramebufferObject* target = sampled.isValid() ? &sampled : nullptr;
    return DrawPatternWindow(session, window, picture, error, target);
}

} // namespace

bool RunMeshStage(RoadStageContext& context, RoadStageResult& result)
{
    HostSession& session = context.session;
    HostPatternWindow* window = session.OpenPatternWindow();
    if (!window) {
        result.error = session.Error();
        return false;
    }
    PatternEditor& editor = *window->GetEditor();
    QJsonObject& figures = result.figures;

    QElapsedTimer clock;
    clock.start();
    const bool meshed = editor.SynchronizeWith3DCloth(true, true);
    figures.insert(QStringLiteral("meshing_ms"), MillisecondsOf(clock));
    QStringList failed;
    figures.insert(QStringLiteral("patterns"), DescribeMeshes(editor, failed));
    if (!meshed && failed.isEmpty()) {
        result.error = QStringLiteral("the garment could not be synchronised for meshing");
        return false;
    }

    QStringList unmatched;
    const QJsonArray seams = CheckSeams(editor, unmatched);
    figures.insert(QStringLiteral("seams"), seams);
    figures.insert(QStringLiteral("seams_matched"), unmatched.isEmpty() && !seams.isEmpty());

    QStringList unshared;
    const QJsonArray ends = CheckInnerLineEnds(editor, unshared);
    figures.insert(QStringLiteral("inner_line_ends"), ends);
    figures.insert(QStringLiteral("inner_line_ends_shared"), unshared.isEmpty());

    editor.SetPatternShowFlag(kShowMeshWireframeFlag | kShowSewingsFlag);
    QImage picture;
    if (!DrawMeshPicture(session, *window, picture, result.error))
        return false;
    const QString path = QDir(context.outputFolder).filePath(QLatin1String(kMeshPicture));
    if (picture.isNull() || !picture.save(path)) {
        result.error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    figures.insert(QStringLiteral("picture"), QLatin1String(kMeshPicture));
    QJsonArray centres;
    for (const Pattern* pattern : editor.patternList)
        if (pattern)
            centres.append(PicturePixel(*window->GetView()->GetCamera(),
                                        pattern->GetBoundingRectangle().GetCenter(),
                                        picture.size()));
    figures.insert(QStringLiteral("pattern_centres"), centres);

    if (!failed.isEmpty()) {
        result.error =
            QStringLiteral("meshing failed for: %1").arg(failed.join(QStringLiteral(", ")));
        return false;
    }
    if (!unshared.isEmpty()) {
        result.error = QStringLiteral("inner line ends without one shared vertex: %1")
                           .arg(unshared.join(QStringLiteral("; ")));
        return false;
    }
    if (seams.isEmpty()) {
        result.error = QStringLiteral("the garment has no seams to match");
        return false;
    }
    if (!unmatched.isEmpty()) {
        result.error =
            QStringLiteral("seam sides differ: %1").arg(unmatched.join(QStringLiteral("; ")));
        return false;
    }
    return true;
}
