#include "UndoTestSupport.h"

#include "annotation/SketchEditor.h"
#include "scene/UnReFunction.h"
#include "scene/UnReFunctionAvatar.h"
#include "scene/UnReFunctionCloth.h"
#include "scene/UnReMultipleOperations.h"

#include <gtest/gtest.h>

#include <QtGui/QPixmap>
#include <QtWidgets/QAction>

#include <cstdio>
#include <memory>
#include <string>
#include <typeinfo>

using Tessaline::Editor2D;
using Tessaline::UnReFunction;
using Tessaline::UnReFunctionAvatar;
using Tessaline::UnReFunctionCloth;

struct UnReFunctionTest : UndoTest::UndoFixture {
    static QIcon SolidIcon()
    {
        QPixmap pixmap(4, 4);
        pixmap.fill(Qt::red);
        return QIcon(pixmap);
    }

    // A tool action that GetToolAction finds: the one of the current 3D mode while the
    // 3D window has the focus.
    void UseToolAction(QAction& tool)
    {
        UseMainFrame();
        mainFrame.focus3D = true;
        library->SetToolAction3D(library->GetMainMode3D(), &tool);
    }
};

TEST_F(UnReFunctionTest, RecordedMenuActionNamesOnlyTheFirstCommand)
{
    QAction menu(SolidIcon(), QStringLiteral("&Flip Pattern..."));
    library->SetRecentAction(&menu);

    const UnReFunction first(nullptr, Tessaline::UNRE_TYPE_PLAIN, QStringLiteral("Given"));
    EXPECT_EQ(first.m_Name, menu.iconText());
    EXPECT_EQ(first.m_Name, QStringLiteral("Flip Pattern"));
    EXPECT_EQ(first.m_pAction, &menu);
    EXPECT_FALSE(first.m_Icon.isNull());
    EXPECT_EQ(library->GetRecentAction(), nullptr);

    const UnReFunction second(nullptr, Tessaline::UNRE_TYPE_PLAIN, QStringLiteral("Given"));
    EXPECT_EQ(second.m_Name, QStringLiteral("Given"));
    EXPECT_EQ(second.m_pAction, nullptr);
}

TEST_F(UnReFunctionTest, RecordedActionWithoutIconBorrowsTheToolIconOnlyInSimulationMode)
{
    QAction tool(SolidIcon(), QStringLiteral("Tool"));
    UseToolAction(tool);
    QAction menu(QStringLiteral("Menu"));
    for (const int playMode : {1, 0}) {
        library->SetPlayMode(playMode);
        library->SetRecentAction(&menu);
        const UnReFunction command(nullptr, Tessaline::UNRE_TYPE_PLAIN, QString());
        EXPECT_EQ(command.m_Name, QStringLiteral("Menu"));
        EXPECT_EQ(command.m_pAction, &menu);
        EXPECT_EQ(command.m_Icon.isNull(), playMode != 1) << "play mode " << playMode;
    }
}

TEST_F(UnReFunctionTest, PlacementAndUVEditorModesNameEveryCommandEdit)
{
    QAction tool(SolidIcon(), QStringLiteral("Tool"));
    UseToolAction(tool);
    for (const int playMode : {3, 8}) {
        library->SetPlayMode(playMode);
        const UnReFunctionCloth command(nullptr, QStringLiteral("Move"));
        EXPECT_EQ(command.m_Name, QStringLiteral("Edit"));
        EXPECT_EQ(command.m_pAction, nullptr);
        EXPECT_TRUE(command.m_Icon.isNull());
        EXPECT_EQ(command.m_PlayMode, playMode);
    }
}

TEST_F(UnReFunctionTest, ToolActionGivesTheIconAndNamesCommandsWithoutAName)
{
    QAction tool(SolidIcon(), QStringLiteral("Segment Sewing"));
    UseToolAction(tool);

    const UnReFunction unnamed(nullptr, Tessaline::UNRE_TYPE_PLAIN, QString());
    EXPECT_EQ(unnamed.m_Name, QStringLiteral("Segment Sewing"));
    EXPECT_EQ(unnamed.m_pAction, &tool);
    EXPECT_FALSE(unnamed.m_Icon.isNull());

    const UnReFunction named(nullptr, Tessaline::UNRE_TYPE_PLAIN, QStringLiteral("Sew"));
    EXPECT_EQ(named.m_Name, QStringLiteral("Sew"));
    EXPECT_FALSE(named.m_Icon.isNull());

    mainFrame.focus3D = false;
    const UnReFunction toolless(nullptr, Tessaline::UNRE_TYPE_PLAIN, QString());
    EXPECT_TRUE(toolless.m_Name.isEmpty());
    EXPECT_EQ(toolless.m_pAction, nullptr);
    EXPECT_TRUE(toolless.m_Icon.isNull());
}

