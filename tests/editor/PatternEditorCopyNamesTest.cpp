// Names of copies: the trailing number of a name is raised past every number that a name of
// the same stem uses, over the names of the garment's patterns, inner shapes and the extra
// names a caller passes; and the unique renaming of elements that follows the same rule.
#include "TeeGarment.h"

#include "avatar/Avatar.h"
#include "material/PrintTexture.h"
#include "scene/Transformer3D.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace Tessaline;

namespace {

class CopyNamesTest : public EditorTestFixtures::TeeEditorFixture {
  protected:
    // Gives the tee's patterns and inner shapes the names, in order; the rest get names no
    // case shares a stem with.
    void NameGarment(const std::vector<QString>& names)
    {
        std::vector<Element*> elements = {&tee->front, &tee->back, tee->pocket, tee->label,
                                          tee->yoke};
        for (std::size_t i = 0; i < elements.size(); ++i)
            elements[i]->SetName(i < names.size()
                                     ? names[i]
                                     : QStringLiteral("Unrelated.") + QString::number(i) + ".");
    }
};

TEST(CopyNameParts, StemEndsWhereTheTrailingDigitsBegin)
{
    const struct {
        const char* name;
        int stemLength;
    } cases[] = {{"Pattern_12", 8}, {"Sleeve", 6}, {"2024", 0}, {"", 0}, {"A1b2", 3}};
    for (const auto& c : cases)
        EXPECT_EQ(PatternEditor::GetSeparatorBetweenCharAndNum(QString::fromUtf8(c.name)),
                  c.stemLength)
            << c.name;
    // Digits of other scripts are not number characters.
    EXPECT_EQ(PatternEditor::GetSeparatorBetweenCharAndNum(QString::fromUtf8("Yoke\u0663")), 5);
}

TEST(CopyNameParts, NumbersOfMatchingStemsAreCollected)
{
    const std::vector<QString> names = {"Front",    "Front_3", "Front7",           "Front_",
                                        "Fronts_9", "Back_2",  "Front_99999999999"};
    std::set<int> numbers;
    PatternEditor::GetNumberPartFromMatchingName(QStringLiteral("Front"), names, numbers);
    // "Front" and "Front_" add 0, and so does a number too large for an int.
    EXPECT_EQ(numbers, (std::set<int>{0, 3, 7}));
    numbers.clear();
    PatternEditor::GetNumberPartFromMatchingName(QStringLiteral("Front_"), names, numbers);
    EXPECT_EQ(numbers, (std::set<int>{0, 3, 7}));
}

TEST_F(CopyNamesTest, CopiesAreNumberedPastTheNamesTaken)
{
    const struct {
        const char* name;
        std::vector<QString> taken;
        const char* expected;
    } cases[] = {
        {"Front", {"Back"}, "Front"},
        {"Front", {"Front"}, "Front_1"},
        {"Front", {"Front", "Front_1"}, "Front_2"},
        {"Front_1", {"Front", "Front_1"}, "Front_2"},
        {"Front_", {"Front_"}, "Front_1"},
        {"Sleeve3", {"Sleeve3"}, "Sleeve4"},
        {"Sleeve3", {"Sleeve3", "Sleeve4"}, "Sleeve5"},
        {"Part_07", {"Part_07"}, "Part_8"},
        {"Part_07", {"Part_7", "Part_8"}, "Part_9"},
        {"Front", {"Front", "Front_2"}, "Front_1"},
        {"Pocket12", {"Front"}, "Pocket12"},
        {"2024", {"2024"}, "2025"},
        {"Top2147483647", {"Top2147483647"}, "Top2147483648"},
    };
    for (const auto& c : cases) {
        NameGarment(c.taken);
        EXPECT_EQ(editor->GetCopiedPatternName(QString::fromUtf8(c.name), QStringList()),
                  QString::fromUtf8(c.expected))
            << c.name;
    }
}

TEST_F(CopyNamesTest, ExtraNamesAndGraphicsCountAsTaken)
{
    NameGarment({"Front"});
    // Without the names already given two copies in a row get the same name.
    EXPECT_EQ(editor->GetCopiedPatternName("Front", {}), "Front_1");
    EXPECT_EQ(editor->GetCopiedPatternName("Front", {}), "Front_1");
    EXPECT_EQ(editor->GetCopiedPatternName("Front", {"Front_1"}), "Front_2");
    EXPECT_EQ(editor->GetCopiedPatternName("Pocket", {"Pocket"}), "Pocket_1");

    PrintTexture logo;
    logo.SetName(QStringLiteral("Logo"));
    tee->front.AddChild(&logo);
    EXPECT_EQ(editor->GetCopiedPatternName("Logo", {}), "Logo_1");
    tee->front.DetachChild(&logo);
}

TEST_F(CopyNamesTest, NamesOfTheAvatarsElementsCountAsTaken)
{
    NameGarment({});
    Transformer3D holder;
    Transformer3D arm;
    arm.SetName(QStringLiteral("Arm"));
    holder.AddChild(&arm);
    Avatar* avatar = library->GetAvatar();
    ASSERT_NE(avatar, nullptr);
    avatar->SetRoot(&holder);
    EXPECT_EQ(editor->GetCopiedPatternName("Arm", {}), "Arm_1");
    avatar->SetRoot(nullptr);
    EXPECT_EQ(editor->GetCopiedPatternName("Arm", {}), "Arm");
    holder.DetachAllChildren();
}

TEST_F(CopyNamesTest, UniqueRenamingGivesTheNextFreeName)
{
    NameGarment({"Front", "Back", "Back_1"});
    tee->front.SetUniqueNameByProperty(QStringLiteral("Back"));
    EXPECT_EQ(tee->front.GetName(), QStringLiteral("Back_2"));
    // The current name asked again: nothing changes.
    tee->front.SetUniqueNameByProperty(QStringLiteral("Back_2"));
    EXPECT_EQ(tee->front.GetName(), QStringLiteral("Back_2"));
    // A name nobody uses is taken as it is.
    tee->label->SetUniqueNameByProperty(QStringLiteral("Label"));
    EXPECT_EQ(tee->label->GetName(), QStringLiteral("Label"));
}

} // namespace
