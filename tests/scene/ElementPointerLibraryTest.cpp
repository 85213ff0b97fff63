#include "scene/ElementPointerLibrary.h"

#include "ElementContainerTestSupport.h"
#include "core/system/CommonUtility.h"
#include "sewingstyle/TopStitchStylePropertyLibrary.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <stdexcept>
#include <vector>

using ElementContainerTestSupport::TestStyle;
using Tessaline::ElementPointerLibrary;

using TestLibrary = ElementPointerLibrary<TestStyle>;

// A full library that owns the styles and a current list whose container it is, as the
// registry keeps them.
struct ElementPointerLibraryTest : ::testing::Test {
    TestLibrary full{true};
    TestLibrary current{false, &full};

    TestStyle* Add(const QString& name, int value = 0)
    {
        auto* const style = new TestStyle(name);
        style->value = value;
        full.push_back(style);
        current.push_back(style);
        return style;
    }
    static std::vector<QString> Names(const TestLibrary& library)
    {
        std::vector<QString> names;
        for (TestStyle* style : library)
            names.push_back(style->GetName());
        return names;
    }
    static int CountFixed(const TestLibrary& library)
    {
        return static_cast<int>(std::count_if(library.begin(), library.end(),
                                              [](TestStyle* style) { return style->IsFixed(); }));
    }
    static int CountSelected(const TestLibrary& library)
    {
        return static_cast<int>(std::count_if(
            library.begin(), library.end(), [](TestStyle* style) { return style->IsSelected(); }));
    }
};

TEST_F(ElementPointerLibraryTest, SearchByPointerByValueAndByPosition)
{
    TestStyle* const a = Add("a", 1);
    TestStyle* const b = Add("b", 2);
    TestStyle* const c = Add("c", 2);
    TestStyle outside("b");
    outside.value = 2;
    TestStyle other("x");
    other.value = 3;

    EXPECT_EQ(current.GetIndex(c), 2u);
    EXPECT_EQ(current.GetIndex(&outside), TestLibrary::kNotFound);
    EXPECT_EQ(current.GetIndex(nullptr), TestLibrary::kNotFound);
    // The first entry of equal value, not the pointer itself.
    EXPECT_EQ(current.GetSameValueElement(c), 1u);
    EXPECT_EQ(current.GetSameValueElement(&outside), 1u);
    EXPECT_EQ(current.GetSameValueElement(&other), TestLibrary::kNotFound);
    EXPECT_EQ(current.GetSameValueElement(nullptr), TestLibrary::kNotFound);

    EXPECT_EQ(current.GetIndexElement(0), a);
    EXPECT_EQ(current.GetIndexElement(1), b);
    EXPECT_EQ(current.GetIndexElement(-1), nullptr);
    EXPECT_EQ(current.GetIndexElement(3), nullptr);
}

TEST_F(ElementPointerLibraryTest, SelectedListsSkipHiddenEntries)
{
    TestStyle* const a = Add("a");
    TestStyle* const b = Add("b");
    TestStyle* const c = Add("c");
    a->Select();
    b->Select();
    c->Select();
    b->SetShowStatusOnListWidget(false);

    std::vector<TestStyle*> selected;
    current.GetSelectedList(selected);
    EXPECT_EQ(selected, (std::vector<TestStyle*>{a, c}));

    std::vector<Tessaline::Element*> fromContainer;
    current.GetSelectedElementListToUpdateProperty(fromContainer);
    EXPECT_EQ(fromContainer, (std::vector<Tessaline::Element*>{a, c}));
    std::vector<Tessaline::Element*> withoutContainer;
    full.GetSelectedElementListToUpdateProperty(withoutContainer);
    EXPECT_TRUE(withoutContainer.empty());
}

struct NamingCase {
    const char* title;
    std::vector<std::pair<QString, bool>> entries; // name, listed in the list widget
    QString base;
    QString expected;
};