TEST_F(UnReFunctionTest, KindsFlagsAndBaseDefaults)
{
    library->SetPlayMode(4);
    UnReFunction plain(nullptr, Tessaline::UNRE_TYPE_PLAIN, QStringLiteral("Plain"));
    const UnReFunctionCloth cloth(nullptr);
    const UnReFunctionAvatar avatar(nullptr);
    const Tessaline::UnReMultipleOperations group(nullptr, QStringLiteral("Group"));

    EXPECT_EQ(plain.m_UnReType, Tessaline::UNRE_TYPE_PLAIN);
    EXPECT_EQ(cloth.m_UnReType, Tessaline::UNRE_TYPE_CLOTH);
    EXPECT_EQ(avatar.m_UnReType, Tessaline::UNRE_TYPE_AVATAR);
    EXPECT_EQ(group.m_UnReType, Tessaline::UNRE_TYPE_MULTIPLE);
    EXPECT_FALSE(plain.m_bUpdateProperty);
    EXPECT_FALSE(plain.m_bSynchronized);
    EXPECT_EQ(plain.m_PlayMode, 4);
    EXPECT_EQ(plain.GetModifMode(), 0);
    EXPECT_EQ(plain.UpdateModifMode(), 0);
    EXPECT_EQ(cloth.m_Pivot, vec2(0.0f, 0.0f));
}

namespace {

std::string LogOf(UnReFunction& command)
{
    std::FILE* const file = std::tmpfile();
    if (!file)
        return "<no file>";
    command.SaveLogFile(file);
    std::rewind(file);
    std::string text;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file))
        text.push_back(static_cast<char>(c));
    std::fclose(file);
    return text;
}

std::string BaseLine(const UnReFunction& command)
{
    return std::string("O ") + typeid(command).name() + "\n";
}

} // namespace

TEST_F(UnReFunctionTest, UndoLogNamesTheMostDerivedClassAndTheKind)
{
    UnReFunction plain(nullptr, Tessaline::UNRE_TYPE_PLAIN, QString());
    UnReFunctionCloth cloth(nullptr);
    UnReFunctionAvatar avatar(nullptr);
    Tessaline::UnReMultipleOperations group(nullptr, QString());
    group.PushUndoFunction(new UnReFunctionCloth(nullptr));

    EXPECT_EQ(LogOf(plain), BaseLine(plain));
    EXPECT_EQ(LogOf(cloth), BaseLine(cloth) + "- Cloth\n");
    EXPECT_EQ(LogOf(avatar), BaseLine(avatar) + "- Avatar\n");
    // A group writes its own line only, never its members'.
    EXPECT_EQ(LogOf(group), BaseLine(group));
    EXPECT_NE(BaseLine(cloth), BaseLine(avatar));
    cloth.SaveLogFile(nullptr);
}

TEST_F(UnReFunctionTest, ClothCommandSwapsThePivotWithThePatternEditor)
{
    UndoTest::PatternEditorStandIn editor;
    editor.SetBRRenderingPivotPoint(vec2(1.0f, 2.0f));
    UnReFunctionCloth command(&editor);
    EXPECT_EQ(command.m_Pivot, vec2(1.0f, 2.0f));

    editor.SetBRRenderingPivotPoint(vec2(5.0f, 6.0f));
    editor.SetBREffectivePivotPoint(vec2(7.0f, 8.0f));
    command.Undo(&editor);
    EXPECT_EQ(editor.GetBRRenderingPivotPoint(), vec2(1.0f, 2.0f));
    EXPECT_EQ(editor.GetBREffectivePivotPoint(), vec2(1.0f, 2.0f));
    EXPECT_EQ(command.m_Pivot, vec2(5.0f, 6.0f));

    command.Redo(&editor);
    EXPECT_EQ(editor.GetBRRenderingPivotPoint(), vec2(5.0f, 6.0f));
    EXPECT_EQ(editor.GetBREffectivePivotPoint(), vec2(5.0f, 6.0f));

    // Two undos in a row: the pivot of construction, then back again.
    command.Undo(&editor);
    EXPECT_EQ(editor.GetBRRenderingPivotPoint(), vec2(1.0f, 2.0f));
    command.Undo(&editor);
    EXPECT_EQ(editor.GetBRRenderingPivotPoint(), vec2(5.0f, 6.0f));
}

TEST_F(UnReFunctionTest, PivotStaysWithEditorsThatAreNotThePatternEditor)
{
    Tessaline::SketchEditor sketch;
    Editor2D plainEditor;
    for (Editor2D* editor : {static_cast<Editor2D*>(&sketch), &plainEditor}) {
        editor->SetBRRenderingPivotPoint(vec2(3.0f, 4.0f));
        UnReFunctionCloth command(editor, QStringLiteral("Move"));
        EXPECT_EQ(command.m_Pivot, vec2(3.0f, 4.0f));
        editor->SetBRRenderingPivotPoint(vec2(9.0f, 9.0f));
        command.Undo(editor);
        command.Redo(editor);
        EXPECT_EQ(editor->GetBRRenderingPivotPoint(), vec2(9.0f, 9.0f));
        EXPECT_EQ(command.m_Pivot, vec2(3.0f, 4.0f));
    }
    UnReFunctionCloth withoutEditor(nullptr);
    withoutEditor.Undo(nullptr);
    withoutEditor.Redo(nullptr);
    EXPECT_EQ(withoutEditor.m_Pivot, vec2(0.0f, 0.0f));
}
