#include "UndoTestSupport.h"

#include "annotation/Comment.h"
#include "annotation/SketchEditor.h"
#include "scene/UnReAddCommentList.h"
#include "scene/UnReChangePositionComment.h"
#include "scene/UnReChangeSizeComment.h"
#include "scene/UnReChangeTextComment.h"
#include "scene/UnReDeleteCommentList.h"

#include <gtest/gtest.h>

#include <QtCore/QPointer>
#include <QtWidgets/QTextEdit>

#include <vector>

using Tessaline::Comment;
using Tessaline::CommentList;
using Tessaline::SketchEditor;

struct UnReCommentTest : UndoTest::UndoFixture {
    void SetUp() override
    {
        UndoTest::UndoFixture::SetUp();
        library->GetSketchEditorList().push_back(&sketch);
    }
    // The registry's list owns its editors; this one is the fixture's.
    void TearDown() override
    {
        library->GetSketchEditorList().clear();
        UndoTest::UndoFixture::TearDown();
    }

    // A bubble of the sketch; the caller owns it.
    Comment* NewComment(const QString& html)
    {
        return new Comment(&sketch, html, vec2(0.0f, 0.0f), 200.0f, 100.0f, 1.0f);
    }
    static CommentList ListOf(std::initializer_list<Comment*> comments)
    {
        CommentList list;
        list.insert(list.end(), comments.begin(), comments.end());
        return list;
    }

    SketchEditor sketch;
};

TEST_F(UnReCommentTest, MoveIsUndoneByTheOffsetEachTime)
{
    Comment comment(&sketch, QStringLiteral("note"), vec2(0.0f, 0.0f), 200.0f, 100.0f, 1.0f);
    comment.setPos(30.0, 40.0);
    Tessaline::UnReChangePositionComment command(&sketch, &comment, QPointF(10.0, 5.0));
    comment.setPos(40.0, 45.0);

    command.Undo(&sketch);
    EXPECT_EQ(comment.pos(), QPointF(30.0, 40.0));
    command.Undo(&sketch);
    EXPECT_EQ(comment.pos(), QPointF(20.0, 35.0)) << "(-20, -10) from the moved place";
    command.Redo(&sketch);
    command.Redo(&sketch);
    EXPECT_EQ(comment.pos(), QPointF(40.0, 45.0));
    EXPECT_TRUE(comment.GetBoundary().empty());
}

TEST_F(UnReCommentTest, ResizeIsUndoneByTheDifference)
{
    Comment comment(&sketch, QStringLiteral("note"), vec2(0.0f, 0.0f), 200.0f, 100.0f, 1.0f);
    ASSERT_EQ(comment.size(), QSizeF(200.0, 100.0));
    Tessaline::UnReChangeSizeComment command(&sketch, &comment, QSizeF(60.0, 20.0));
    comment.resize(260.0, 120.0);

    command.Undo(&sketch);
    EXPECT_EQ(comment.size(), QSizeF(200.0, 100.0));
    command.Redo(&sketch);
    EXPECT_EQ(comment.size(), QSizeF(260.0, 120.0));
}

TEST_F(UnReCommentTest, TextChangeSwapsSoATwiceUndoneChangeIsBack)
{
    Comment comment(&sketch, QStringLiteral("<b>old</b>"), vec2(0.0f, 0.0f), 200.0f, 100.0f, 1.0f);
    const QString oldHtml = comment.GetString();
    comment.GetTextEdit()->setHtml(QStringLiteral("<i>new</i>"));
    const QString newHtml = comment.GetString();
    Tessaline::UnReChangeTextComment command(&sketch, &comment, oldHtml);

    command.Undo(&sketch);
    EXPECT_EQ(comment.GetTextEdit()->toPlainText(), QStringLiteral("old"));
    command.Undo(&sketch);
    EXPECT_EQ(comment.GetString(), newHtml);
    command.Redo(&sketch);
    EXPECT_EQ(comment.GetString(), oldHtml);
}

