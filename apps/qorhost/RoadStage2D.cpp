#include "HostPatternWindow.h"
#include "HostSession.h"
#include "HostView2D.h"
#include "RoadStage.h"
#include "SampleGarment.h"

#include "editor/PatternEditor.h"
#include "pattern/Pattern.h"
#include "scenegraph/Camera.h"

#include <QtCore/QDir>
#include <QtCore/QJsonArray>
#include <QtGui/QImage>
#include <QtGui/QOpenGLFramebufferObject>

// The stage "2d": the pattern window opens on the sample tee, draws one frame into the
// host's frame buffer, and the frame is written as "2d.png". Its figures are the garment's
// counts and, per panel, where the panel's centre lies in the picture.

using Tessaline::Camera;
using Tessaline::PatternEditor;

namespace {

constexpr char kPatternWindowPicture[] = "2d.png";
// The room around the garment when the view is fitted to it, in millimetres.
constexpr float kFitMargin = 60.0f;
// The camera's height above the pattern plane.
constexpr float kPatternCameraHeight = 1000.0f;

} // namespace

QJsonArray PicturePixel(const Camera& camera, const vec2& position, const QSize& size)
{
    const vec2 window = camera.WorldPosToSC(vec3(position.x, position.y, 0.0f));
    return QJsonArray{int(window.x), size.height() - 1 - int(window.y)};
}

bool DrawPatternWindow(HostSession& session, HostPatternWindow& window, QImage& picture,
                       QString& error, QOpenGLFramebufferObject* target)
{
    const PatternEditor& editor = *window.GetEditor();
    HostView2D& view = *window.GetView();
    Camera* camera = view.GetCamera();
    QOpenGLFramebufferObject* framebuffer =
        target ? target : session.GetGLContext().GetFramebuffer();
    if (!camera || !framebuffer || !session.GetGLContext().MakeCurrent()) {
        error = QStringLiteral("the pattern window has no camera or frame buffer");
        return false;
    }
    const QSize size = framebuffer->size();
    // The camera is centred on the garment and zoomed so that the garment fills the view.
    vec2 min(0.0f, 0.0f);
    vec2 max(0.0f, 0.0f);
    editor.patternList.GetBoundingRectangle(min, max);
    const vec2 centre = (min + max) * 0.5f;
    camera->SetPosition(vec3(centre.x, centre.y, kPatternCameraHeight));
    camera->SetWindowSize(0, 0, size.width(), size.height());
    camera->Fit(max.x - min.x, max.y - min.y, kFitMargin);

    framebuffer->bind();
    view.Render(size.width(), size.height());
    picture = framebuffer->toImage();
    framebuffer->release();
    return true;
}

bool RunPatternWindowStage(RoadStageContext& context, RoadStageResult& result)
{
    HostSession& session = context.session;
    HostPatternWindow* window = session.OpenPatternWindow();
    if (!window) {
        result.error = session.Error();
        return false;
    }
    PatternEditor& editor = *window->GetEditor();
    editor.SetPatternShowFlag(kShowSewingsFlag);
    QImage picture;
    if (!DrawPatternWindow(session, *window, picture, result.error))
        return false;
    const QSize size = picture.size();
    const Camera* camera = window->GetView()->GetCamera();

    QJsonObject& figures = result.figures;
    const SampleGarment& garment = *window->GetGarment();
    figures.insert(QStringLiteral("pattern_count"), int(editor.patternList.size()));
    figures.insert(QStringLiteral("line_count"), garment.GetLineCount());
    figures.insert(QStringLiteral("sewing_count"), int(editor.seamLinePairGroupList.size()));
    figures.insert(QStringLiteral("undo_steps"), editor.GetUnReCount());
    figures.insert(QStringLiteral("picture_width"), picture.width());
    figures.insert(QStringLiteral("picture_height"), picture.height());
    QJsonArray centres;
    for (const auto& panel : garment.GetPanels())
        centres.append(PicturePixel(*camera, panel->GetBoundingRectangle().GetCenter(), size));
    figures.insert(QStringLiteral("panel_centres"), centres);

    const QString path = QDir(context.outputFolder).filePath(QLatin1String(kPatternWindowPicture));
    if (picture.isNull() || !picture.save(path)) {
        result.error = QStringLiteral("cannot write %1").arg(path);
        return false;
    }
    return true;
}
