#pragma once
// "qorhost road": runs the road's stages in order on one host session, stops after the
// stage asked for, and writes "road.json" into the output folder: an object whose list
// "stages" holds, per stage run, "name", "ok", "ms" and the stage's own figures (and
// "error" when it failed). The start stage also carries the figures of the shut-down.

#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QStringList>

struct RoadOptions {
    QString outputFolder;
    QString until; // empty: the last stage
    QSize viewSize{800, 600};
};

// The names of the stages, in road order.
QStringList RoadStageNames();
// One line per stage: "  name  description".
QString RoadStageList();
// Runs the road; the process exit code: 0 when every stage run succeeded, 1 when one
// failed (it is named on the error stream), 2 for bad options.
int RunRoad(const RoadOptions& options);
