// The animation matrices of 3D nodes: which offer of a frame wins, the matrix that is
// applied, the bone-length rules of the built-in avatars, and the skin controllers a
// subtree collects.
#include "scene/Transformer3D.h"

#include "avatar/Avatar.h"
#include "avatar/AvatarRoot.h"
#include "avatar/Joint.h"
#include "avatar/JointWeight.h"
#include "avatar/SkinController.h"
#include "mathsim/MathExpect.h"
#include "registry/Library.h"
#include "scene/Controller.h"
#include "scene/Scene3DTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using MathExpect::ExpectMatrixNear;
using MathExpect::ExpectNear;
using Scene3DTest::Rotation;
using Scene3DTest::Translation;
using Tessaline::AvatarRoot;
using Tessaline::Joint;
using Tessaline::SkinController;
using Tessaline::Transformer3D;

namespace {

constexpr float kAnimationHalfPi = 1.57079632679f;
const vec3 kZ(0.0f, 0.0f, 1.0f);

// An offer of a frame: a unified matrix translating by (tag, 0, 0), so the winner can be
// read off the applied matrix.
struct Offer {
    float tag;
    unsigned int priority;
    float time;
};

struct OfferCase {
    const char* what;
    std::vector<Offer> offers;
    float winner;
};

// The translation of the node's local matrix, x only.
float TagOf(const Transformer3D& node)
{
    return node.GetMatrix()[12];
}

TEST(Transformer3DAnimation, TheBestOfferOfAFrameIsApplied)
{
    const OfferCase cases[] = {
        {"equal priority, smaller time wins", {{1, 2, 0.5f}, {2, 2, 0.25f}}, 2},
        {"equal priority, larger time loses", {{1, 2, 0.25f}, {2, 2, 0.5f}}, 1},
        {"equal priority and time, the later wins", {{1, 2, 0.25f}, {2, 2, 0.25f}}, 2},
        {"higher priority wins at any time", {{1, 2, 0.0f}, {2, 3, 100.0f}}, 2},
        {"lower priority loses at any time", {{1, 3, 100.0f}, {2, 2, 0.0f}}, 1},
        {"a first offer of priority 0 needs no time", {{7, 0, 1e30f}}, 7},
    };
    for (const OfferCase& c : cases) {
        SCOPED_TRACE(c.what);
        Transformer3D node;
        for (const Offer& offer : c.offers)
            node.SetAM(0, Translation(offer.tag, 0, 0), true, offer.priority, offer.time);
        EXPECT_TRUE(node.IsAnimationPending());
        node.ProcessAM();
        EXPECT_FLOAT_EQ(TagOf(node), c.winner);
        EXPECT_FALSE(node.IsAnimationPending());
    }
}

// Processing consumes the offer: the next frame starts at priority 0 and the largest time,
// so any offer is accepted again.
TEST(Transformer3DAnimation, ProcessingClearsTheOffer)
{
    Transformer3D node;
    node.SetMatrix(Translation(5, 0, 0));
    node.SetAM(0, Translation(1, 0, 0), true, 9, 0.0f);
    node.ProcessAM();
    EXPECT_FLOAT_EQ(TagOf(node), 1.0f);

    // Nothing pending: processing keeps the local matrix.
    node.ProcessAM();
    EXPECT_FLOAT_EQ(TagOf(node), 1.0f);
    // After GetProcessedAM a second call in unified form gives the local matrix.
    EXPECT_FLOAT_EQ(node.GetProcessedAM()[12], 1.0f);

    node.SetAM(0, Translation(3, 0, 0), true, 0, 1e30f);
    node.ProcessAM();
    EXPECT_FLOAT_EQ(TagOf(node), 3.0f);
}

TEST(Transformer3DAnimation, AnOfferPastTheListEndExtendsItWithIdentities)
{
    Transformer3D node;
    const mat4 offered = Rotation(kAnimationHalfPi, kZ);
    node.SetAM(3, offered, false, 1, 0.0f);
    const std::vector<mat4>& list = node.GetAnimationMatrixList();
    ASSERT_EQ(list.size(), 4u);
    for (int i = 0; i < 3; ++i)
        ExpectMatrixNear(list[i], mat4());
    ExpectMatrixNear(list[3], offered);
    ExpectMatrixNear(node.GetProcessedAM(), offered);

    node.ResetAM();
    ASSERT_EQ(node.GetAnimationMatrixList().size(), 4u);
    for (const mat4& m : node.GetAnimationMatrixList())
        ExpectMatrixNear(m, mat4());
}

// The list entries multiply in index order: entry 0 * entry 1, so entry 1 acts first on a
// point. A point at the origin moved by (10, 0, 0) and then turned by 90 degrees about z
// ends at (0, 10, 0); the other order would leave it at (10, 0, 0).
TEST(Transformer3DAnimation, TheListFormIsTheProductInIndexOrder)
{
    Transformer3D node;
    node.SetAM(0, Rotation(kAnimationHalfPi, kZ), false, 1, 0.0f);
    node.SetAM(1, Translation(10, 0, 0), false, 1, 0.0f);
    ExpectNear(node.GetProcessedAM() * vec3(0, 0, 0), vec3(0, 10, 0), 1e-4f);

    // An empty list in list form gives the local matrix.
    Transformer3D empty;
    empty.SetMatrix(Translation(0, 2, 0));
    empty.SetAM(0, Translation(1, 0, 0), true, 1, 0.0f);
    empty.ResetAM();
    ExpectMatrixNear(empty.GetProcessedAM(), Translation(1, 0, 0));
}

// A chain root -> elbow -> hand tip outside any avatar: the root turns by 90 degrees about
// z, the elbow (10 up the root's y axis) by another 90 degrees; the tip sits 5 up the
// elbow's y axis. By hand: the elbow's origin is R90 * (0, 10, 0) = (-10, 0, 0), its
// world rotation R180, so the tip is at (-10, 0, 0) + R180 * (0, 5, 0) = (-10, -5, 0).
TEST(Transformer3DAnimation, ATwoJointChainTakesItsAnimation)
{
    Tessaline::Library::DestroyInstance();
    Transformer3D root;
    Joint elbow;
    Joint tip;
    root.AddChild(&elbow);
    elbow.AddChild(&tip);
    elbow.SetMatrix(Translation(0, 10, 0));
    tip.SetMatrix(Translation(0, 5, 0));

    root.SetAM(0, Rotation(kAnimationHalfPi, kZ), true, 1, 0.0f);
    elbow.SetAM(0, Translation(0, 10, 0) * Rotation(kAnimationHalfPi, kZ), true, 1, 0.0f);
    root.ProcessAM();
    elbow.ProcessAM();
    tip.ProcessAM();
    root.ComputeLtoW();

    ExpectNear(elbow.GetTranslationInWorld(), vec3(-10, 0, 0), 1e-4f);
    ExpectNear(tip.GetTranslationInWorld(), vec3(-10, -5, 0), 1e-4f);
    ExpectNear(tip.GetAxisInWorld(1), vec3(0, -1, 0), 1e-4f);

    elbow.DetachAllChildren();
    root.DetachAllChildren();
    Tessaline::Library::DestroyInstance();
}

// holder -> avatar root -> pelvis -> knee, made in this order so that the ids grow down
// the chain. The knee's bone is (6, 8, 0), of length 10.
struct AvatarChain {
    Transformer3D holder;
    AvatarRoot root;
    Joint pelvis;
    Joint knee;

