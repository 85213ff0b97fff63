// Taking the selected sewings out of a garment's list together with their symmetric twins:
// nothing is deleted, and the sewings that stay keep their order.
#include "core/gl/DefineExternVariables.h"
#include "scene/SymmetryPairVector.h"
#include "sewing/SeamLinePairGroupList.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Tessaline;

class SeamLinePairGroupListSelectionTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        DefineExternVariables::GetInstance()->SetDefaultPalettes();
        left.LinkSymmetry(&right);
    }
    void TearDown() override
    {
        SymmetryPairVector removed;
        left.UnlinkSymmetry(removed);
    }

    // left and right are twins; before, between and after are single sewings.
    SeamLinePairGroup before, left, between, right, after;
};

TEST_F(SeamLinePairGroupListSelectionTest, SelectedSewingsLeaveWithTheirTwins)
{
    struct Case {
        const char* name;
        std::vector<SeamLinePairGroup*> selected;
        std::vector<SeamLinePairGroup*> remaining;
    };
    const Case cases[] = {
        {"nothing selected", {}, {&before, &left, &between, &right, &after}},
        {"one twin", {&right}, {&before, &between, &after}},
        {"both twins", {&left, &right}, {&before, &between, &after}},
        {"a single sewing", {&between}, {&before, &left, &right, &after}},
        {"a twin and a single one", {&left, &after}, {&before, &between}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (SeamLinePairGroup* group : {&before, &left, &between, &right, &after})
            group->Unselect();
        for (SeamLinePairGroup* group : c.selected)
            group->ForceSelect();
        SeamLinePairGroupList list(false);
        for (SeamLinePairGroup* group : {&before, &left, &between, &right, &after})
            list.push_back(group);

        list.EraseAllSelectedIncludingSymmetricSelected();
        EXPECT_EQ(std::vector<SeamLinePairGroup*>(list.begin(), list.end()), c.remaining);
    }
}
