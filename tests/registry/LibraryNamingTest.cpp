#include "editor/PatternEditor.h"
#include "registry/Library.h"
#include "scene/UnReFunction.h"
#include "registry/UniqueName.h"

#include <gtest/gtest.h>

using Tessaline::ElementType;
using Tessaline::Library;
using Tessaline::UniqueName;

namespace {

std::vector<UniqueName::Entry> Shown(std::initializer_list<const char*> names)
{
    std::vector<UniqueName::Entry> entries;
    for (const char* name : names)
        entries.push_back({QString::fromUtf8(name), true});
    return entries;
}

} // namespace

TEST(UniqueNameTest, BaseNameOfACopy)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Shirt", "Shirt Copy"},
        {"Shirt Copy 3", "Shirt Copy"},
        {"Shirt copy 3", "Shirt copy"},
        {"Shirt 3", "Shirt 3 Copy"},
        {"Shirt Copy", "Shirt Copy Copy"},
        {"Copy 2", "Copy"},
        {"7", "7 Copy"},
        {"", ""},
        {"   ", "   "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UniqueName::ComputeBaseName(QString::fromUtf8(c.first)),
                  QString::fromUtf8(c.second))
            << '"' << c.first << '"';
}

TEST(UniqueNameTest, CopyTakesTheNumberAfterTheHighestShownCopy)
{
    const QString base = QStringLiteral("Shirt Copy");
    EXPECT_EQ(UniqueName::MakeCopyName(base, Shown({"Shirt Copy 1", "Shirt Copy 4", "Shirt"})),
              QStringLiteral("Shirt Copy 5"));
    EXPECT_EQ(UniqueName::MakeCopyName(base, {}), QStringLiteral("Shirt Copy 1"));
    // The search for the base is case-sensitive, and hidden entries do not count.
    std::vector<UniqueName::Entry> entries = Shown({"SHIRT COPY 2", "Shirt Copy 9"});
    entries[1].present = false;
    EXPECT_EQ(UniqueName::MakeCopyName(base, entries), QStringLiteral("Shirt Copy 1"));
    // A number too large for 32 bits is not a number.
    EXPECT_EQ(UniqueName::MakeCopyName(base, Shown({"Shirt Copy 99999999999"})),
              QStringLiteral("Shirt Copy 1"));
}

TEST(UniqueNameTest, DefaultNameCountsShownEntriesOfThePrefix)
{
    std::vector<UniqueName::Entry> fabrics =
        Shown({"FABRIC 1", "FABRIC 7", "FABRIC 9", "fabric 12"});
    fabrics[2].present = false;
    EXPECT_EQ(UniqueName::MakeDefaultName(QStringLiteral("FABRIC"), QString(), fabrics),
              QStringLiteral("FABRIC 8"));
    EXPECT_EQ(UniqueName::MakeDefaultName(QStringLiteral("FABRIC"), QString(), {}),
              QStringLiteral("FABRIC 1"));

    const QString empty = QStringLiteral("Default Buttonhole");
    EXPECT_EQ(UniqueName::MakeDefaultName(QStringLiteral("Buttonhole"), empty, {}), empty);
    EXPECT_EQ(UniqueName::MakeDefaultName(QStringLiteral("Buttonhole"), empty,
                                          Shown({"Buttonhole 2", "Default Buttonhole"})),
              QStringLiteral("Buttonhole 3"));
    // Only hidden entries: the list is not empty, but nothing is counted.
    std::vector<UniqueName::Entry> hidden = Shown({"Button 4"});
    hidden[0].present = false;
    EXPECT_EQ(UniqueName::MakeDefaultName(QStringLiteral("Button"),
                                          QStringLiteral("Default Button"), hidden),
              QStringLiteral("Button 1"));
}

struct LibraryNamingTest : ::testing::Test {
    void SetUp() override
    {
        Library::DestroyInstance();
        library = Library::GetInstance();
    }
    void TearDown() override { Library::DestroyInstance(); }

    Library* library = nullptr;
};

TEST_F(LibraryNamingTest, NamesOverEmptyListsAndOtherTypes)
{
    EXPECT_EQ(library->MakeName(ElementType::ButtonHoleStyle),
              QStringLiteral("Default Buttonhole"));
    EXPECT_EQ(library->MakeName(ElementType::ButtonHeadStyle), QStringLiteral("Default Button"));
    EXPECT_EQ(library->MakeName(ElementType::Fabric), QStringLiteral("FABRIC 1"));
    EXPECT_TRUE(library->MakeName(ElementType::Pattern).isNull());
    EXPECT_EQ(library->MakeName(ElementType::ButtonHeadStyle, QString()), QStringLiteral(" 1"));
    EXPECT_EQ(library->MakeName(ElementType::Fabric, QStringLiteral("Denim Copy 2")),
              QStringLiteral("Denim Copy 1"));
    EXPECT_EQ(library->MakeName(ElementType::Pattern, QStringLiteral("Shirt")),
              QStringLiteral("Shirt Copy 1"));
    EXPECT_EQ(Library::ComputeBaseName(QStringLiteral("Shirt Copy 3")),
              QStringLiteral("Shirt Copy"));
}

TEST_F(LibraryNamingTest, AssigningAStyleRecordsOneNamedGroupForStitchStylesOnly)
{
    Tessaline::PatternEditor editor;
    library->GetRoot().AddChild(&editor);
    const std::pair<ElementType, const char*> cases[] = {
        {ElementType::PuckeringProperty, "Assign Puckering"},
        {ElementType::TopStitchStyleProperty, "Assign Topstitch"},
        {ElementType::Fabric, nullptr},
    };
    for (const auto& c : cases) {
        const int before = editor.GetUnReStackSize();
        library->AssignItemToObject(c.first, nullptr);
        if (!c.second) {
            EXPECT_EQ(editor.GetUnReStackSize(), before);
            continue;
        }
        ASSERT_EQ(editor.GetUnReStackSize(), before + 1);
        EXPECT_EQ(editor.GetUnReFunction(before)->m_Name, QString::fromLatin1(c.second));
        EXPECT_EQ(editor.GetUnReFunction(before)->m_UnReType, Tessaline::UNRE_TYPE_MULTIPLE);
    }
    // Without a selected binding nothing is recorded.
    library->AssignItemToBindingObject(ElementType::TopStitchStyleProperty, nullptr, true);
    EXPECT_EQ(editor.GetUnReStackSize(), 2);
    editor.Detach();
}
