// The undo records of 2D moves, rotations and scalings: what Undo and Redo put back, in
// which order the records are restored, which pivot travels with them and which level
// they report.
#include "scene/Scene3DTestSupport.h"
#include "scene/UndoTestSupport.h"

#include "editor/Editor2D.h"
#include "editor/PatternEditor.h"
#include "pattern/Pattern.h"
#include "shape/Shape2D.h"
#include "pattern/PatternList.h"
#include "undo/UnReChangeClothShape.h"
#include "undo/UnReChangeMeshData.h"
#include "undo/UnReRotateShape2D.h"
#include "undo/UnReRotation.h"
#include "undo/UnReScaling.h"
#include "undo/UnReTranslateShape2D.h"
#include "undo/UnReTranslation.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using Tessaline::Pattern;
using Tessaline::Shape2D;
using Tessaline::ShapePointLine;
using Tessaline::TRANSFORM_MOVE;
using Tessaline::TRANSFORM_ROTATE;
using Tessaline::TRANSFORM_SCALE;

namespace {

std::vector<vec2> Square(float size, const vec2& at)
{
    return {at, at + vec2(size, 0), at + vec2(size, size), at + vec2(0, size)};
}

bool SameMatrix(const mat3& a, const mat3& b)
{
    return std::equal(&a[0], &a[0] + 9, &b[0]);
}

struct UnReTransform2DTest : UndoTest::UndoFixture {
    Tessaline::PatternEditor editor;
    Pattern front{Square(10, vec2(0, 0))};
    Pattern back{Square(10, vec2(30, 0))};

