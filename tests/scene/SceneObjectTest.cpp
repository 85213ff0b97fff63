#include "scene/Controller.h"
#include "scene/SceneObject.h"
#include "scene/Transformer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using Tessaline::Controller;
using Tessaline::SceneObject;
using Tessaline::Transformer;

namespace {

// Holds scene objects and controllers the way a 3D node does: it sets their parent and
// counts the attachment in their reference count, and releases them on request.
class HolderNode : public Transformer {
  public:
    void Hold(SceneObject* object)
    {
        m_held.push_back(object);
        object->SetParent(this);
        object->PlusRefer();
    }
    bool DetachSceneObject(SceneObject* object) override { return Release(object); }
    void DetachController(Controller* controller) override { Release(controller); }
    std::size_t HeldCount() const { return m_held.size(); }

  private:
    bool Release(SceneObject* object)
    {
        const auto found = std::find(m_held.begin(), m_held.end(), object);
        if (found == m_held.end())
            return false;
        object->SetParent(nullptr);
        object->MinusRefer();
        m_held.erase(found);
        return true;
    }

    std::vector<SceneObject*> m_held;
};

} // namespace

TEST(SceneObject, StartsFreeAndCopiesKeepTheParentLinksWithoutAttaching)
{
    SceneObject object;
    EXPECT_EQ(object.GetParent(), nullptr);
    EXPECT_EQ(object.GetLastParent(), nullptr);
    object.Detach(); // free: nothing happens

    HolderNode holder;
    Transformer lastParent;
    holder.Hold(&object);
    object.SetLastParent(&lastParent);
    SceneObject copy(object);
    EXPECT_EQ(copy.GetParent(), &holder);
    EXPECT_EQ(copy.GetLastParent(), &lastParent);
    EXPECT_EQ(copy.GetReferCount(), 0u);
    EXPECT_EQ(holder.HeldCount(), 1u);

    SceneObject assigned;
    assigned = object;
    EXPECT_EQ(assigned.GetParent(), &holder);
    EXPECT_EQ(assigned.GetReferCount(), 0u);
}

TEST(SceneObject, DetachAsksTheHoldingNodeToReleaseIt)
{
    HolderNode holder;
    SceneObject object;
    Controller controller;
    holder.Hold(&object);
    holder.Hold(&controller);

    object.Detach();
    controller.Detach();
    EXPECT_EQ(object.GetParent(), nullptr);
    EXPECT_EQ(controller.GetParent(), nullptr);
    EXPECT_EQ(object.GetReferCount(), 0u);
    EXPECT_EQ(controller.GetReferCount(), 0u);
    EXPECT_EQ(holder.HeldCount(), 0u);

    object.Detach(); // a second time: nothing
    EXPECT_EQ(object.GetReferCount(), 0u);
}

TEST(SceneObject, PlainNodeHoldsNothingSoDetachLeavesTheLink)
{
    Transformer plain;
    SceneObject object;
    object.SetParent(&plain);
    object.Detach();
    EXPECT_EQ(object.GetParent(), &plain);
    EXPECT_FALSE(plain.DetachSceneObject(&object));
}

TEST(Controller, PlaysFromTheStartAndRunsNothing)
{
    Controller controller;
    EXPECT_TRUE(controller.IsPlaying());
    EXPECT_FALSE(controller.Run(0.04f, nullptr));
    controller.SetPlay(false);
    EXPECT_FALSE(controller.IsPlaying());
    controller.SetPlay(true);
    EXPECT_TRUE(controller.IsPlaying());
}
