// Changing the skin offset of several avatars as one undo step.
#include "scene/Transformer3D.h"

#include "avatar/AvatarRoot.h"
#include "avatar/SkinController.h"
#include "core/system/CommonUtility.h"
#include "scene/UnReMultipleOperations.h"
#include "support/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using Tessaline::AvatarRoot;
using Tessaline::SkinController;
using Tessaline::Transformer3D;
using Tessaline::UnReMultipleOperations;

namespace {

// Two avatars with one skin each, offsets 1 and 2.
struct TwoAvatars {
    SkinController firstSkin;
    SkinController secondSkin;
    AvatarRoot first;
    AvatarRoot second;

    TwoAvatars()
    {
        first.AddController(&firstSkin);
        second.AddController(&secondSkin);
        firstSkin.SetSkinOffset(1.0f);
        secondSkin.SetSkinOffset(2.0f);
    }
};

TEST(Transformer3DSkinOffset, OneUndoStepTurnsTheChangeOfEveryAvatarAround)
{
    TwoAvatars avatars;
    UnReMultipleOperations group(nullptr, QStringLiteral("Edit"));
    Transformer3D::ChangeSkinOffset({&avatars.first, &avatars.second}, {3.0f, 7.0f}, &group);
    EXPECT_FLOAT_EQ(avatars.firstSkin.GetSkinOffset(), 3.0f);
    EXPECT_FLOAT_EQ(avatars.secondSkin.GetSkinOffset(), 7.0f);
    ASSERT_EQ(group.Size(), 1u);
    Tessaline::UnReFunction* command = group.GetUnReFunction(0);
    EXPECT_EQ(command->m_Name, QStringLiteral("Change Skin Offset"));
    EXPECT_EQ(command->m_UnReType, Tessaline::UNRE_TYPE_AVATAR);
    EXPECT_EQ(command->GetModifMode(), 0);

    for (int round = 0; round < 2; ++round) {
        group.Undo(nullptr);
        EXPECT_FLOAT_EQ(avatars.firstSkin.GetSkinOffset(), 1.0f);
        EXPECT_FLOAT_EQ(avatars.secondSkin.GetSkinOffset(), 2.0f);
        group.Redo(nullptr);
        EXPECT_FLOAT_EQ(avatars.firstSkin.GetSkinOffset(), 3.0f);
        EXPECT_FLOAT_EQ(avatars.secondSkin.GetSkinOffset(), 7.0f);
    }
}

TEST(Transformer3DSkinOffset, NoAvatarsRecordNothingAndUnequalListsFailTheCheck)
{
    TwoAvatars avatars;
    UnReMultipleOperations group(nullptr, QStringLiteral("Edit"));
    Transformer3D::ChangeSkinOffset({}, {3.0f}, &group);
    EXPECT_EQ(group.Size(), 0u);

    QorTestSupport::ResetReportState();
    Tessaline::CommonUtility::EnableThrowWhenAssert(true);
    EXPECT_ANY_THROW(
        Transformer3D::ChangeSkinOffset({&avatars.first, &avatars.second}, {3.0f}, &group));
    Tessaline::CommonUtility::EnableThrowWhenAssert(false);
    EXPECT_EQ(group.Size(), 0u);
    EXPECT_FLOAT_EQ(avatars.firstSkin.GetSkinOffset(), 1.0f);
    QorTestSupport::ResetReportState();

    // Without a group the offsets change; there is nowhere to record the step.
    Transformer3D::ChangeSkinOffset({&avatars.first}, {5.0f}, nullptr);
    EXPECT_FLOAT_EQ(avatars.firstSkin.GetSkinOffset(), 5.0f);
}

} // namespace
