#include "scene/CurrentElementList.h"

#include "registry/Library.h"
#include "registry/UIDElement.h"

#include <gtest/gtest.h>

#include <vector>

using Tessaline::Element;
using Tessaline::ElementType;
using Tessaline::Library;
using Tessaline::PuckeringProperty;
using Tessaline::TopStitchStyleProperty;

// A fresh registry with its style libraries; the styles added here live in the full
// libraries, which delete them with the registry.
struct CurrentElementListTest : ::testing::Test {
    Library* library = nullptr;

    void SetUp() override
    {
        Library::DestroyInstance();
        library = Library::GetInstance();
        library->Create();
    }
    void TearDown() override { Library::DestroyInstance(); }

    TopStitchStyleProperty* AddTopStitch(const QString& name)
    {
        auto* const style = new TopStitchStyleProperty(name);
        library->GetCurrentTopStitchStyleList().InsertElement(style);
        style->MinusRefer();
        return style;
    }
    static bool Exists(unsigned int identity)
    {
        return Tessaline::UIDElement::GetInstance()->GetElement(identity) != nullptr;
    }
};

TEST_F(CurrentElementListTest, CreateLinksEachCurrentListToItsFullLibrary)
{
    ASSERT_NE(library->GetTopStitchStyleContainerLibrary(), nullptr);
    ASSERT_NE(library->GetPuckeringStyleContainerLibrary(), nullptr);
    EXPECT_TRUE(library->GetTopStitchStyleContainerLibrary()->OwnsElements());
    EXPECT_FALSE(library->GetCurrentTopStitchStyleList().OwnsElements());
    EXPECT_EQ(library->GetCurrentTopStitchStyleList().GetContainerLibrary(),
              library->GetTopStitchStyleContainerLibrary());
    EXPECT_EQ(library->GetCurrentPuckeringStyleList().GetContainerLibrary(),
              library->GetPuckeringStyleContainerLibrary());

    // Elements added through a current list land in both and are deleted by the full
    // library with the registry.
    std::vector<PuckeringProperty*> added;
    library->GetCurrentPuckeringStyleList().AddElement(added);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(library->GetPuckeringStyleContainerLibrary()->back(), added[0]);
    const unsigned int identity = added[0]->m_ID;
    Library::DestroyInstance();
    EXPECT_FALSE(Exists(identity));
}

TEST_F(CurrentElementListTest, GetReplacesTheOutputForAStyleKindOnly)
{
    TopStitchStyleProperty* const a = AddTopStitch("A");
    TopStitchStyleProperty* const b = AddTopStitch("B");
    TopStitchStyleProperty stray("Stray");

    std::vector<Element*> out{&stray};
    Tessaline::UtilGetCurrentElementList(ElementType::TopStitchStyleProperty, out);
    EXPECT_EQ(out, (std::vector<Element*>{a, b}));

    Tessaline::UtilGetCurrentElementList(ElementType::PuckeringProperty, out);
    EXPECT_TRUE(out.empty());

    out = {&stray};
    Tessaline::UtilGetCurrentElementList(ElementType::Shape2D, out);
    EXPECT_EQ(out, (std::vector<Element*>{&stray}));
}

TEST_F(CurrentElementListTest, SetHidesTheFullLibraryAndShowsTheGivenStylesOfTheKind)
{
    TopStitchStyleProperty* const a = AddTopStitch("A");
    TopStitchStyleProperty* const b = AddTopStitch("B");
    TopStitchStyleProperty* const c = AddTopStitch("C");
    a->Select();
    b->Select();
    PuckeringProperty puckering;
    Element plain;

    std::vector<Element*> list{c, nullptr, &puckering, &plain, a};
    Tessaline::UtilSetCurrentElementList(ElementType::TopStitchStyleProperty, list);

    auto& current = library->GetCurrentTopStitchStyleList();
    EXPECT_EQ(std::vector<TopStitchStyleProperty*>(current.begin(), current.end()),
              (std::vector<TopStitchStyleProperty*>{c, a}));
    EXPECT_TRUE(a->IsShowOnListWidget());
    EXPECT_TRUE(c->IsShowOnListWidget());
    EXPECT_FALSE(b->IsShowOnListWidget());
    EXPECT_FALSE(a->IsSelected());
    EXPECT_FALSE(b->IsSelected());
    EXPECT_EQ(library->GetTopStitchStyleContainerLibrary()->size(), 3u);

    Tessaline::UtilSetCurrentElementList(ElementType::Shape2D, list);
    EXPECT_EQ(current.size(), 2u);
}

TEST_F(CurrentElementListTest, ClearDeletesUnreferencedStylesAndRebuildsTheCurrentList)
{
    TopStitchStyleProperty* const used = AddTopStitch("Used");
    TopStitchStyleProperty* const unused = AddTopStitch("Unused");
    TopStitchStyleProperty* const hidden = AddTopStitch("Hidden");
    used->PlusRefer();
    hidden->PlusRefer();
    hidden->HideOnListWidget();
    const unsigned int unusedIdentity = unused->m_ID;

    Tessaline::UtilElementLibraryClear(ElementType::Shape2D);
    EXPECT_TRUE(Exists(unusedIdentity));

    Tessaline::UtilElementLibraryClear(ElementType::TopStitchStyleProperty);
    EXPECT_FALSE(Exists(unusedIdentity));
    auto* const full = library->GetTopStitchStyleContainerLibrary();
    EXPECT_EQ(std::vector<TopStitchStyleProperty*>(full->begin(), full->end()),
              (std::vector<TopStitchStyleProperty*>{used, hidden}));
    auto& current = library->GetCurrentTopStitchStyleList();
    EXPECT_EQ(std::vector<TopStitchStyleProperty*>(current.begin(), current.end()),
              (std::vector<TopStitchStyleProperty*>{used}));
    used->MinusRefer();
    hidden->MinusRefer();
}

TEST(CurrentElementListWithoutLibraries, NothingHappensBeforeCreate)
{
    Library::DestroyInstance();
    Library* const library = Library::GetInstance();
    TopStitchStyleProperty style("Alone");
    std::vector<Element*> list{&style};
    Tessaline::UtilSetCurrentElementList(ElementType::TopStitchStyleProperty, list);
    Tessaline::UtilElementLibraryClear(ElementType::TopStitchStyleProperty);
    library->RefreshCurrentTopstitchStyleList();
    EXPECT_TRUE(library->GetCurrentTopStitchStyleList().empty());
    Library::DestroyInstance();
}
