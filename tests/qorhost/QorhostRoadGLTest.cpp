// The reference host run as a program: "qorhost road" from the build tree (it sits next to
// this test program), on the display the test runs under.

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QProcess>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtGui/QColor>
#include <QtGui/QImage>

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

constexpr int kRunTimeoutMs = 120000;

struct HostRun {
    int exitCode = -1;
    QString output;
    QString errors;
};

HostRun RunHost(const QStringList& arguments,
                const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment())
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QCoreApplication::applicationDirPath() + QStringLiteral("/qorhost"), arguments);
    HostRun run;
    if (!process.waitForFinished(kRunTimeoutMs)) {
        process.kill();
        run.errors = QStringLiteral("qorhost did not finish");
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromLocal8Bit(process.readAllStandardOutput());
    run.errors = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

QJsonObject ReadRoad(const QString& folder)
{
    QFile file(folder + QStringLiteral("/road.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

TEST(QorhostRoadTest, StartStageStartsAndStopsTheHost)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const HostRun run =
        RunHost({"road", "--out", out.path(), "--until", "start", "--size", "640x480"});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();

    const QJsonArray stages = ReadRoad(out.path()).value("stages").toArray();
    ASSERT_EQ(stages.size(), 1);
    const QJsonObject start = stages.first().toObject();
    EXPECT_EQ(start.value("name").toString(), "start");
    EXPECT_TRUE(start.value("ok").toBool());
    EXPECT_GE(start.value("ms").toDouble(-1), 0.0);
    EXPECT_TRUE(start.value("shutdown_ok").toBool());
    EXPECT_EQ(start.value("view_width").toInt(), 640);
    EXPECT_EQ(start.value("view_height").toInt(), 480);
    // The reserved texture units come from the context's real limits.
    const int units = start.value("max_texture_image_units").toInt();
    EXPECT_GE(units, 8);
    EXPECT_EQ(start.value("shadow_map_unit").toInt(), units - 5);
    EXPECT_EQ(start.value("seam_puckering_normal_unit").toInt(), units - 1);
    EXPECT_GE(start.value("max_texture_size").toInt(), 1024);
    EXPECT_TRUE(start.value("support_fbo").toBool());
    EXPECT_TRUE(start.value("folders_private").toBool());
    EXPECT_TRUE(start.value("progress_shown").toBool());
    EXPECT_TRUE(start.value("progress_closed").toBool());
    EXPECT_EQ(start.value("message_box_answer").toInt(-1), 0);
    EXPECT_NE(start.value("product_id").toInt(), 6);
    EXPECT_NE(start.value("product_id").toInt(), 7);
}

// The colour of a picture pixel given as [x, y] in the road's figures.
QColor PixelOf(const QImage& picture, const QJsonValue& position)
{
    const QJsonArray xy = position.toArray();
    return picture.pixelColor(xy.at(0).toInt(), xy.at(1).toInt());
}

bool IsNear(const QColor& a, const QColor& b)
{
    constexpr int kTolerance = 2;
    return std::abs(a.red() - b.red()) <= kTolerance &&
           std::abs(a.green() - b.green()) <= kTolerance &&
           std::abs(a.blue() - b.blue()) <= kTolerance;
}

TEST(QorhostRoadTest, PatternWindowStageDrawsTheSampleTee)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const HostRun run =
        RunHost({"road", "--out", out.path(), "--until", "2d", "--size", "640x480"});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();

    const QJsonArray stages = ReadRoad(out.path()).value("stages").toArray();
    ASSERT_EQ(stages.size(), 2);
    EXPECT_TRUE(stages.at(0).toObject().value("shutdown_ok").toBool());
    const QJsonObject stage = stages.at(1).toObject();
    EXPECT_EQ(stage.value("name").toString(), "2d");
    ASSERT_TRUE(stage.value("ok").toBool()) << stage.value("error").toString().toStdString();
    // Front and back, eight outline lines each, sewn at both sides and both shoulders in one
    // step of the history.
    EXPECT_EQ(stage.value("pattern_count").toInt(), 2);
    EXPECT_EQ(stage.value("line_count").toInt(), 16);
    EXPECT_EQ(stage.value("sewing_count").toInt(), 4);
    EXPECT_EQ(stage.value("undo_steps").toInt(), 1);

    const QImage picture(out.path() + "/2d.png");
    ASSERT_FALSE(picture.isNull());
    EXPECT_EQ(picture.size(), QSize(640, 480));
    const QJsonArray centres = stage.value("panel_centres").toArray();
    ASSERT_EQ(centres.size(), 2);
    // The window's background shows in the top corners, above the garment, and between
    // the panels at the hem; both panels are filled with one colour that differs from it.
    const QColor background = picture.pixelColor(2, 2);
    EXPECT_TRUE(IsNear(picture.pixelColor(picture.width() - 3, 2), background));
    const QColor fill = PixelOf(picture, centres.at(0));
    EXPECT_FALSE(IsNear(fill, background));
    EXPECT_TRUE(IsNear(PixelOf(picture, centres.at(1)), fill));
    const int gapX =
        (centres.at(0).toArray().at(0).toInt() + centres.at(1).toArray().at(0).toInt()) / 2;
    const int centreY = centres.at(0).toArray().at(1).toInt();
    int backgroundInGap = 0;
    constexpr int kGapHalfWidth = 6;
    for (int x = gapX - kGapHalfWidth; x <= gapX + kGapHalfWidth; ++x)
        backgroundInGap += IsNear(picture.pixelColor(x, centreY), background) ? 1 : 0;
    EXPECT_GT(backgroundInGap, kGapHalfWidth);
}

// The shipped background picture at the place it shows in a view of the size: it is
// stretched over the whole view.
QColor ShippedBackgroundAt(const QImage& background, int x, int y, const QSize& view)
{
    const int bx = (2 * x + 1) * background.width() / (2 * view.width());
    const int by = (2 * y + 1) * background.height() / (2 * view.height());
    return background.pixelColor(bx, by);
}

QPoint ProbeOf(const QJsonObject& stage, const char* name)
{
    const QJsonArray xy = stage.value(QLatin1String(name)).toArray();
    return QPoint(xy.at(0).toInt(-1), xy.at(1).toInt(-1));
}

int GreyDifference(const QColor& a, const QColor& b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

TEST(QorhostRoadTest, The3DStageDrawsTheEmptySceneOverTheBackgroundPicture)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QSize view(640, 480);
    const HostRun run =
        RunHost({"road", "--out", out.path(), "--until", "3d", "--size", "640x480"});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    // The road runs start, 2d and 3d.
    const QJsonArray stages = ReadRoad(out.path()).value("stages").toArray();
    ASSERT_EQ(stages.size(), 3);
    const QJsonObject stage = stages.at(2).toObject();
    EXPECT_EQ(stage.value("name").toString(), "3d");
    ASSERT_TRUE(stage.value("ok").toBool()) << stage.value("error").toString().toStdString();
    EXPECT_TRUE(stage.value("frame_drawn").toBool());
    EXPECT_TRUE(stage.value("scene_program_ready").toBool());
    EXPECT_GE(stage.value("scene_programs").toInt(), 6);
    EXPECT_GE(stage.value("shadow_map_side").toInt(), 64);
    EXPECT_EQ(stage.value("lights").toInt(), 2);
    EXPECT_EQ(stage.value("lights_in_use").toInt(), 1);
    EXPECT_TRUE(stage.value("environment_maps").toBool());
    EXPECT_EQ(stage.value("background_picture").toString(), "img_3dwindow_bg_Vudozuzi.png");
    EXPECT_EQ(stage.value("gl_error").toInt(-1), 0);

    const QImage picture(out.path() + "/3d.png");
    ASSERT_EQ(picture.size(), view);
    const QImage background(QStringLiteral(QOR_SOURCE_DIR) +
                            "/resources/Assets/Preferences/3D_Background_Image/"
                            "img_3dwindow_bg_Vudozuzi.png");
    ASSERT_FALSE(background.isNull());
    // Above the floor and on the empty floor (which shows only shadows) the picture is
    // the background; on the grid's axis it is darker.
    for (const char* probe : {"probe_background", "probe_floor"}) {
        const QPoint p = ProbeOf(stage, probe);
        ASSERT_TRUE(QRect(QPoint(0, 0), view).contains(p)) << probe;
        const QColor expected = ShippedBackgroundAt(background, p.x(), p.y(), view);
        EXPECT_LE(GreyDifference(picture.pixelColor(p), expected), 9)
            << probe << " at " << p.x() << "," << p.y() << ": "
            << picture.pixelColor(p).name().toStdString() << " for "
            << expected.name().toStdString();
    }
    const QPoint axis = ProbeOf(stage, "probe_axis");
    ASSERT_TRUE(QRect(QPoint(0, 0), view).contains(axis));
    const QColor underAxis = ShippedBackgroundAt(background, axis.x(), axis.y(), view);
    EXPECT_LT(picture.pixelColor(axis).red() + 12, underAxis.red())
        << picture.pixelColor(axis).name().toStdString();
    // The background falls from light at the top to darker at the bottom.
    EXPECT_GT(picture.pixelColor(320, 4).red(), picture.pixelColor(320, 475).red() + 30);
}

// The lightest and darkest grey (sum of the channels) in the square of the given half side
// around a pixel.
std::pair<int, int> GreyRangeAround(const QImage& picture, const QPoint& centre, int halfSide)
{
    int lightest = 0;
    int darkest = 3 * 255;
    for (int y = centre.y() - halfSide; y <= centre.y() + halfSide; ++y)
        for (int x = centre.x() - halfSide; x <= centre.x() + halfSide; ++x) {
            const QColor c = picture.pixelColor(x, y);
            const int grey = c.red() + c.green() + c.blue();
            lightest = std::max(lightest, grey);
            darkest = std::min(darkest, grey);
        }
    return {lightest, darkest};
}

TEST(QorhostRoadTest, MeshStageMeshesTheTeeWithMatchingSeams)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const HostRun run =
        RunHost({"road", "--out", out.path(), "--until", "mesh", "--size", "640x480"});
    ASSERT_EQ(run.exitCode, 0) << run.errors.toStdString();
    const QJsonArray stages = ReadRoad(out.path()).value("stages").toArray();
    ASSERT_EQ(stages.size(), 4);
    EXPECT_TRUE(stages.at(0).toObject().value("shutdown_ok").toBool());
    const QJsonObject stage = stages.at(3).toObject();
    EXPECT_EQ(stage.value("name").toString(), "mesh");
    ASSERT_TRUE(stage.value("ok").toBool()) << stage.value("error").toString().toStdString();

    // Both panels meshed; a triangulated panel has fewer than two triangles per vertex and
    // more triangles than vertices once it is fine.
    const QJsonArray patterns = stage.value("patterns").toArray();
    ASSERT_EQ(patterns.size(), 2);
    const char* const names[] = {"Front", "Back"};
    for (int i = 0; i < 2; ++i) {
        const QJsonObject pattern = patterns.at(i).toObject();
        EXPECT_EQ(pattern.value("name").toString(), names[i]);
        EXPECT_TRUE(pattern.value("meshed").toBool()) << names[i];
        const int vertices = pattern.value("vertices").toInt();
        const int triangles = pattern.value("triangles").toInt();
        EXPECT_GT(vertices, 100) << names[i];
        EXPECT_GT(triangles, vertices) << names[i];
        EXPECT_LT(triangles, 2 * vertices) << names[i];
    }
    const double meshingMs = stage.value("meshing_ms").toDouble(-1);
    EXPECT_GT(meshingMs, 0.0);
    EXPECT_LE(meshingMs, stage.value("ms").toDouble(-1));

    // Every seam: the four sewings, front to back, each side with as many boundary points
    // and mesh points as the other. The sides run 480 mm (with the hem's fold line ending
    // on them) and the shoulders 128 mm at a 20 mm point spacing.
    const QJsonArray seams = stage.value("seams").toArray();
    ASSERT_EQ(seams.size(), 4);
    EXPECT_TRUE(stage.value("seams_matched").toBool());
    struct PointRange {
        int fewest;
        int most;
    };
    const PointRange expected[] = {{25, 28}, {25, 28}, {7, 9}, {7, 9}};
    for (int i = 0; i < seams.size(); ++i) {
        const QJsonObject seam = seams.at(i).toObject();
        EXPECT_EQ(seam.value("sewing").toInt(-1), i);
        EXPECT_EQ(seam.value("patterns").toArray(), (QJsonArray{"Front", "Back"})) << i;
        const QJsonArray boundary = seam.value("boundary_points").toArray();
        const QJsonArray mesh = seam.value("mesh_points").toArray();
        ASSERT_EQ(boundary.size(), 2) << i;
        ASSERT_EQ(mesh.size(), 2) << i;
        EXPECT_EQ(boundary.at(0).toInt(), boundary.at(1).toInt()) << "seam " << i;
        EXPECT_EQ(mesh.at(0).toInt(), mesh.at(1).toInt()) << "seam " << i;
        EXPECT_EQ(mesh.at(0).toInt(), boundary.at(0).toInt()) << "seam " << i;
        EXPECT_GE(mesh.at(0).toInt(), expected[i].fewest) << "seam " << i;
        EXPECT_LE(mesh.at(0).toInt(), expected[i].most) << "seam " << i;
        EXPECT_TRUE(seam.value("matched").toBool()) << "seam " << i;
    }

    // Every open inner line ends on another line and meets it in one vertex: the hem's
    // fold lines on the sewn sides, the pocket flap's fold line on the pocket's edges and
    // the yoke line on the armholes.
    EXPECT_TRUE(stage.value("inner_line_ends_shared").toBool());
    const QJsonArray ends = stage.value("inner_line_ends").toArray();
    ASSERT_EQ(ends.size(), 8);
    struct EndCase {
        const char* pattern;
        double x;
        double y;
    };
    const EndCase known[] = {
        {"Front", -550.0, 40.0},  {"Front", -50.0, 40.0}, {"Front", -240.0, 510.0},
        {"Front", -130.0, 510.0}, {"Back", 50.0, 40.0},   {"Back", 550.0, 40.0},
    };
    for (const EndCase& end : known) {
        const auto found = std::find_if(ends.begin(), ends.end(), [&end](const QJsonValue& v) {
            const QJsonObject o = v.toObject();
            const QJsonArray at = o.value("position").toArray();
            return o.value("pattern").toString() == end.pattern &&
                   std::abs(at.at(0).toDouble() - end.x) < 0.01 &&
                   std::abs(at.at(1).toDouble() - end.y) < 0.01;
        });
        ASSERT_NE(found, ends.end()) << end.pattern << " " << end.x << "," << end.y;
    }
    for (const QJsonValue& end : ends)
        EXPECT_EQ(end.toObject().value("vertices").toInt(), 1)
            << QJsonDocument(end.toObject()).toJson().toStdString();

    // The picture shows the triangle edges over each panel's fill: dark lines on light
    // grey around the centres, where the pattern window's picture of the unmeshed view
    // (drawn by the stage before) shows the plain fill.
    const QImage picture(out.path() + "/" + stage.value("picture").toString());
    ASSERT_EQ(picture.size(), QSize(640, 480));
    const QImage plain(out.path() + "/2d.png");
    ASSERT_EQ(plain.size(), picture.size());
    const QJsonArray centres = stage.value("pattern_centres").toArray();
    ASSERT_EQ(centres.size(), 2);
    constexpr int kHalfSide = 12;
    for (int i = 0; i < 2; ++i) {
        const QJsonArray xy = centres.at(i).toArray();
        const QPoint centre(xy.at(0).toInt(), xy.at(1).toInt());
        ASSERT_TRUE(
            QRect(kHalfSide, kHalfSide, 640 - 2 * kHalfSide, 480 - 2 * kHalfSide).contains(centre))
            << names[i];
        const auto [lightest, darkest] = GreyRangeAround(picture, centre, kHalfSide);
        EXPECT_GT(lightest - darkest, 120) << names[i];
        const auto [plainLightest, plainDarkest] = GreyRangeAround(plain, centre, kHalfSide);
        EXPECT_LE(plainLightest - plainDarkest, 6) << names[i];
    }
}

TEST(QorhostRoadTest, BadOptionsAreRefusedWithTheReason)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    struct Case {
        QStringList arguments;
        const char* reason;
    };
    const Case cases[] = {
        {{"road", "--out", out.path(), "--until", "nowhere"}, "unknown stage 'nowhere'"},
        {{"road", "--out", out.path(), "--size", "0x480"}, "--size wants WxH"},
        {{"road", "--out", out.path(), "--size", "640"}, "--size wants WxH"},
        {{"road", "--until", "start"}, "road needs --out DIR"},
        {{"fly"}, "unknown argument 'fly'"},
    };
    for (const Case& c : cases) {
        const HostRun run = RunHost(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << c.reason;
        EXPECT_TRUE(run.errors.contains(QLatin1String(c.reason))) << run.errors.toStdString();
    }
    EXPECT_FALSE(QFile::exists(out.path() + "/road.json"));
}

TEST(QorhostRoadTest, WithoutADisplayTheStartStageFailsWithTheReason)
{
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    environment.remove("QT_QPA_PLATFORM");
    const HostRun run = RunHost({"road", "--out", out.path()}, environment);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.errors.contains("stage 'start' failed: no X display"))
        << run.errors.toStdString();
}

TEST(QorhostRoadTest, HelpListsTheStages)
{
    const HostRun run = RunHost({"--help"});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.output.contains("road --out DIR [--until STAGE] [--size WxH]"));
    EXPECT_TRUE(run.output.contains(QRegularExpression("\\n  start +start-up")));
}

} // namespace
