// The pattern editor's background pictures with a readable picture, on a real context.
#include "support/EditorTestFrame.h"

#include "editor/PatternEditor.h"
#include "material/Background2D.h"
#include "mathsim/TSVariantMap.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QImage>

using namespace Tessaline;

namespace {

class PatternEditorBackgroundGLTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        if (!environment.frame.view2D.CreateGLContext())
            GTEST_SKIP() << "no OpenGL context";
        QImage picture(60, 30, QImage::Format_RGB32);
        picture.fill(qRgb(90, 60, 30));
        path = folder.filePath(QStringLiteral("sketch.png"));
        ASSERT_TRUE(picture.save(path));
    }

    QorTestSupport::EditorTestEnvironment environment;
    QTemporaryDir folder;
    QString path;
};

TEST_F(PatternEditorBackgroundGLTest, AReadablePictureBecomesTheGhostAndLoadsFromTheRecord)
{
    PatternEditor editor(&environment.frame.view2D);
    ASSERT_TRUE(editor.CreateGhostBackground2D(path));
    Background2D* ghost = editor.GetGhostBackGround2D();
    ASSERT_NE(ghost, nullptr);
    EXPECT_TRUE(ghost->IsValidImage());
    EXPECT_FLOAT_EQ(ghost->GetWidth(), 60.f);

    ghost->SetCenter(vec2(100.f, 50.f));
    ghost->SetScale(2.f);
    TSVariantMap map;
    ghost->Save(map);
    EXPECT_TRUE(editor.LoadBackground2D(map));
    Background2D* loaded = editor.GetBackGround2D();
    ASSERT_NE(loaded, nullptr);
    EXPECT_TRUE(loaded->IsValidImage());
    EXPECT_FLOAT_EQ(loaded->GetRightTopPosition().x, 160.f);
    EXPECT_FLOAT_EQ(loaded->GetRightTopPosition().y, 80.f);

    Background2D* copy = nullptr;
    editor.CopyBackground2D(copy, loaded);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsValidImage());
    EXPECT_FLOAT_EQ(copy->GetLeftBottomPosition().x, 40.f);
    EXPECT_FLOAT_EQ(copy->GetLeftBottomPosition().y, 20.f);
    delete copy;
}

} // namespace
