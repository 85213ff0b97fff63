#include "registry/Library.h"

#include "core/gl/Text.h"
#include "support/GLFramebufferFixture.h"

#include "mathsim/vec2.h"

#include <QtCore/QFileInfo>

using Tessaline::Library;
using Tessaline::TSGothicTextType;

struct LibraryGothicTextGLTest : QorTestSupport::GLFramebufferTest {
    void SetUp() override
    {
        if (!QFileInfo::exists(QString::fromUtf8(Tessaline::Text::kFallbackFontFile)))
            GTEST_SKIP() << "no packaged font";
        GLFramebufferTest::SetUp();
        Library::GetInstance()->CreateOpenGLRelated();
    }
    void TearDown() override
    {
        GLFramebufferTest::TearDown();
        Library::DestroyInstance();
    }

    static std::vector<QorTestSupport::Rgba8> DrawGothic(int type)
    {
        Clear();
        Library::GetInstance()->RenderGothicText(static_cast<TSGothicTextType>(type), vec2(10, 20),
                                                 "H");
        return ReadPixels();
    }
};

// Positions 0 to 4 are the 2D labels from size 10 to 30, 5 to 9 the 3D labels in the same
// order; other positions draw nothing.
TEST_F(LibraryGothicTextGLTest, RenderGothicTextDrawsWithTheLabelOfThePosition)
{
    int previousHeight = 0;
    for (int type = 0; type < 5; ++type) {
        SCOPED_TRACE(type);
        const auto pixels2D = DrawGothic(type);
        const auto pixels3D = DrawGothic(type + 5);
        const int height = CoveredBox(pixels2D).Height();
        EXPECT_GT(height, previousHeight);
        EXPECT_TRUE(pixels2D == pixels3D) << "the 3D label of the same size";
        previousHeight = height;
    }
    for (const int type : {-1, 10, 11})
        EXPECT_EQ(CountCovered(DrawGothic(type)), 0) << type;
}