    // The record of the whole shape, taken as it is now.
    static ShapePointLine WholeRecord(Shape2D& shape, Tessaline::TransformType type)
    {
        shape.Select();
        return ShapePointLine(&shape, type);
    }
    // The record of moving one point of the shape.
    static ShapePointLine PointRecord(Shape2D& shape, unsigned index)
    {
        Tessaline::PointList moving(false);
        moving.push_back(shape.GetPointList()[index]);
        return ShapePointLine(&shape, moving, moving, TRANSFORM_MOVE);
    }
    static vec2 PointAt(const Shape2D& shape, unsigned index)
    {
        return shape.GetPointList()[index]->GetPosition();
    }
};

TEST_F(UnReTransform2DTest, TranslationLevelTellsWholePatternMovesFromPointMoves)
{
    std::vector<ShapePointLine> whole{WholeRecord(front, TRANSFORM_MOVE),
                                      WholeRecord(back, TRANSFORM_MOVE)};
    EXPECT_EQ(Tessaline::UnReTranslation(&editor, whole).GetModifMode(), 1);

    front.Unselect();
    std::vector<ShapePointLine> partial{PointRecord(front, 2), whole[1]};
    Tessaline::UnReTranslation points(&editor, partial);
    EXPECT_EQ(points.GetModifMode(), 6);
    front.ResetModifMode();
    back.ResetModifMode();
    EXPECT_EQ(points.UpdateModifMode(), 6);
    EXPECT_EQ(front.GetModifMode(), 6);
    EXPECT_EQ(back.GetModifMode(), 1);

    // Without records: level 0, and undo restores nothing.
    Tessaline::UnReTranslation empty(&editor, {});
    EXPECT_EQ(empty.GetModifMode(), 0);
    const vec2 corner = PointAt(front, 2);
    empty.Undo(&editor);
    EXPECT_EQ(PointAt(front, 2), corner);
}

TEST_F(UnReTransform2DTest, RecordsAreRestoredLastToFirstOnUndoAndFirstToLastOnRedo)
{
    // Two records of the same point, taken before each of two moves.
    const vec2 start = PointAt(front, 2);
    ShapePointLine first = PointRecord(front, 2);
    front.GetPointList()[2]->SetPosition(start + vec2(5, 0), true);
    ShapePointLine second = PointRecord(front, 2);
    front.GetPointList()[2]->SetPosition(start + vec2(5, 7), true);

    Tessaline::UnReTranslation record(&editor, {first, second});
    record.Undo(&editor);
    EXPECT_EQ(PointAt(front, 2), start);
    record.Redo(&editor);
    EXPECT_EQ(PointAt(front, 2), start + vec2(5, 7));
}

TEST_F(UnReTransform2DTest, TranslationCarriesThePivotAndRotationLeavesIt)
{
    const vec2 pivotAtMove(4, 4);
    editor.SetBRRenderingPivotPoint(pivotAtMove);
    std::vector<ShapePointLine> records{WholeRecord(front, TRANSFORM_MOVE)};
    Tessaline::UnReTranslation move(&editor, records);
    Tessaline::UnReRotation turn(&editor, records);
    const vec2 pivotAfter(40, 9);
    editor.SetBRRenderingPivotPoint(pivotAfter);

    turn.Undo(&editor);
    EXPECT_EQ(editor.GetBRRenderingPivotPoint(), pivotAfter);
    turn.Redo(&editor);
    move.Undo(&editor);
    EXPECT_EQ(editor.GetBRRenderingPivotPoint(), pivotAtMove);
    EXPECT_EQ(editor.GetBREffectivePivotPoint(), pivotAtMove);
    move.Redo(&editor);
    EXPECT_EQ(editor.GetBRRenderingPivotPoint(), pivotAfter);
}

TEST_F(UnReTransform2DTest, RotationExchangesMatricesAndReportsPatternsApart)
{
    const mat3 before = front.GetMatrix();
    std::vector<ShapePointLine> records{WholeRecord(front, TRANSFORM_ROTATE),
                                        WholeRecord(back, TRANSFORM_ROTATE)};
    front.Rotate(90.0f, vec2(5, 5));
    const mat3 after = front.GetMatrix();
    Tessaline::UnReRotation turn(&editor, records);
    EXPECT_EQ(turn.GetModifMode(), 2);

    turn.Undo(&editor);
    EXPECT_TRUE(SameMatrix(front.GetMatrix(), before));
    turn.Redo(&editor);
    EXPECT_TRUE(SameMatrix(front.GetMatrix(), after));

    // An inner shape among the records asks for a rebuild.
    Shape2D inner(Square(2, vec2(3, 3)), nullptr, true, false, false);
    records.push_back(WholeRecord(inner, TRANSFORM_ROTATE));
    EXPECT_EQ(Tessaline::UnReRotation(&editor, records).GetModifMode(), 6);
}

TEST_F(UnReTransform2DTest, ScalingPutsMatrixAndMeshesOfEitherSideBack)
{
    Scene3DTest::MakeSquareMesh(front, vec2(0, 0), mat4());
    const mat3 before = front.GetMatrix();
    const std::vector<vec2> meshBefore(front.GetPosition2DArray(),
                                       front.GetPosition2DArray() + front.GetVertexCount2D());
    std::vector<ShapePointLine> records{WholeRecord(front, TRANSFORM_SCALE)};
    front.Scale(vec2(2, 2), vec2(0, 0));
    // The record is made after the scaling and before the pattern is meshed again, so the
    // meshes it stores are those of before.
    auto scaling =
        std::make_unique<Tessaline::UnReScaling>(&editor, records, Tessaline::MaterialFaceType(0));
    Scene3DTest::MakeSquareMesh(front, vec2(0, 0), Scene3DTest::Translation(0, 0, 9));
    auto* positions = front.GetPosition2DArray();
    positions[2] = vec2(20, 20);
    const mat3 after = front.GetMatrix();
    const std::vector<vec2> meshAfter(positions, positions + front.GetVertexCount2D());
    ASSERT_NE(meshAfter, meshBefore);
    EXPECT_EQ(scaling->GetModifMode(), 6);
    ASSERT_EQ(scaling->GetRelatedPatternList().size(), 1u);

    for (int round = 0; round < 2; ++round) {
        scaling->Undo(&editor);
        EXPECT_TRUE(SameMatrix(front.GetMatrix(), before)) << round;
        EXPECT_EQ(std::vector<vec2>(front.GetPosition2DArray(), front.GetPosition2DArray() + 4),
                  meshBefore)
            << round;
        EXPECT_EQ(front.GetPosition3DArray()[0].z, 0.0f) << round;
        scaling->Redo(&editor);
        EXPECT_TRUE(SameMatrix(front.GetMatrix(), after)) << round;
        EXPECT_EQ(std::vector<vec2>(front.GetPosition2DArray(), front.GetPosition2DArray() + 4),
                  meshAfter)
            << round;
        EXPECT_EQ(front.GetPosition3DArray()[0].z, 9.0f) << round;
    }
}

TEST_F(UnReTransform2DTest, FactoryMakesTheRecordOfTheTransformType)
{
    std::vector<ShapePointLine> records{WholeRecord(front, TRANSFORM_MOVE)};
    const Tessaline::MaterialFaceType face = Tessaline::MaterialFaceType(0);
    std::unique_ptr<Tessaline::UnReFunction> move(
        editor.CreateUnReTransform2DObject(records, TRANSFORM_MOVE, "ignored", face));
    std::unique_ptr<Tessaline::UnReFunction> turn(
        editor.CreateUnReTransform2DObject(records, TRANSFORM_ROTATE, "ignored", face));
    std::unique_ptr<Tessaline::UnReFunction> scale(
        editor.CreateUnReTransform2DObject(records, TRANSFORM_SCALE, "ignored", face));
    EXPECT_NE(dynamic_cast<Tessaline::UnReTranslation*>(move.get()), nullptr);
    EXPECT_NE(dynamic_cast<Tessaline::UnReRotation*>(turn.get()), nullptr);
    EXPECT_NE(dynamic_cast<Tessaline::UnReScaling*>(scale.get()), nullptr);
    EXPECT_NE(move->m_Name, QStringLiteral("ignored"));
}

TEST_F(UnReTransform2DTest, ReplayRecordsMoveAndTurnTheShapeBackAndAgain)
{
    const vec2 corner = PointAt(front, 2);
    const mat3 start = front.GetMatrix();
    front.TranslateShape(vec2(3, 4), true);
    const mat3 moved = front.GetMatrix();
    Tessaline::UnReTranslateShape2D move(&editor, &front, vec2(3, 4), true);
    move.Undo(&editor);
    EXPECT_NEAR(front.GetMatrix()[6], start[6], 1e-5f);
    EXPECT_NEAR(front.GetMatrix()[7], start[7], 1e-5f);
    move.Redo(&editor);
    EXPECT_NEAR(front.GetMatrix()[6], moved[6], 1e-5f);
    EXPECT_EQ(move.GetModifMode(), 0);

    Tessaline::UnReRotateShape2D turn(&editor, &front, vec2(0, 0), 30.0f, false);
    EXPECT_EQ(turn.m_Name, QStringLiteral("Rotate"));
    front.RotateShape(30.0f, vec2(0, 0), false);
    turn.Undo(&editor);
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(front.GetMatrix()[i], moved[i], 1e-4f) << i;
    EXPECT_EQ(PointAt(front, 2), corner);
}

// The undo log lines a record writes after its "O <class>" line.
std::string LogTail(Tessaline::UnReFunction& record)
{
    std::FILE* file = std::tmpfile();
    record.SaveLogFile(file);
    std::rewind(file);
    std::string text;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file))
        text += char(c);
    std::fclose(file);
    const std::size_t end = text.find('\n');
    return text.compare(0, 2, "O ") == 0 && end != std::string::npos ? text.substr(end + 1)
                                                                     : "no O line: " + text;
}

TEST_F(UnReTransform2DTest, EachRecordWritesItsOwnLogLines)
{
    std::vector<ShapePointLine> records{WholeRecord(front, TRANSFORM_MOVE),
                                        WholeRecord(back, TRANSFORM_MOVE)};
    Tessaline::PatternList patterns(false);
    patterns.push_back(&front);
    Tessaline::UnReTranslation move(&editor, records);
    Tessaline::UnReRotation turn(&editor, records);
    Tessaline::UnReScaling scale(&editor, records, Tessaline::MaterialFaceType(0));
    Tessaline::UnReChangeMeshData meshes(&editor, QString(), patterns, true);
    Tessaline::UnReChangeClothShape simulation(&editor, patterns,
                                               Tessaline::SeamLinePairGroupList(false),
                                               Tessaline::MeshSaveFlagForUndo());
    const struct {
        Tessaline::UnReFunction* record;
        std::string tail;
    } cases[] = {
        {&move, ""},
        {&turn, "- shapePointLineListSize: 2\n"},
        {&scale, "- shapePointLineListSize: 2\n"},
        {&meshes, "- Cloth\n"},
        {&simulation, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LogTail(*c.record), c.tail) << typeid(*c.record).name();
}

} // namespace
