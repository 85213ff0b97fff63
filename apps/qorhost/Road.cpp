#include "Road.h"

#include "HostSession.h"
#include "RoadStage.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QSaveFile>

#include <cstdio>
#include <exception>

namespace {

// The road, in order. A later stage is one row here and one RunXStage function.
constexpr RoadStage kRoadStages[] = {
    {"start", "start-up and shut-down: theme, GL context, progress bar, message box",
     RunStartStage},
    {"2d", "the pattern window: the sample tee drawn into 2d.png", RunPatternWindowStage},
    {"3d", "the empty 3D scene: background, floor and grid drawn into 3d.png", RunScene3DStage},
    {"mesh", "the sample tee synchronised, every seam matched, its meshes drawn into mesh.png",
     RunMeshStage},
};

const RoadStage* FindStage(const QString& name)
{
    for (const RoadStage& stage : kRoadStages)
        if (name == QLatin1String(stage.name))
            return &stage;
    return nullptr;
}

void PrintError(const QString& text)
{
    std::fprintf(stderr, "qorhost: %s\n", text.toLocal8Bit().constData());
}

QJsonObject RunOneStage(const RoadStage& stage, RoadStageContext& context, bool& ok)
{
    RoadStageResult result;
    QElapsedTimer clock;
    clock.start();
    try {
        ok = stage.run(context, result);
    } catch (const std::exception& error) {
        ok = false;
        result.error = QStringLiteral("exception: %1").arg(QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ok = false;
        result.error = QStringLiteral("unknown exception");
    }
    if (!ok && result.error.isEmpty())
        result.error = QStringLiteral("failed without a reason");
    QJsonObject entry = result.figures;
    entry.insert(QStringLiteral("name"), QLatin1String(stage.name));
    entry.insert(QStringLiteral("ok"), ok);
    entry.insert(QStringLiteral("ms"), static_cast<double>(clock.nsecsElapsed()) / 1.0e6);
    if (!ok)
        entry.insert(QStringLiteral("error"), result.error);
    return entry;
}

bool WriteRoadFile(const QString& folder, const QJsonArray& stages, QString& error)
{
    QJsonObject root;
    root.insert(QStringLiteral("stages"), stages);
    QSaveFile file(QDir(folder).filePath(QStringLiteral("road.json")));
    if (!file.open(QIODevice::WriteOnly) || file.write(QJsonDocument(root).toJson()) < 0 ||
        !file.commit()) {
        error = QStringLiteral("cannot write %1: %2").arg(file.fileName(), file.errorString());
        return false;
    }
    return true;
}

} // namespace

QStringList RoadStageNames()
{
    QStringList names;
    for (const RoadStage& stage : kRoadStages)
        names << QLatin1String(stage.name);
    return names;
}

QString RoadStageList()
{
    QString list;
    for (const RoadStage& stage : kRoadStages)
        list += QStringLiteral("  %1  %2\n")
                    .arg(QLatin1String(stage.name), -8)
                    .arg(QLatin1String(stage.description));
    return list;
}

int RunRoad(const RoadOptions& options)
{
    const QString until = options.until.isEmpty()
                              ? QLatin1String(kRoadStages[std::size(kRoadStages) - 1].name)
                              : options.until;
    if (!FindStage(until)) {
        PrintError(QStringLiteral("unknown stage '%1'; the stages are: %2")
                       .arg(until, RoadStageNames().join(QStringLiteral(", "))));
        return 2;
    }
    if (!QDir().mkpath(options.outputFolder)) {
        PrintError(QStringLiteral("cannot make the output folder %1").arg(options.outputFolder));
        return 2;
    }

    HostSession session;
    RoadStageContext context{session, QDir(options.outputFolder).absolutePath(), options.viewSize};
    QJsonArray stages;
    QString failed;
    for (const RoadStage& stage : kRoadStages) {
        bool ok = false;
        const QJsonObject entry = RunOneStage(stage, context, ok);
        stages.append(entry);
        if (!ok) {
            failed = QStringLiteral("stage '%1' failed: %2")
                         .arg(QLatin1String(stage.name),
                              entry.value(QStringLiteral("error")).toString());
            break;
        }
        if (until == QLatin1String(stage.name))
            break;
    }

    // The shut-down belongs to the start stage's figures.
    QElapsedTimer clock;
    clock.start();
    const bool shutDown = session.ShutDown();
    QJsonObject start = stages.first().toObject();
    start.insert(QStringLiteral("shutdown_ok"), shutDown);
    start.insert(QStringLiteral("shutdown_ms"), static_cast<double>(clock.nsecsElapsed()) / 1.0e6);
    if (!shutDown && failed.isEmpty()) {
        start.insert(QStringLiteral("ok"), false);
        start.insert(QStringLiteral("error"), session.Error());
        failed = QStringLiteral("stage 'start' failed: %1").arg(session.Error());
    }
    stages.replace(0, start);

    QString writeError;
    if (!WriteRoadFile(context.outputFolder, stages, writeError)) {
        PrintError(writeError);
        return 1;
    }
    if (!failed.isEmpty()) {
        PrintError(failed);
        return 1;
    }
    return 0;
}
