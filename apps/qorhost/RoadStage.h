#pragma once
// One stage of the road: what it is called, what it shows, and the function that runs it
// on a started host session. A stage writes its artefacts into the output folder and its
// figures into its result; false (with a reason) when it failed.

#include <QtCore/QJsonObject>
#include <QtCore/QSize>
#include <QtCore/QString>

class HostSession;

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

// The stages, each in its own source file (RoadStage<Name>.cpp).
bool RunStartStage(RoadStageContext& context, RoadStageResult& result);
bool RunPatternWindowStage(RoadStageContext& context, RoadStageResult& result);
bool RunScene3DStage(RoadStageContext& context, RoadStageResult& result);
