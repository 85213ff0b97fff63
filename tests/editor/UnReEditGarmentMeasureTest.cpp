// The undo record of garment measures edited in place: undo and redo exchange each live
// measure's state with its kept copy, a measure that cannot be copied is left as it is, and
// the record frees its copies but never the live measures.
#include "StandInMeasure.h"
#include "support/EditorTestFrame.h"

#include "editor/PatternEditor.h"
#include "undo/UnReEditGarmentMeasure.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Tessaline;
using EditorTestFixtures::StandInMeasure;

namespace {

using UnReEditGarmentMeasureTest = QorTestSupport::PatternEditorFixture;

} // namespace

TEST_F(UnReEditGarmentMeasureTest, UndoAndRedoExchangeEachMeasureWithItsCopy)
{
    StandInMeasure waist(700.0f), hip(950.0f);
    std::vector<GarmentMeasure*> measures = {&waist, &hip};
    std::vector<GarmentMeasure*> copies = {waist.Copy(), hip.Copy()};
    // The edit moves both measures.
    waist.SetLength(710.0f);
    hip.SetLength(940.0f);
    UnReEditGarmentMeasure record(editor.get(), measures, copies);
    EXPECT_TRUE(record.m_Name.isEmpty());

    const struct {
        bool undo;
        float waist, hip;
    } steps[] = {{true, 700.0f, 950.0f}, {false, 710.0f, 940.0f}, {true, 700.0f, 950.0f}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.undo ? "undo" : "redo");
        if (step.undo)
            record.Undo(editor.get());
        else
            record.Redo(editor.get());
        EXPECT_EQ(waist.GetLength(), step.waist);
        EXPECT_EQ(hip.GetLength(), step.hip);
        // The copies hold the other state and stay the record's own objects.
        EXPECT_EQ(record.GetCopies(), copies);
        EXPECT_EQ(copies[0]->GetLength(), step.undo ? 710.0f : 700.0f);
    }
}

TEST_F(UnReEditGarmentMeasureTest, AMeasureThatCannotBeCopiedKeepsItsState)
{
    StandInMeasure broken(300.0f, nullptr, GarmentMeasure::LINEAR_DISTANCE, true), sound(400.0f);
    auto* brokenBefore = new StandInMeasure(250.0f);
    auto* soundBefore = new StandInMeasure(450.0f);
    UnReEditGarmentMeasure record(editor.get(), {&broken, &sound}, {brokenBefore, soundBefore});
    record.Undo(editor.get());
    EXPECT_EQ(broken.GetLength(), 300.0f);
    EXPECT_EQ(brokenBefore->GetLength(), 250.0f);
    EXPECT_EQ(sound.GetLength(), 450.0f);
    EXPECT_EQ(soundBefore->GetLength(), 400.0f);
}

TEST_F(UnReEditGarmentMeasureTest, TheRecordFreesItsCopiesAndNoLiveMeasure)
{
    const int before = StandInMeasure::s_Alive;
    {
        StandInMeasure live(120.0f);
        auto record = std::make_unique<UnReEditGarmentMeasure>(
            editor.get(), std::vector<GarmentMeasure*>{&live},
            std::vector<GarmentMeasure*>{live.Copy()});
        record->Undo(editor.get());
        record->Redo(editor.get());
        EXPECT_EQ(StandInMeasure::s_Alive, before + 2);
        record.reset();
        EXPECT_EQ(StandInMeasure::s_Alive, before + 1);
        EXPECT_EQ(live.GetLength(), 120.0f);
    }
    EXPECT_EQ(StandInMeasure::s_Alive, before);
}
