#include "avatar/Arrangement.h"
#include "avatar/Pan.h"
#include "registry/Library.h"

#include <gtest/gtest.h>

using Tessaline::Arrangement;
using Tessaline::Pan;
using Tessaline::Transformer3D;

namespace {

// A joint at the world position p, its y axis along world x.
void PlaceJoint(Transformer3D& joint, const vec3& p)
{
    mat4 matrix;
    matrix(0, 0) = 0.0f;
    matrix(1, 0) = -1.0f;
    matrix(0, 1) = 1.0f;
    matrix(1, 1) = 0.0f;
    matrix[12] = p.x;
    matrix[13] = p.y;
    matrix[14] = p.z;
    joint.SetMatrix(matrix);
    joint.ComputeLtoW(mat4());
}

} // namespace

struct PanTest : ::testing::Test {
    void SetUp() override
    {
        PlaceJoint(hip, vec3(0.0f, 900.0f, 0.0f));
        PlaceJoint(neck, vec3(0.0f, 1500.0f, 0.0f));
        joints = {{QStringLiteral("Hip"), &hip}, {QStringLiteral("Neck"), &neck}};
        pan.SetJointName0(QStringLiteral("Hip"));
        pan.SetJointName1(QStringLiteral("Neck"));
    }
    void TearDown() override { Tessaline::Library::DestroyInstance(); }

    Transformer3D hip, neck;
    Pan::JointMap joints;
    Pan pan;
};

TEST_F(PanTest, FreshPanIsARoundCylinderOfPerimeterNearTwoPiR)
{
    Pan fresh;
    EXPECT_EQ(fresh.GetName(), QStringLiteral("Pan"));
    EXPECT_FLOAT_EQ(fresh.GetRadiusX(), 50.0f);
    EXPECT_FLOAT_EQ(fresh.GetHeight(), 1000.0f);
    // The 50-segment polygon of a circle of radius 50.
    EXPECT_NEAR(fresh.GetPerimeter(), 100.0f * std::sin(3.14159265f / 50.0f) * 50.0f, 0.01f);
    EXPECT_NEAR(fresh.GetPerimeter(), 313.95f, 0.01f);
    fresh.SetRadiusX(100.0f);
    EXPECT_GT(fresh.GetPerimeter(), 313.95f) << "the profile follows the radii";
    EXPECT_FLOAT_EQ(fresh.GetBoundingSphereRadius(), 500.0f);
}

TEST_F(PanTest, AttachingPlacesTheAxisBetweenTheJoints)
{
    pan.AttachToJoint(true, joints);
    EXPECT_FLOAT_EQ(pan.GetHeight(), 600.0f);
    const mat4& matrix = pan.GetMatrix();
    EXPECT_FLOAT_EQ(matrix[13], 1200.0f) << "centred between the joints";
    EXPECT_NEAR(matrix(1, 1), 1.0f, 1e-6f) << "the local y axis runs from hip to neck";
    EXPECT_NEAR(matrix(1, 0), 0.0f, 1e-6f);

    // A placement of the user's survives re-attachment without reset.
    mat4 offset;
    offset[12] = 10.0f;
    pan.SetOffsetMatrix(offset);
    PlaceJoint(neck, vec3(0.0f, 1700.0f, 0.0f));
    pan.AttachToJoint(false, joints);
    EXPECT_FLOAT_EQ(pan.GetMatrix()[13], 1300.0f);
    EXPECT_FLOAT_EQ(pan.GetHeight(), 600.0f) << "kept without reset";
    EXPECT_NEAR(std::abs(pan.GetMatrix()[12]) + std::abs(pan.GetMatrix()[14]), 10.0f, 1e-4f);
}

TEST_F(PanTest, MissingOrEmptyJointNamesLeaveThePlacement)
{
    pan.AttachToJoint(true, joints);
    const mat4 placed = pan.GetMatrix();
    pan.SetJointName1(QStringLiteral("Knee"));
    pan.AttachToJoint(true, joints);
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(pan.GetMatrix()[i], placed[i]) << i;
    pan.SetJointName1(QString());
    pan.AttachToJoint(true, joints);
    for (int i = 0; i < 16; ++i) {
        EXPECT_FLOAT_EQ(pan.GetBaseMatrix()[i], mat4()[i]) << i;
        EXPECT_FLOAT_EQ(pan.GetMatrix()[i], placed[i]) << i;
    }
}

TEST_F(PanTest, ArrangementTwinsAreFoundByTheirNames)
{
    struct Case {
        const char* a;
        const char* b;
        bool twins;
    };
    const Case cases[] = {
        {"Chest_R", "Chest_L", true}, {"chest_l", "CHEST_R", true}, {"Chest_L", "Chest_L", false},
        {"Chest_R", "Back_L", false}, {"Chest", "Chest_L", false},
    };
    for (const Case& c : cases) {
        Arrangement a, b;
        a.SetName(QString::fromLatin1(c.a));
        b.SetName(QString::fromLatin1(c.b));
        EXPECT_EQ(Arrangement::IsSymmetricPointByName(a, b), c.twins) << c.a << " / " << c.b;
    }
}
