#pragma once
// One stage of the road: what it is called, what it shows, and the function that runs it
// on a started host session. A stage writes its artefacts into the output folder and its
// figures into its result; false (with a reason) when it failed.

#include <QtCore/QJsonArray>
#include <QtCore/QJsonObject>
#include <QtCore/QSize>
#include <QtCore/QString>

class HostPatternWindow;
class HostSession;
class QImage;
class QOpenGLFramebufferObject;
struct vec2;

namespace Tessaline {
class Camera;
} // namespace Tessaline

struct RoadStageResult {
    QJsonObject figures;
    QString error;
};

struct RoadStageContext {
    HostSession& session;
    QString outputFolder;
    QSize viewSize;
};

using RoadStageFunction = bool (*)(RoadStageContext& context, RoadStageResult& result);

struct RoadStage {
    const char* name;
    const char* description;
    RoadStageFunction run;
};

// The pattern editor's show bit of the sewings, which the window's default hides; the
// road's pattern pictures show them.
constexpr int kShowSewingsFlag = 0x00200000;

// The stages, each in its own source file (RoadStage<Name>.cpp).
bool RunStartStage(RoadStageContext& context, RoadStageResult& result);
bool RunPatternWindowStage(RoadStageContext& context, RoadStageResult& result);
bool RunScene3DStage(RoadStageContext& context, RoadStageResult& result);
bool RunMeshStage(RoadStageContext& context, RoadStageResult& result);

// The pixel (x right, y down from the top row) at which a pattern-space position shows in a
// picture of the size drawn through the camera (RoadStage2D.cpp).
QJsonArray PicturePixel(const Tessaline::Camera& camera, const vec2& position, const QSize& size);
// Draws one frame of the pattern window into target (the session's frame buffer when null),
// the camera fitted to the garment (RoadStage2D.cpp); false with the reason when the window
// cannot draw.
bool DrawPatternWindow(HostSession& session, HostPatternWindow& window, QImage& picture,
                       QString& error, QOpenGLFramebufferObject* target = nullptr);
