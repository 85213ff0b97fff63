#include "registry/Library.h"

#include "core/gl/Text.h"
#include "gui/MainFrameBase.h"

#include <gtest/gtest.h>

using Tessaline::Library;

struct FontHookCountingMainFrame : Tessaline::MainFrameBase {
    void UpdateGLTextFontSize() override { ++calls; }
    int calls = 0;
};

struct LibraryOpenGLRelatedTest : ::testing::Test {
    void TearDown() override { Library::DestroyInstance(); }

    static std::vector<unsigned int> RegisteredSizes()
    {
        std::vector<unsigned int> sizes;
        for (int i = 0; i < Tessaline::TS_GOTHIC_TEXT_TYPE_COUNT; ++i) {
            sizes.push_back(Tessaline::GetGothicText(static_cast<Tessaline::TSGothicTextType>(i))
                                ->GetRegisterFontSize());
        }
        sizes.push_back(Tessaline::TS_Gothic10Text_OutlineFont.GetRegisterFontSize());
        return sizes;
    }
};

TEST_F(LibraryOpenGLRelatedTest, LabelSizesFollowTheDisplayScale)
{
    struct Case {
        double scale;
        std::vector<unsigned int> sizes; // ten bitmap labels, then the outline label
    };
    const Case cases[] = {
        {1.0, {10, 12, 15, 20, 30, 10, 12, 15, 20, 30, 10}},
        {0.5, {10, 12, 15, 20, 30, 10, 12, 15, 20, 30, 10}},
        {1.5, {16, 19, 24, 32, 48, 16, 19, 24, 32, 48, 16}},
        {2.0, {16, 19, 24, 32, 48, 16, 19, 24, 32, 48, 16}},
    };
    Library* library = Library::GetInstance();
    EXPECT_EQ(library->GetRetinaScale(), 1.0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        library->SetRetinaScale(c.scale);
        library->CreateOpenGLRelated();
        EXPECT_EQ(RegisteredSizes(), c.sizes);
        for (int i = 0; i < Tessaline::TS_GOTHIC_TEXT_TYPE_COUNT; ++i)
            EXPECT_TRUE(
                Tessaline::GetGothicText(static_cast<Tessaline::TSGothicTextType>(i))->IsCreated());
        EXPECT_TRUE(Tessaline::TS_Gothic10Text_OutlineFont.IsCreated());
    }
}

TEST_F(LibraryOpenGLRelatedTest, MainFrameIsToldOnlyWhenSet)
{
    Library* library = Library::GetInstance();
    library->CreateOpenGLRelated(); // no main frame: nothing to call
    FontHookCountingMainFrame mainFrame;
    library->SetMainFrameBase(&mainFrame);
    library->CreateOpenGLRelated();
    EXPECT_EQ(mainFrame.calls, 1);
    library->SetMainFrameBase(nullptr);
}
