// qorhost: the reference host application of QorScene.
#include "Road.h"
#include "RunFolders.h"

#include "core/system/QorSceneVersion.h"

#include <QtCore/QRegularExpression>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <cstring>

namespace {

constexpr int kMaxViewSide = 8192;

void PrintUsage(std::FILE* stream)
{
    std::fprintf(stream,
                 "usage: qorhost --version\n"
                 "       qorhost --help\n"
                 "       qorhost road --out DIR [--until STAGE] [--size WxH]\n"
                 "\n"
                 "road runs the stages below in order on a hidden OpenGL context (under X, for\n"
                 "example xvfb-run) and stops after STAGE (default: the last). Each stage writes\n"
                 "its files into DIR and its figures into DIR/road.json; the exit code is not 0\n"
                 "when a stage fails. --size is the size of the views (default 800x600).\n"
                 "\n"
                 "stages:\n%s",
                 RoadStageList().toLocal8Bit().constData());
}

int BadArguments(const QString& text)
{
    std::fprintf(stderr, "qorhost: %s\n", text.toLocal8Bit().constData());
    PrintUsage(stderr);
    return 2;
}

bool ParseSize(const QString& text, QSize& size)
{
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^([0-9]{1,5})x([0-9]{1,5})$")).match(text);
    if (!match.hasMatch())
        return false;
    const int width = match.captured(1).toInt();
    const int height = match.captured(2).toInt();
    if (width < 1 || height < 1 || width > kMaxViewSide || height > kMaxViewSide)
        return false;
    size = QSize(width, height);
    return true;
}

// Reads the road's options from argv[2] on; false after reporting what is wrong.
bool ParseRoadOptions(int argc, char** argv, RoadOptions& options, int& exitCode)
{
    for (int i = 2; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        const QString value = hasValue ? QString::fromLocal8Bit(argv[i + 1]) : QString();
        if (std::strcmp(argv[i], "--out") == 0 && hasValue) {
            options.outputFolder = value;
        } else if (std::strcmp(argv[i], "--until") == 0 && hasValue) {
            options.until = value;
        } else if (std::strcmp(argv[i], "--size") == 0 && hasValue) {
            if (!ParseSize(value, options.viewSize)) {
                exitCode =
                    BadArguments(QStringLiteral("--size wants WxH, each side 1 to %1, not '%2'")
                                     .arg(kMaxViewSide)
                                     .arg(value));
                return false;
            }
        } else {
            exitCode = BadArguments(QStringLiteral("unknown or incomplete option '%1'")
                                        .arg(QString::fromLocal8Bit(argv[i])));
            return false;
        }
        ++i;
    }
    if (options.outputFolder.isEmpty()) {
        exitCode = BadArguments(QStringLiteral("road needs --out DIR"));
        return false;
    }
    return true;
}

int RunRoadCommand(int argc, char** argv)
{
    RoadOptions options;
    int exitCode = 0;
    if (!ParseRoadOptions(argc, argv, options, exitCode))
        return exitCode;
    // Qt ends the process when the X platform has no display; say why instead.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "qorhost: stage 'start' failed: no X display for the OpenGL "
                             "context (run it under xvfb-run -a)\n");
        return 1;
    }
    // Before Qt reads the environment: the run's private home and XDG folders.
    RunFolders folders;
    if (!folders.IsValid()) {
        std::fprintf(stderr, "qorhost: %s\n", folders.Error().toLocal8Bit().constData());
        return 1;
    }
    QApplication application(argc, argv);
    return RunRoad(options);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        PrintUsage(stdout);
        return 0;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("qorhost %s\n", Tessaline::GetQorSceneVersion());
        return 0;
    }
    if (std::strcmp(argv[1], "--help") == 0) {
        PrintUsage(stdout);
        return 0;
    }
    if (std::strcmp(argv[1], "road") == 0)
        return RunRoadCommand(argc, argv);
    return BadArguments(
        QStringLiteral("unknown argument '%1'").arg(QString::fromLocal8Bit(argv[1])));
}
