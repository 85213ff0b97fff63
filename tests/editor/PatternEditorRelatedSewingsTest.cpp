// The sewings related to patterns or to one shape, in garment order, as the cut, the merge and
// the synchronisation collect them.
#include "TeeGarment.h"

#include "sewing/SeamLinePairGroup.h"
#include "sewing/SeamLinePairGroupList.h"
#include "sewingstyle/ThickParametricLine.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Tessaline;

namespace {

using PatternEditorRelatedSewingsTest = EditorTestFixtures::TeeEditorFixture;

TEST_F(PatternEditorRelatedSewingsTest, SewingsOfPatternsAndShapesInGarmentOrder)
{
    SeamLinePairGroupList& sewings = editor->seamLinePairGroupList;
    ASSERT_EQ(sewings.size(), 2u);
    struct Case {
        const char* name;
        Shape2D* shape;
        bool mtoNOnly;
        std::size_t expected;
    };
    const Case cases[] = {{"front", &tee->front, false, 2},
                          {"back", &tee->back, false, 2},
                          {"pocket", tee->pocket, false, 0},
                          {"front, M:N only", &tee->front, true, 0}};
    for (const Case& c : cases) {
        SeamLinePairGroupList byShape(false);
        editor->GetRelatedSeamLinePairGroupListWithShape2D(c.shape, byShape, c.mtoNOnly);
        ASSERT_EQ(byShape.size(), c.expected) << c.name;
        for (std::size_t i = 0; i < byShape.size(); ++i)
            EXPECT_EQ(byShape[i], sewings[i]) << c.name;
    }
    PatternList front(false);
    front.push_back(&tee->front);
    SeamLinePairGroupList byPatterns(false);
    editor->GetRelatedSeamLinePairGroupListWithPatternList(front, byPatterns, false);
    EXPECT_EQ(byPatterns.size(), 2u);
    PatternList none(false);
    editor->GetRelatedSeamLinePairGroupListWithPatternList(none, byPatterns, false);
    EXPECT_EQ(byPatterns.size(), 2u) << "appends nothing for no pattern";
}

TEST_F(PatternEditorRelatedSewingsTest, ASewingWithBothSidesOnTheShapeIsListedOnce)
{
    SeamLinePairGroup dart;
    auto* one = new ThickParametricLine();
    one->Create(&tee->front, tee->FrontLine(0), tee->FrontLine(0), 0.0f, 0.3f, true);
    auto* other = new ThickParametricLine();
    other->Create(&tee->front, tee->FrontLine(0), tee->FrontLine(0), 0.6f, 0.9f, true);
    dart.AddThickParamLine(one, 0, false);
    dart.AddThickParamLine(other, 1, false);
    editor->seamLinePairGroupList.push_back(&dart);
    SeamLinePairGroupList out(false);
    editor->GetRelatedSeamLinePairGroupListWithShape2D(&tee->front, out, false);
    editor->seamLinePairGroupList.pop_back();
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[2], &dart);
}

} // namespace
