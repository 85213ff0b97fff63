#include "pattern/PatternTestSupport.h"

#include "annotation/Annotation2D.h"
#include "fabric/PatternPhysicalProperty.h"
#include "fabric/Pin.h"
#include "pattern/Pattern.h"
#include "pattern/SortedDoubleLinkedList.h"
#include "registry/Library.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

using namespace Tessaline;
using namespace PatternTestSupport;

namespace {

// An inner shape that counts its destructions.
class CountedShape : public Shape2D {
  public:
    explicit CountedShape(int& deletions)
        : Shape2D({{1, 1}, {3, 1}, {3, 3}}, {0, 0, 0}, nullptr, true, true, false),
          m_Deletions(deletions)
    {
    }
    ~CountedShape() override { ++m_Deletions; }

  private:
    int& m_Deletions;
};

// A pin that counts its destructions.
class CountedPin : public Pin {
  public:
    explicit CountedPin(int& deletions) : Pin(vec2(1, 1), 0, 0, 0), m_Deletions(deletions) {}
    ~CountedPin() override { ++m_Deletions; }

  private:
    int& m_Deletions;
};

// The (index, key) pairs of a list from head to tail, checking the back links on the way.
std::vector<std::pair<unsigned, float>> Walk(const SortedDoubleLinkedList& list)
{
    std::vector<std::pair<unsigned, float>> out;
    const SortedDoubleLinkedElement* previous = nullptr;
    for (const SortedDoubleLinkedElement* e = list.GetHead(); e; e = e->next) {
        EXPECT_EQ(e->prev, previous);
        out.emplace_back(e->index, e->key);
        previous = e;
    }
    return out;
}

} // namespace

TEST(PatternModelTest, ParticleDistanceNeverFallsBelowTheMinimum)
{
    struct Case {
        float given;
        float stored;
    };
    const Case cases[] = {
        {0.5f, 0.8f}, {0.8f, 0.8f},   {-3.0f, 0.8f},
        {0.0f, 0.8f}, {12.5f, 12.5f}, {std::numeric_limits<float>::quiet_NaN(), 0.8f},
    };
    Pattern pattern;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        pattern.SetParticleDistance(c.given);
        EXPECT_FLOAT_EQ(pattern.GetParticleDistance(), c.stored);
    }
}

TEST(PatternModelTest, NewPiecesTakeTheDefaultsOfInitialize)
{
    Pattern pattern;
    EXPECT_EQ(pattern.GetElementType(), ElementType::Pattern);
    EXPECT_EQ(pattern.GetName(), QStringLiteral("Pattern2D_") + QString::number(pattern.m_ID));
    EXPECT_FLOAT_EQ(pattern.GetParticleDistance(),
                    Library::GetInstance()->GetDefaultParticleDistance());
    EXPECT_EQ(pattern.GetParentPattern(), &pattern);
    EXPECT_TRUE(pattern.IsFirstMeshing());
    EXPECT_TRUE(pattern.IsVisibility3D());
    EXPECT_TRUE(pattern.IsVisible());
    EXPECT_FALSE(pattern.GetSuperimposed());
    EXPECT_FALSE(pattern.IsSymmetricSewing());
    EXPECT_FALSE(pattern.IsDraped());
    EXPECT_FALSE(pattern.IsRegularMesh());
    EXPECT_FALSE(pattern.IsMeshingFailed());
    EXPECT_FALSE(pattern.IsReinforced());
    EXPECT_EQ(pattern.GetQuantityForDXF(), 1u);
    EXPECT_EQ(pattern.GetDefalutGradingSize(), 0u);
    EXPECT_TRUE(pattern.GetGradeRuleName().isEmpty());
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(pattern.GetOffsetMatrix()[i], mat4()[i]);
    EXPECT_EQ(pattern.GetClothController(), nullptr);
    EXPECT_EQ(pattern.GetLegacySimulationVertexIndex(), nullptr);
    EXPECT_EQ(pattern.GetShapeContextMatching().GetMatchingPattern(), nullptr);
    EXPECT_TRUE(pattern.GetShapeContextMatching().GetMatchingLengthParamList().empty());
    EXPECT_TRUE(pattern.GetUBPList().empty());
    EXPECT_TRUE(pattern.GetInnerShapes().empty());
    // The piece's simulation settings start at their own defaults.
    EXPECT_TRUE(pattern.IsActivated());
    EXPECT_FLOAT_EQ(pattern.GetAdditionalCollisionThickness(), 2.5f);
    EXPECT_FLOAT_EQ(pattern.GetAdditionalRenderingThickness(), 0.0f);
    EXPECT_FLOAT_EQ(pattern.GetLuPercentage(), 100.0f);
    EXPECT_FALSE(pattern.IsPipingPattern() || pattern.IsBindingPattern() ||
                 pattern.IsZipperTeethPattern() || pattern.IsCurvedPattern() ||
                 pattern.IsPatternBlockPattern() || pattern.IsDummyPattern());
    EXPECT_EQ(pattern.GetAttachedPattern(), nullptr);
}

