#include "registry/Library.h"
#include "scene/ElementLibraryFunction.h"
#include "sewingstyle/PuckeringProperty.h"
#include "sewingstyle/TopStitchStyleProperty.h"

#include <gtest/gtest.h>

using Tessaline::ElementLibraryFunction;
using Tessaline::ElementPointerLibrary;
using Tessaline::Library;
using Tessaline::TopStitchStyleProperty;

// The registry's style libraries; the styles added here belong to the full library.
struct ElementLibraryFunctionTest : ::testing::Test {
    void SetUp() override
    {
        Library::DestroyInstance();
        library = Library::GetInstance();
        library->Create();
        for (const char* name : {"Single", "Double", "Triple"}) {
            auto* const style = new TopStitchStyleProperty(QString::fromLatin1(name));
            library->GetCurrentTopStitchStyleList().InsertElement(style);
            style->MinusRefer();
            styles.push_back(style);
        }
    }
    void TearDown() override { Library::DestroyInstance(); }

    Library* library = nullptr;
    std::vector<TopStitchStyleProperty*> styles;
};

TEST_F(ElementLibraryFunctionTest, ReadsAndReplacesTheCurrentListOfItsKind)
{
    ElementLibraryFunction<TopStitchStyleProperty> function;
    ElementPointerLibrary<TopStitchStyleProperty> read(false);
    function.GetCurrentElementList(read);
    EXPECT_EQ(std::vector<TopStitchStyleProperty*>(read.begin(), read.end()), styles);

    ElementPointerLibrary<TopStitchStyleProperty> chosen(false);
    chosen.push_back(styles[2]);
    chosen.push_back(styles[0]);
    function.SetCurrentElementList(chosen);
    const auto& current = library->GetCurrentTopStitchStyleList();
    EXPECT_EQ(std::vector<TopStitchStyleProperty*>(current.begin(), current.end()),
              (std::vector<TopStitchStyleProperty*>{styles[2], styles[0]}));

    // The puckering list is another kind: it holds none of these.
    ElementLibraryFunction<Tessaline::PuckeringProperty> puckering;
    ElementPointerLibrary<Tessaline::PuckeringProperty> none(false);
    puckering.GetCurrentElementList(none);
    EXPECT_TRUE(none.empty());
}
