// The background pictures the pattern editor owns: the background and the ghost shown while
// a picture is placed. Pictures here cannot be read, so no drawing context is needed.
#include "TeeGarment.h"

#include "core/text/StringIO.h"
#include "material/Background2D.h"
#include "mathsim/TSVariantMap.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

using namespace Tessaline;

namespace {

using PatternEditorBackgroundTest = EditorTestFixtures::TeeEditorFixture;

// A background of an unreadable picture placed away from the defaults.
Background2D* MakePlacedBackground(const QString& path)
{
    auto* background = new Background2D(path);
    background->SetCenter(vec2(12.f, -8.f));
    background->SetAngle(15.f);
    background->SetAlpha(0.3f);
    background->SetScale(1.5f);
    return background;
}

TEST_F(PatternEditorBackgroundTest, AGhostOfAPathThatIsNotAPictureIsNotKept)
{
    QTemporaryDir folder;
    const QString text = folder.filePath(QStringLiteral("readme.jpg"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("plain text");
    file.close();

    editor->SetBackground2D(new Background2D(), true);
    ASSERT_NE(editor->GetGhostBackGround2D(), nullptr);
    for (const QString& path : {text, folder.filePath(QStringLiteral("missing.png")), QString()}) {
        EXPECT_FALSE(editor->CreateGhostBackground2D(path)) << path.toStdString();
        EXPECT_EQ(editor->GetGhostBackGround2D(), nullptr);
    }
    EXPECT_EQ(editor->GetBackGround2D(), nullptr);
}

TEST_F(PatternEditorBackgroundTest, SetTakesTheBackgroundOverAsGhostOrAsBackground)
{
    editor->SetBackground2D(nullptr, true);
    editor->SetBackground2D(nullptr, false);
    EXPECT_EQ(editor->GetGhostBackGround2D(), nullptr);
    EXPECT_EQ(editor->GetBackGround2D(), nullptr);

    auto* ghost = new Background2D();
    editor->SetBackground2D(ghost, true);
    EXPECT_EQ(editor->GetGhostBackGround2D(), ghost);
    EXPECT_TRUE(ghost->IsEnabledEdit());
    EXPECT_EQ(editor->GetBackGround2D(), nullptr);

    auto* first = new Background2D();
    auto* second = new Background2D();
    editor->SetBackground2D(first, false);
    editor->SetBackground2D(second, false); // the first is deleted
    EXPECT_EQ(editor->GetBackGround2D(), second);
    EXPECT_FALSE(second->IsEnabledEdit());
    EXPECT_EQ(editor->GetGhostBackGround2D(), ghost);
}

TEST_F(PatternEditorBackgroundTest, CopyMakesANewBackgroundOfTheSourceAndANullSourceLeavesTheTarget)
{
    std::unique_ptr<Background2D> source(MakePlacedBackground(QStringLiteral("/nowhere/a.png")));
    Background2D* target = new Background2D();
    target->SetAlpha(0.9f);
    Background2D* const before = target;
    editor->CopyBackground2D(target, nullptr);
    EXPECT_EQ(target, before);
    EXPECT_FLOAT_EQ(target->GetAlpha(), 0.9f);

    Background2D* empty = nullptr;
    for (Background2D** slot : {&target, &empty}) {
        editor->CopyBackground2D(*slot, source.get());
        ASSERT_NE(*slot, nullptr);
        EXPECT_NE(*slot, source.get());
        EXPECT_EQ((*slot)->GetFilePath(), source->GetFilePath());
        EXPECT_FLOAT_EQ((*slot)->GetCenter().x, 12.f);
        EXPECT_FLOAT_EQ((*slot)->GetCenter().y, -8.f);
        EXPECT_FLOAT_EQ((*slot)->GetAngle(), 15.f);
        EXPECT_FLOAT_EQ((*slot)->GetAlpha(), 0.3f);
        EXPECT_FLOAT_EQ((*slot)->GetScale(), 1.5f);
    }

    // A copy onto itself reads the source before the old one goes.
    Background2D* self = MakePlacedBackground(QStringLiteral("/nowhere/b.png"));
    editor->CopyBackground2D(self, self);
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->GetFilePath(), QStringLiteral("/nowhere/b.png"));
    EXPECT_FLOAT_EQ(self->GetScale(), 1.5f);
    delete self;
    delete target;
    delete empty;
}

TEST_F(PatternEditorBackgroundTest, LoadReplacesTheBackgroundFromTheRecord)
{
    std::unique_ptr<Background2D> stored(MakePlacedBackground(QStringLiteral("/nowhere/c.png")));
    TSVariantMap map;
    stored->Save(map);

    auto* old = new Background2D();
    editor->SetBackground2D(old, false);
    // The picture cannot be read: the record is still taken, and the result says so.
    EXPECT_FALSE(editor->LoadBackground2D(map));
    Background2D* loaded = editor->GetBackGround2D();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetFilePath(), QStringLiteral("/nowhere/c.png"));
    EXPECT_FLOAT_EQ(loaded->GetAngle(), 15.f);
    EXPECT_FLOAT_EQ(loaded->GetAlpha(), 0.3f);
    EXPECT_FLOAT_EQ(loaded->GetScale(), 1.5f);
    EXPECT_FLOAT_EQ(loaded->GetCenter().x, 12.f);
    EXPECT_FALSE(loaded->IsValidImage());
    EXPECT_EQ(editor->GetGhostBackGround2D(), nullptr);
}

TEST_F(PatternEditorBackgroundTest, DeleteRemovesOneSlotAndClearRemovesBoth)
{
    editor->SetBackground2D(new Background2D(), true);
    editor->SetBackground2D(new Background2D(), false);
    EXPECT_TRUE(editor->DeleteBackground2D(true));
    EXPECT_EQ(editor->GetGhostBackGround2D(), nullptr);
    EXPECT_NE(editor->GetBackGround2D(), nullptr);
    EXPECT_FALSE(editor->DeleteBackground2D(true));
    EXPECT_TRUE(editor->DeleteBackground2D(false));
    EXPECT_EQ(editor->GetBackGround2D(), nullptr);
    EXPECT_FALSE(editor->DeleteBackground2D(false));

    editor->SetBackground2D(new Background2D(), true);
    editor->SetBackground2D(new Background2D(), false);
    editor->Clear();
    EXPECT_EQ(editor->GetGhostBackGround2D(), nullptr);
    EXPECT_EQ(editor->GetBackGround2D(), nullptr);
}

} // namespace