TEST(PatternModelTest, RenderObjectNamesRunOnWhateverTheElementNames)
{
    Pattern first;
    Pattern second;
    second.SetName(QStringLiteral("Front"));
    const QString a = first.GetRenderObjectName();
    const QString b = second.GetRenderObjectName();
    ASSERT_TRUE(a.startsWith(QStringLiteral("Pattern")));
    ASSERT_TRUE(b.startsWith(QStringLiteral("Pattern")));
    bool okA = false;
    bool okB = false;
    const unsigned numberA = a.mid(7).toUInt(&okA);
    const unsigned numberB = b.mid(7).toUInt(&okB);
    ASSERT_TRUE(okA && okB);
    EXPECT_EQ(numberB, numberA + 1);
}

TEST(PatternModelTest, InnerShapeTakenOffTheWorkingListIsDeletedOnceWithThePiece)
{
    int deletions = 0;
    {
        Pattern pattern;
        auto* kept = new CountedShape(deletions);
        auto* removed = new CountedShape(deletions);
        pattern.AddInnerShape(kept);
        pattern.AddInnerShape(removed);
        EXPECT_EQ(kept->GetParentPattern(), &pattern);
        EXPECT_EQ(pattern.GetInnerShapeList().size(), 2u);
        // An undoable deletion takes the shape off the working list and out of the children.
        pattern.GetInnerShapes().EraseChild(removed);
        EXPECT_EQ(pattern.GetInnerShapes().size(), 1u);
        EXPECT_EQ(pattern.GetInnerShapeList().size(), 1u);
        EXPECT_EQ(pattern.GetInnerShapeOwnerList().size(), 2u);
        EXPECT_EQ(deletions, 0);
    }
    EXPECT_EQ(deletions, 2);
}

TEST(PatternModelTest, PinTakenOffTheWorkingListIsDeletedOnceWithThePiece)
{
    int deletions = 0;
    {
        Pattern pattern;
        auto* removed = new CountedPin(deletions);
        pattern.AddPin(new CountedPin(deletions));
        pattern.AddPin(removed);
        pattern.GetPinList().Erase(removed);
        EXPECT_EQ(pattern.GetPinList().size(), 1u);
        EXPECT_EQ(pattern.GetPinOwnerList().size(), 2u);
        EXPECT_EQ(deletions, 0);
    }
    EXPECT_EQ(deletions, 2);
}

TEST(PatternModelTest, MemosAnchorOnTheMeshAndGoWithThePiece)
{
    Pattern pattern;
    MakeSquareMesh(pattern, 10);
    auto* empty = new Annotation2D(&pattern);
    EXPECT_EQ(empty->GetName(), QStringLiteral("Annotation_") + QString::number(empty->m_ID));
    EXPECT_EQ(empty->GetElementType(), ElementType::Annotation2D);
    EXPECT_EQ(empty->GetType(), 1);
    EXPECT_EQ(empty->GetFontSize(), 10u);
    EXPECT_EQ(empty->GetHeight(), 10);
    EXPECT_EQ(empty->GetWidth(), 0);
    // (0, 0) is a corner of both triangles: the first one holds it.
    EXPECT_EQ(empty->GetMeshTriangleIndex(), 0);
    auto* upper = new Annotation2D(&pattern, QStringLiteral("Front"), vec2(2, 7), 1);
    EXPECT_EQ(upper->GetMeshTriangleIndex(), 1);
    EXPECT_GT(upper->GetWidth(), 0);
    auto* outside = new Annotation2D(&pattern, QStringLiteral("x"), vec2(20, 20), 1);
    EXPECT_EQ(outside->GetMeshTriangleIndex(), -1);
    // Setting the text alone does not measure it again.
    const int width = upper->GetWidth();
    upper->SetText(QStringLiteral("Front panel, cut two"));
    EXPECT_EQ(upper->GetWidth(), width);
    upper->SetFontSize(10);
    EXPECT_GT(upper->GetWidth(), width);
    for (Annotation2D* memo : {empty, upper, outside})
        pattern.AddMemo(memo);
    EXPECT_EQ(pattern.GetMemoList().size(), 3u);
    // Memos are children of the piece but no inner shapes.
    EXPECT_TRUE(pattern.GetInnerShapeList().empty());
    EXPECT_EQ(upper->GetParent(), &pattern);
}

TEST(PatternModelTest, RegularMeshLeavesAMeshThatWasQuadAlreadyInQuadMode)
{
    struct Case {
        bool quadBefore;
        bool quadWhenOn;
        bool quadWhenOff;
    };
    const Case cases[] = {{true, true, true}, {false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quadBefore);
        Pattern pattern;
        // A mesh in quad mode holds quadrangles and is asked for them again.
        if (c.quadBefore) {
            pattern.SetQuadToVertexIndex2D(1, new unsigned[4]{0, 1, 2, 3});
            pattern.SetQuadMode(true);
        }
        pattern.SetRegularMesh(true);
        EXPECT_TRUE(pattern.IsRegularMesh());
        EXPECT_EQ(pattern.IsToBeQuadMeshAfterSync(), c.quadWhenOn);
        pattern.SetRegularMesh(false);
        EXPECT_FALSE(pattern.IsRegularMesh());
        EXPECT_EQ(pattern.IsToBeQuadMeshAfterSync(), c.quadWhenOff);
    }
}