    explicit AvatarChain(const char* avatarID)
    {
        Tessaline::Library::DestroyInstance();
        holder.AddChild(&root);
        root.AddChild(&pelvis);
        pelvis.AddChild(&knee);
        knee.SetMatrix(Translation(6, 8, 0));
        root.SetAvatarID(QString::fromLatin1(avatarID));
        root.SetPelvisID(static_cast<int32_t>(pelvis.m_ID));
        Tessaline::Library::GetInstance()->GetAvatar()->SetRoot(&holder);
    }
    ~AvatarChain()
    {
        Tessaline::Library::GetInstance()->GetAvatar()->SetRoot(nullptr);
        pelvis.DetachAllChildren();
        root.DetachAllChildren();
        holder.DetachAllChildren();
        Tessaline::Library::DestroyInstance();
    }
};

struct BoneCase {
    const char* avatarID;
    vec3 applied;
};

// The knee is offered a quarter turn about z with a bone of length 20 along z. An old
// avatar keeps the bone length in the animation's direction; an old template keeps its own
// bone; any other avatar takes the animation as it is.
TEST(Transformer3DAnimation, BuiltInAvatarsKeepTheirBones)
{
    const BoneCase cases[] = {
        {"002", vec3(0, 0, 10)},
        {"005", vec3(0, 0, 10)},
        {"New_002", vec3(6, 8, 0)},
        {"New_004", vec3(6, 8, 0)},
        {"FemaleTemplate", vec3(0, 0, 20)},
        {"new_002", vec3(0, 0, 20)},
    };
    for (const BoneCase& c : cases) {
        SCOPED_TRACE(c.avatarID);
        AvatarChain chain(c.avatarID);
        const mat4 offered = Translation(0, 0, 20) * Rotation(kAnimationHalfPi, kZ);
        chain.knee.SetAM(0, offered, true, 1, 0.0f);
        chain.knee.ProcessAM();
        ExpectNear(chain.knee.GetTranslationInLocal(), c.applied, 1e-4f);
        // The rotation is the animation's in every case.
        ExpectNear(
            vec3(chain.knee.GetMatrix()[0], chain.knee.GetMatrix()[1], chain.knee.GetMatrix()[2]),
            vec3(0, 1, 0), 1e-5f);
    }
}

TEST(Transformer3DAnimation, AnOldAvatarKeepsAZeroLengthOfferAsItIs)
{
    AvatarChain chain("001");
    chain.knee.SetAM(0, Rotation(kAnimationHalfPi, kZ), true, 1, 0.0f);
    chain.knee.ProcessAM();
    ExpectNear(chain.knee.GetTranslationInLocal(), vec3(0, 0, 0));
}

// The pelvis itself, the nodes above it and an avatar without a known pelvis take the
// animation unchanged; processing the pelvis brings the initial pose up to date.
TEST(Transformer3DAnimation, ThePelvisAndTheNodesAboveItTakeTheAnimationAsItIs)
{
    AvatarChain chain("002");
    auto* initPose = new Transformer3D();
    auto* initPelvis = new Transformer3D();
    initPose->AddChild(initPelvis);
    initPose->SetMatrix(Translation(0, 1000, 0));
    initPelvis->SetMatrix(Translation(0, 2, 0));
    chain.root.SetInitPoseData(initPose);

    const mat4 offered = Translation(0, 0, 20);
    chain.pelvis.SetAM(0, offered, true, 1, 0.0f);
    chain.pelvis.ProcessAM();
    ExpectMatrixNear(chain.pelvis.GetMatrix(), offered);
    ExpectNear(initPelvis->GetTranslationInWorld(), vec3(0, 1002, 0));

    chain.root.SetAM(0, offered, true, 1, 0.0f);
    chain.root.ProcessAM();
    ExpectMatrixNear(chain.root.GetMatrix(), offered);

    chain.root.SetPelvisID(-1);
    chain.knee.SetAM(0, offered, true, 1, 0.0f);
    chain.knee.ProcessAM();
    ExpectMatrixNear(chain.knee.GetMatrix(), offered);
}

TEST(Transformer3DAnimation, AvatarIdentitiesTellTheBuiltInKinds)
{
    AvatarRoot root;
    EXPECT_EQ(root.GetAvatarID(), QStringLiteral("NULL"));
    EXPECT_EQ(root.GetPelvisID(), -1);
    EXPECT_EQ(root.GetInitPoseData(), nullptr);
    const struct {
        const char* id;
        bool oldAvatar;
        bool oldTemplate;
    } kinds[] = {
        {"001", true, false},     {"005", true, false},      {"006", false, false},
        {"New_001", false, true}, {"New_004", false, true},  {"New_005", false, false},
        {"NULL", false, false},   {"new_001", false, false}, {"FemaleTemplate", false, false},
    };
    for (const auto& kind : kinds) {
        SCOPED_TRACE(kind.id);
        root.SetAvatarID(QString::fromLatin1(kind.id));
        EXPECT_EQ(root.IsOldAvatar(), kind.oldAvatar);
        EXPECT_EQ(root.IsOldTemplate(), kind.oldTemplate);
    }
}

TEST(Transformer3DAnimation, ThePelvisIsFoundByItsIdentity)
{
    AvatarChain chain("002");
    EXPECT_EQ(chain.root.GetPelvis(), &chain.pelvis);
}

// Controllers of the subtree, pre-order, each once; other controllers are left out and
// keep playing when the skins stop.
TEST(Transformer3DAnimation, ASubtreeCollectsAndPlaysItsSkinControllers)
{
    SkinController a;
    SkinController b;
    SkinController c;
    Tessaline::Controller plain;
    Transformer3D root;
    Transformer3D child;
    Transformer3D grandchild;
    root.AddChild(&child);
    child.AddChild(&grandchild);
    grandchild.AddController(&c);
    root.AddController(&b);
    root.AddController(&plain);
    child.AddController(&a);
    grandchild.AddController(&b);

    std::vector<SkinController*> skins;
    root.CollectSkinController(skins);
    EXPECT_EQ(skins, (std::vector<SkinController*>{&b, &a, &c}));
    // Appends to what the list holds, without repeating it.
    std::vector<SkinController*> more{&c};
    child.CollectSkinController(more);
    EXPECT_EQ(more, (std::vector<SkinController*>{&c, &a, &b}));

    root.PlaySkinController(false);
    EXPECT_FALSE(a.IsPlaying());
    EXPECT_FALSE(b.IsPlaying());
    EXPECT_FALSE(c.IsPlaying());
    EXPECT_TRUE(plain.IsPlaying());
    grandchild.PlaySkinController(true);
    EXPECT_TRUE(b.IsPlaying());
    EXPECT_TRUE(c.IsPlaying());
    EXPECT_FALSE(a.IsPlaying());

    child.DetachAllChildren();
    root.DetachAllChildren();
}

// The original weights are kept per controller slot once smoothing has sized the list; a
// slot outside the list is never written.
TEST(Transformer3DAnimation, OriginalWeightsOutsideTheListAreNotStored)
{
    Transformer3D node;
    Tessaline::JointWeight weights[2];
    node.SetOriginalJointWeight(weights, 2, 0);
    node.SetOriginalJointWeight(weights, 2, -1);
    EXPECT_EQ(node.GetOriginalJointWeight(0), nullptr);
}

} // namespace