TEST_F(UnReCommentTest, CommandsOfADeletedCommentTouchNoOtherComment)
{
    auto* const comment = NewComment(QStringLiteral("gone"));
    Tessaline::UnReChangePositionComment move(&sketch, comment, QPointF(1.0, 1.0));
    Tessaline::UnReChangeSizeComment resize(&sketch, comment, QSizeF(1.0, 1.0));
    Tessaline::UnReChangeTextComment text(&sketch, comment, QStringLiteral("x"));
    delete comment;
    // Likely built in the memory the deleted bubble left.
    Comment* const successor = NewComment(QStringLiteral("successor"));
    const QString html = successor->GetString();
    for (Tessaline::UnReFunction* command :
         std::vector<Tessaline::UnReFunction*>{&move, &resize, &text})
        command->Undo(&sketch);
    EXPECT_EQ(successor->pos(), QPointF(0.0, 0.0));
    EXPECT_EQ(successor->size(), QSizeF(200.0, 100.0));
    EXPECT_EQ(successor->GetString(), html);
    delete successor;
}

TEST_F(UnReCommentTest, AddedCommentsLeaveAndReturnWithEveryCommentHidden)
{
    Comment* const kept = NewComment(QStringLiteral("kept"));
    Comment* const added = NewComment(QStringLiteral("added"));
    sketch.GetCommentList() = ListOf({kept, added});
    sketch.ShowComments();
    Tessaline::UnReAddCommentList command(&sketch, ListOf({kept}), ListOf({added}));
    EXPECT_TRUE(command.m_Name.isEmpty());

    command.Undo(&sketch);
    EXPECT_EQ(sketch.GetCommentList(), ListOf({kept}));
    EXPECT_FALSE(kept->isVisible());
    EXPECT_FALSE(added->isVisible());
    command.Redo(&sketch);
    EXPECT_EQ(sketch.GetCommentList(), ListOf({kept, added}));
    delete kept;
    delete added;
}

TEST_F(UnReCommentTest, AddCommandOwnsTheAddedCommentsOnlyWhileTheyAreUndone)
{
    QPointer<Comment> kept = NewComment(QStringLiteral("kept"));
    QPointer<Comment> added = NewComment(QStringLiteral("added"));
    sketch.GetCommentList() = ListOf({kept, added});
    {
        Tessaline::UnReAddCommentList command(&sketch, ListOf({kept}), ListOf({added}));
        command.Undo(&sketch);
        command.Undo(&sketch);
    }
    ASSERT_FALSE(added.isNull()) << "deleted while the sketch still lists it";
    {
        Tessaline::UnReAddCommentList command(&sketch, ListOf({kept}), ListOf({added}));
        command.Undo(&sketch);
    }
    EXPECT_TRUE(added.isNull());
    EXPECT_FALSE(kept.isNull());
    delete kept;
}

TEST_F(UnReCommentTest, DeleteCommandSwapsTheListAndOwnsNothing)
{
    QPointer<Comment> removed = NewComment(QStringLiteral("removed"));
    {
        Tessaline::UnReDeleteCommentList command(&sketch, ListOf({removed}));
        command.Undo(&sketch);
        EXPECT_EQ(sketch.GetCommentList(), ListOf({removed}));
        command.Redo(&sketch);
        EXPECT_TRUE(sketch.GetCommentList().empty());
    }
    EXPECT_FALSE(removed.isNull());
    delete removed;
}

TEST_F(UnReCommentTest, CommentListsOfOtherEditorsAreLeftAlone)
{
    UndoTest::CountingEditor patternWindow;
    Comment* const comment = NewComment(QStringLiteral("c"));
    comment->Show();
    Tessaline::UnReDeleteCommentList command(&patternWindow, ListOf({comment}));
    command.Undo(&patternWindow);
    command.Undo(nullptr);
    EXPECT_TRUE(sketch.GetCommentList().empty());
    EXPECT_EQ(command.GetStoredList(), ListOf({comment}));
    EXPECT_TRUE(comment->isVisible());
    delete comment;
}