TEST(PatternModelTest, TriangleListPairsCarryTheVertexIndicesOfTheirTriangles)
{
    Pattern pattern;
    MakeSquareMesh(pattern, 10);
    PatternPhysicalProperty property;
    pattern.AddTriangleListPair({&property, {1}});
    pattern.AddTriangleListPair({&property, {0, 1}});
    ASSERT_EQ(pattern.GetTriangleListPairs().size(), 2u);
    EXPECT_EQ(pattern.GetTriangleListPairVertexLists()[0], (std::vector<unsigned>{0, 2, 3}));
    EXPECT_EQ(pattern.GetTriangleListPairVertexLists()[1],
              (std::vector<unsigned>{0, 1, 2, 0, 2, 3}));
    // The 3D side of a piece that is not OBJ-based follows the 2D triangles.
    EXPECT_EQ(pattern.GetTriangleListPairTriangleLists()[1],
              pattern.GetTriangleListPairVertexLists()[1]);
    pattern.DeleteTriangleListPairs();
    EXPECT_TRUE(pattern.GetTriangleListPairs().empty());
    EXPECT_TRUE(pattern.GetTriangleListPairVertexLists().empty());
    EXPECT_TRUE(pattern.GetTriangleListPairTriangleLists().empty());
}

TEST(PatternModelTest, AdjacentTriangleInfoFindsTheSharedDiagonal)
{
    Pattern pattern;
    MakeSquareMesh(pattern, 10);
    pattern.SetAdjacentTriangleInfo();
    // Four sides and one diagonal.
    EXPECT_EQ(pattern.GetAdjacentTriangleTable().GetItemCount(), 5u);
    EXPECT_GE(pattern.GetAdjacentTriangleTable().Find(0, 2), 0);
    EXPECT_LT(pattern.GetAdjacentTriangleTable().Find(1, 3), 0);
    const auto& around = pattern.GetVertexTriangleLists();
    ASSERT_EQ(around.size(), 4u);
    EXPECT_EQ(around[0], (std::vector<unsigned>{0, 1}));
    EXPECT_EQ(around[1], (std::vector<unsigned>{0}));
    EXPECT_EQ(around[3], (std::vector<unsigned>{1}));
}

TEST(PatternModelTest, PickedVerticesToggle)
{
    Pattern pattern;
    pattern.TogglePickedVertexIndex(4);
    EXPECT_TRUE(pattern.IsPickedVertexExist(4));
    pattern.TogglePickedVertexIndex(4);
    EXPECT_FALSE(pattern.IsPickedVertexExist(4));
    pattern.InsertPickedVertexIndex(2);
    pattern.ErasePickedVertexIndex(2);
    EXPECT_FALSE(pattern.IsPickedVertexExist(2));
}

TEST(SortedDoubleLinkedListTest, EqualKeysKeepTheirInsertionOrder)
{
    SortedDoubleLinkedList list;
    list.Add(0, 3.0f);
    list.Add(1, 1.0f);
    list.Add(2, 2.0f);
    list.Add(3, 1.0f);
    const std::vector<std::pair<unsigned, float>> expected = {
        {1, 1.0f}, {3, 1.0f}, {2, 2.0f}, {0, 3.0f}};
    EXPECT_EQ(Walk(list), expected);
    list.DeleteFirst();
    EXPECT_EQ(list.GetHead()->index, 3u);
    EXPECT_EQ(list.GetHead()->prev, nullptr);
}

TEST(SortedDoubleLinkedListTest, DeleteFirstOnAnEmptyListDoesNothing)
{
    SortedDoubleLinkedList list;
    list.DeleteFirst();
    EXPECT_TRUE(list.IsEmpty());
    list.Add(5, 1.0f);
    list.DeleteFirst();
    list.DeleteFirst();
    EXPECT_TRUE(list.IsEmpty());
}

TEST(SortedDoubleLinkedListTest, UpdateMovesAnElementToItsPlace)
{
    SortedDoubleLinkedList list;
    SortedDoubleLinkedElement* head = list.Add(0, 1.0f);
    list.Add(1, 2.0f);
    list.Add(2, 3.0f);
    SortedDoubleLinkedElement* tail = list.Add(3, 4.0f);
    // A raised head goes behind every smaller key.
    head->key = 3.5f;
    list.Update(head);
    EXPECT_EQ(Walk(list), (std::vector<std::pair<unsigned, float>>{
                              {1, 2.0f}, {2, 3.0f}, {0, 3.5f}, {3, 4.0f}}));
    // A lowered tail becomes the head.
    tail->key = 0.5f;
    list.Update(tail);
    EXPECT_EQ(list.GetHead(), tail);
    EXPECT_EQ(Walk(list), (std::vector<std::pair<unsigned, float>>{
                              {3, 0.5f}, {1, 2.0f}, {2, 3.0f}, {0, 3.5f}}));
}
