#include "scenegraph/Camera.h"

#include "support/RegistryFixture.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>

using Tessaline::Camera;

namespace {

QByteArray ReadWhole(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteWhole(const QString& path, const QByteArray& contents)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(contents), contents.size());
}

void ExpectSameViewMatrix(const Camera& camera, const mat4& view, float tolerance)
{
    for (int i = 0; i < 16; ++i)
        EXPECT_NEAR(camera.GetMatrix()[i], view[i], tolerance) << "element " << i;
}

} // namespace

class CameraFilesTest : public QorTestSupport::RegistryFixture {};

TEST_F(CameraFilesTest, TransformationFileHoldsThePoseRowByRow)
{
    Camera camera;
    camera.SetPosition(vec3(12.5f, -300, 4000));
    const QString path = WorkFolder() + QStringLiteral("camera.trans");
    camera.SaveTransformation(path);
    // An unturned pose: each row ends with its translation component.
    EXPECT_EQ(ReadWhole(path), QByteArray("Version: 1|^^|Type: 0|^^|"
                                          "1.000000 0.000000 0.000000 12.500000 "
                                          "0.000000 1.000000 0.000000 -300.000000 "
                                          "0.000000 0.000000 1.000000 4000.000000 "
                                          "0.000000 0.000000 0.000000 1.000000|^^|"));
}

TEST_F(CameraFilesTest, TransformationFileRoundTripsTheView)
{
    Camera camera;
    camera.SetTransform(vec3(-1500, 1800, 3000), vec3(0, 1200, 0), vec3(0, 1, 0));
    const QString path = WorkFolder() + QStringLiteral("camera.trans");
    camera.SaveTransformation(path);
    Camera restored;
    restored.LoadTransformation(path);
    // Six decimals of the pose: the view's translation carries the rounding of the turn.
    ExpectSameViewMatrix(restored, camera.GetMatrix(), 5e-3f);
}

TEST_F(CameraFilesTest, TypeOneHoldsTheViewMatrixItself)
{
    const QString path = WorkFolder() + QStringLiteral("view.trans");
    WriteWhole(path, "Version: 1|^^|Type: 1|^^|"
                     "1 0 0 -5 0 1 0 -6 0 0 1 -7 0 0 0 1|^^|");
    Camera camera;
    camera.LoadTransformation(path);
    vec3 position;
    camera.GetPosition(position);
    EXPECT_NEAR(position.x, 5.0f, 1e-6f);
    EXPECT_NEAR(position.y, 6.0f, 1e-6f);
    EXPECT_NEAR(position.z, 7.0f, 1e-6f);
}

TEST_F(CameraFilesTest, AFileThatHoldsNoPoseLeavesTheCameraWhereItIs)
{
    struct Case {
        const char* name;
        QByteArray contents;
    };
    const Case cases[] = {
        {"unknown type", "Version: 1|^^|Type: 2|^^|1 0 0 9 0 1 0 9 0 0 1 9 0 0 0 1|^^|"},
        {"missing numbers", "Version: 1|^^|Type: 0|^^|1 0 0 9 0 1 0 9|^^|"},
        {"malformed number", "Version: 1|^^|Type: 0|^^|1 0 0 9 0 1 0 x 0 0 1 9 0 0 0 1|^^|"},
        {"no type", "Version: 1|^^|1 0 0 9 0 1 0 9 0 0 1 9 0 0 0 1|^^|"},
        {"empty", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = WorkFolder() + QStringLiteral("bad.trans");
        WriteWhole(path, c.contents);
        Camera camera;
        camera.SetTransform(vec3(100, 200, 300), vec3(0, 0, 0), vec3(0, 1, 0));
        const mat4 view = camera.GetMatrix();
        camera.LoadTransformation(path);
        ExpectSameViewMatrix(camera, view, 0.0f);
    }
    Camera camera;
    const mat4 view = camera.GetMatrix();
    camera.LoadTransformation(WorkFolder() + QStringLiteral("missing.trans"));
    ExpectSameViewMatrix(camera, view, 0.0f);
}