TEST(ElementPointerLibraryNaming, NewNamesAreNumberedAboveTheListedOnes)
{
    const NamingCase cases[] = {
        {"empty library gives the default name", {}, "", "Default Topstitch"},
        {"numbered after the largest listed number",
         {{"Topstitch 1", true}, {"Topstitch 4", true}},
         "",
         "Topstitch 5"},
        {"hidden entries do not count",
         {{"Topstitch 1", true}, {"Topstitch 4", false}},
         "",
         "Topstitch 2"},
        {"the default name carries no number", {{"Default Topstitch", true}}, "", "Topstitch 1"},
        {"only hidden entries", {{"Topstitch 3", false}}, "", "Topstitch 1"},
        {"other names do not count", {{"Topstitch", true}, {"Stitch 7", true}}, "", "Topstitch 1"},
        {"first copy of a name", {{"Red", true}}, "Red", "Red Copy 1"},
        {"copy of a copy", {{"Red Copy 3", true}}, "Red Copy 3", "Red Copy 4"},
        {"copies with gaps",
         {{"Red Copy 1", true}, {"Red Copy 5", true}, {"Red Copy 2", true}},
         "Red",
         "Red Copy 6"},
        {"hidden copies do not count",
         {{"Red Copy 1", true}, {"Red Copy 5", false}},
         "Red Copy 1",
         "Red Copy 2"},
        {"a number that does not follow Copy", {{"Red 3", true}}, "Red 3", "Red 3 Copy 1"},
        {"Copy in any letter case", {}, "red COPY 2", "red COPY 1"},
        {"a lone number", {}, "7", "7 Copy 1"},
    };
    for (const NamingCase& test : cases) {
        SCOPED_TRACE(test.title);
        Tessaline::TopStitchStylePropertyLibrary library(false);
        std::vector<std::unique_ptr<Tessaline::TopStitchStyleProperty>> styles;
        for (const auto& [name, listed] : test.entries) {
            styles.push_back(std::make_unique<Tessaline::TopStitchStyleProperty>(name));
            styles.back()->SetShowStatusOnListWidget(listed);
            library.push_back(styles.back().get());
        }
        EXPECT_EQ(library.MakeNewElementName(test.base), test.expected);
    }
}

TEST_F(ElementPointerLibraryTest, NewElementsAreNamedByTheLibrary)
{
    std::unique_ptr<TestStyle> first(current.MakeNewElement());
    EXPECT_EQ(first->GetName(), "Default Test");
    Add("Test 2");
    std::unique_ptr<TestStyle> next(current.MakeNewElement());
    EXPECT_EQ(next->GetName(), "Test 3");
    std::unique_ptr<TestStyle> copy(current.MakeNewElement(QString("Blue")));
    EXPECT_EQ(copy->GetName(), "Blue Copy 1");

    TestStyle source("Source");
    source.value = 9;
    std::unique_ptr<TestStyle> assigned(current.MakeNewElement(&source));
    EXPECT_EQ(assigned->GetName(), "Source");
    EXPECT_EQ(assigned->value, 9);
    std::unique_ptr<TestStyle> plain(current.MakeNewElement(static_cast<TestStyle*>(nullptr)));
    EXPECT_EQ(plain->value, 0);
}

TEST_F(ElementPointerLibraryTest, AddElementMakesTheOnlySelectedAndFixedEntry)
{
    TestStyle* const old = Add("Test 1");
    old->Select();
    old->fix();
    std::vector<TestStyle*> added;
    current.AddElement(added);

    ASSERT_EQ(added.size(), 1u);
    TestStyle* const style = added[0];
    EXPECT_EQ(style->GetName(), "Test 2");
    EXPECT_EQ(current.back(), style);
    EXPECT_EQ(full.back(), style);
    EXPECT_EQ(style->GetReferCount(), 0u);
    EXPECT_TRUE(style->IsSelected());
    EXPECT_EQ(CountSelected(current), 1);
    EXPECT_EQ(current.GetFixedElement(), style);
    EXPECT_EQ(CountFixed(current), 1);
}

TEST_F(ElementPointerLibraryTest, InsertElementTakesAReferenceInTheContainer)
{
    auto* const style = new TestStyle("Inserted");
    current.InsertElement(style);
    current.InsertElement(nullptr);
    EXPECT_EQ(Names(full), (std::vector<QString>{"Inserted"}));
    EXPECT_EQ(Names(current), (std::vector<QString>{"Inserted"}));
    EXPECT_EQ(style->GetReferCount(), 1u);
    style->MinusRefer();

    // Without a container the element is only appended.
    TestLibrary alone(false);
    alone.InsertElement(style);
    EXPECT_EQ(alone.size(), 1u);
    EXPECT_EQ(style->GetReferCount(), 0u);
}

TEST_F(ElementPointerLibraryTest, CopiesFollowTheOrderOfTheIndicesAndTheLastIsFixed)
{
    Add("Red", 1);
    TestStyle* const second = Add("Green", 2);
    Add("Blue", 3);
    second->Select();
    second->fix();

    std::vector<TestStyle*> added;
    current.CopyElementList({2, 0, 7, -1}, added);

    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(Names(current),
              (std::vector<QString>{"Red", "Green", "Blue", "Blue Copy 1", "Red Copy 1"}));
    EXPECT_EQ(Names(full), Names(current));
    EXPECT_EQ(added[0]->value, 3);
    EXPECT_EQ(added[1]->value, 1);
    EXPECT_TRUE(added[0]->IsSelected());
    EXPECT_TRUE(added[1]->IsSelected());
    EXPECT_FALSE(second->IsSelected());
    // The last listed position was out of range: no copy is fixed.
    EXPECT_EQ(current.GetFixedElement(), nullptr);

    added.clear();
    current.CopyElementList({0, 0}, added);
    ASSERT_EQ(added.size(), 2u);
    EXPECT_EQ(added[0]->GetName(), "Red Copy 2");
    EXPECT_EQ(added[1]->GetName(), "Red Copy 3");
    EXPECT_FALSE(added[0]->IsFixed());
    EXPECT_EQ(current.GetFixedElement(), added[1]);
    EXPECT_EQ(CountSelected(current), 2);
}

