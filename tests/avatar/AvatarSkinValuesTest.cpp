// The collision skin values (skin offset, static and kinetic friction) of avatar roots and
// of the avatar manager: read from the first skin, written into every skin.
#include "avatar/Avatar.h"

#include "avatar/AvatarRoot.h"
#include "avatar/SkinController.h"
#include "registry/Library.h"
#include "scene/Transformer3D.h"

#include <gtest/gtest.h>

using Tessaline::Avatar;
using Tessaline::AvatarRoot;
using Tessaline::SkinController;
using Tessaline::Transformer3D;

namespace {

// One of the three values, through each level that offers it.
struct SkinValue {
    const char* name;
    float (*getSkin)(const SkinController&);
    void (*setSkin)(SkinController&, float);
    float (AvatarRoot::*getRoot)() const;
    void (AvatarRoot::*setRoot)(float);
    float (Avatar::*getAvatar)() const;
    void (Avatar::*setAvatar)(float);
    float (*getByProperty)();
    void (*setByProperty)(float);
};

const SkinValue kValues[] = {
    {"skin offset", [](const SkinController& s) { return s.GetSkinOffset(); },
     [](SkinController& s, float v) { s.SetSkinOffset(v); }, &AvatarRoot::GetSkinOffset,
     &AvatarRoot::SetSkinOffset, &Avatar::GetSkinOffset, &Avatar::SetSkinOffset,
     &Transformer3D::GetSkinOffsetByProperty, &Transformer3D::SetSkinOffsetByProperty},
    {"static friction", [](const SkinController& s) { return s.GetStaticFrictionCoefficient(); },
     [](SkinController& s, float v) { s.SetStaticFrictionCoefficient(v); },
     &AvatarRoot::GetStaticFrictionCoefficient, &AvatarRoot::SetStaticFrictionCoefficient,
     &Avatar::GetStaticFrictionCoefficient, &Avatar::SetStaticFrictionCoefficient,
     &Transformer3D::GetStaticFrictionByProperty, &Transformer3D::SetStaticFrictionByProperty},
    {"kinetic friction", [](const SkinController& s) { return s.GetKineticFrictionCoefficient(); },
     [](SkinController& s, float v) { s.SetKineticFrictionCoefficient(v); },
     &AvatarRoot::GetKineticFrictionCoefficient, &AvatarRoot::SetKineticFrictionCoefficient,
     &Avatar::GetKineticFrictionCoefficient, &Avatar::SetKineticFrictionCoefficient,
     &Transformer3D::GetKineticFrictionByProperty, &Transformer3D::SetKineticFrictionByProperty},
};

// holder -> first (a skin on the root, one on its child joint node) and second (one skin),
// under the registry's avatar.
class AvatarSkinValues : public ::testing::Test {
  protected:
    void SetUp() override
    {
        Tessaline::Library::DestroyInstance();
        m_Holder.AddChild(&m_First);
        m_First.AddChild(&m_Knee);
        m_Holder.AddChild(&m_Second);
        m_First.AddController(&m_Body);
        m_Knee.AddController(&m_Hair);
        m_Second.AddController(&m_Other);
        Tessaline::Library::GetInstance()->GetAvatar()->SetRoot(&m_Holder);
    }
    void TearDown() override
    {
        Tessaline::Library::GetInstance()->GetAvatar()->SetRoot(nullptr);
        m_First.DetachAllChildren();
        m_Holder.DetachAllChildren();
        Tessaline::Library::DestroyInstance();
    }

    SkinController m_Body;
    SkinController m_Hair;
    SkinController m_Other;
    Transformer3D m_Holder;
    AvatarRoot m_First;
    Transformer3D m_Knee;
    AvatarRoot m_Second;
};

TEST_F(AvatarSkinValues, AnAvatarRootReadsItsFirstSkinAndWritesEveryOne)
{
    for (const SkinValue& value : kValues) {
        SCOPED_TRACE(value.name);
        value.setSkin(m_Body, 3.0f);
        value.setSkin(m_Hair, 4.0f);
        EXPECT_FLOAT_EQ((m_First.*value.getRoot)(), 3.0f);

        (m_First.*value.setRoot)(0.5f);
        EXPECT_FLOAT_EQ(value.getSkin(m_Body), 0.5f);
        EXPECT_FLOAT_EQ(value.getSkin(m_Hair), 0.5f);
        (m_First.*value.setRoot)(-1.0f);
        EXPECT_FLOAT_EQ(value.getSkin(m_Body), 0.5f);
        EXPECT_FLOAT_EQ(value.getSkin(m_Hair), 0.5f);
        // Zero is a value like any other.
        (m_First.*value.setRoot)(0.0f);
        EXPECT_FLOAT_EQ(value.getSkin(m_Hair), 0.0f);

        AvatarRoot bare;
        EXPECT_FLOAT_EQ((bare.*value.getRoot)(), 0.0f);
    }
}

// A new friction value makes the solver refresh its accelerated collision data.
TEST_F(AvatarSkinValues, NewFrictionValuesAskForFreshCollisionData)
{
    m_First.SetSkinOffset(1.0f);
    EXPECT_FALSE(m_Hair.IsNeedToUpdateVoxelGPU());
    m_First.SetStaticFrictionCoefficient(-1.0f);
    EXPECT_FALSE(m_Hair.IsNeedToUpdateVoxelGPU());
    m_First.SetStaticFrictionCoefficient(0.3f);
    EXPECT_TRUE(m_Body.IsNeedToUpdateVoxelGPU());
    EXPECT_TRUE(m_Hair.IsNeedToUpdateVoxelGPU());
    EXPECT_FALSE(m_Other.IsNeedToUpdateVoxelGPU());
    m_Second.SetKineticFrictionCoefficient(0.1f);
    EXPECT_TRUE(m_Other.IsNeedToUpdateVoxelGPU());
}

TEST_F(AvatarSkinValues, TheAvatarReadsItsFirstAvatarAndWritesEveryOne)
{
    Avatar* avatar = Tessaline::Library::GetInstance()->GetAvatar();
    for (const SkinValue& value : kValues) {
        SCOPED_TRACE(value.name);
        (m_First.*value.setRoot)(2.0f);
        (m_Second.*value.setRoot)(9.0f);
        EXPECT_FLOAT_EQ((avatar->*value.getAvatar)(), 2.0f);
        EXPECT_FLOAT_EQ(value.getByProperty(), 2.0f);

        value.setByProperty(6.0f);
        EXPECT_FLOAT_EQ(value.getSkin(m_Hair), 6.0f);
        EXPECT_FLOAT_EQ(value.getSkin(m_Other), 6.0f);
        (avatar->*value.setAvatar)(-0.5f);
        EXPECT_FLOAT_EQ(value.getSkin(m_Other), 6.0f);
        (avatar->*value.setAvatar)(1.5f);
        EXPECT_FLOAT_EQ(value.getSkin(m_Body), 1.5f);
        EXPECT_FLOAT_EQ(value.getSkin(m_Other), 1.5f);
    }
    // Without avatars every value reads 0 and writing changes nothing.
    avatar->SetRoot(nullptr);
    for (const SkinValue& value : kValues) {
        SCOPED_TRACE(value.name);
        EXPECT_FLOAT_EQ(value.getByProperty(), 0.0f);
        value.setByProperty(8.0f);
        EXPECT_FLOAT_EQ(value.getSkin(m_Body), 1.5f);
    }
}

} // namespace