TEST_F(ElementPointerLibraryTest, CopyingANullEntryIsAnInternalError)
{
    Add("Red");
    current.push_back(nullptr);
    Tessaline::CommonUtility::EnableThrowWhenAssert(true);
    std::vector<TestStyle*> added;
    EXPECT_THROW(current.CopyElementList({1}, added), std::exception);
    Tessaline::CommonUtility::EnableThrowWhenAssert(false);
    EXPECT_TRUE(added.empty());
    current.pop_back();
}

TEST_F(ElementPointerLibraryTest, ResetKeepsCopiesOfTheValuesBefore)
{
    TestStyle* const a = Add("a", 1);
    TestStyle* const b = Add("b", 2);
    TestStyle* const c = Add("c", 3);

    std::vector<TestStyle*> copies;
    std::vector<TestStyle*> elements;
    current.ResetElement(1, copies, elements);
    EXPECT_EQ(elements, (std::vector<TestStyle*>{a, b, c}));
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(copies[1]->GetName(), "b");
    EXPECT_EQ(copies[1]->value, 2);
    EXPECT_EQ(copies[2]->value, 3);
    EXPECT_EQ(a->value, 1);
    EXPECT_EQ(b->value, 0);
    EXPECT_EQ(c->value, 3);
    for (TestStyle* copy : copies)
        delete copy;

    copies.clear();
    elements.clear();
    current.ResetElementList({0, 2}, copies, elements);
    EXPECT_EQ(elements.size(), 3u);
    ASSERT_EQ(copies.size(), 3u);
    EXPECT_EQ(copies[0]->value, 1);
    EXPECT_EQ(copies[2]->value, 3);
    EXPECT_EQ(a->value, 0);
    EXPECT_EQ(c->value, 0);
    for (TestStyle* copy : copies)
        delete copy;
}

TEST_F(ElementPointerLibraryTest, LoadingFromFilesKeepsOnlyTheLoadedElements)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const auto write = [&folder](const QString& name, const QByteArray& content) {
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    };
    const QString good = write("good.txt", "style Loaded 5");
    const QString bad = write("bad.txt", "not a style");
    const QString missing = folder.filePath("missing.txt");

    TestStyle* const old = Add("Old");
    old->fix();
    TestStyle* const placeholder = Add("Placeholder");
    const int liveBefore = TestStyle::s_liveCount;

    std::vector<TestStyle*> added{placeholder};
    current.AddElementListFromFile({bad, good, missing}, added);
    ASSERT_EQ(added.size(), 1u);
    TestStyle* const loaded = added[0];
    EXPECT_EQ(loaded->GetName(), "Loaded");
    EXPECT_EQ(loaded->value, 5);
    EXPECT_TRUE(loaded->IsSelected());
    EXPECT_EQ(current.GetFixedElement(), loaded);
    EXPECT_EQ(CountFixed(current), 1);
    EXPECT_EQ(current.back(), loaded);
    EXPECT_EQ(full.back(), loaded);
    // The elements made for the files that failed are gone.
    EXPECT_EQ(TestStyle::s_liveCount, liveBefore + 1);

    current.AddElementListFromFile({bad, missing}, added);
    EXPECT_EQ(added, (std::vector<TestStyle*>{loaded}));
    EXPECT_EQ(current.size(), 3u);
    EXPECT_EQ(current.GetFixedElement(), nullptr);
    EXPECT_EQ(TestStyle::s_liveCount, liveBefore + 1);
}

TEST_F(ElementPointerLibraryTest, OnlyTheOwningLibraryDeletesItsStyles)
{
    const int liveBefore = TestStyle::s_liveCount;
    {
        TestLibrary owner(true);
        {
            TestLibrary list(false, &owner);
            std::vector<TestStyle*> added;
            list.AddElement(added);
            list.AddElement(added);
            // Assignment takes the entries, the ownership flag and the container.
            TestLibrary copy(true);
            copy = list;
            EXPECT_EQ(copy.GetContainerLibrary(), &owner);
            EXPECT_EQ(copy.size(), 2u);
            EXPECT_FALSE(copy.OwnsElements());
        }
        EXPECT_EQ(TestStyle::s_liveCount, liveBefore + 2);
        // Deleting one entry of the owner deletes its style.
        owner.Delete(0ul);
        EXPECT_EQ(TestStyle::s_liveCount, liveBefore + 1);
    }
    EXPECT_EQ(TestStyle::s_liveCount, liveBefore);
}
