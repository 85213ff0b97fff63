#include "annotation/CustomViewData.h"
#include "avatar/SceneProp.h"
#include "core/system/CommonUtility.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"
#include "registry/UIDElement.h"
#include "scene/Transformer3D.h"
#include "support/ReportTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtGui/QColor>

using Tessaline::CustomViewData;
using Tessaline::Library;

namespace {

bool IsElementLive(unsigned int id)
{
    return Tessaline::UIDElement::GetInstance()->GetElement(id) != nullptr;
}

// A view with every camera member away from its default.
CustomViewData MovedView()
{
    CustomViewData view(QStringLiteral("Front close-up"));
    view.SetFov(35.0f);
    mat4 matrix;
    matrix[12] = 10.0f;
    matrix[13] = -20.0f;
    matrix[14] = 1500.0f;
    view.SetTransformMatrix(matrix);
    view.SetShowResolutionGate(true);
    view.SetFilmOffset(0.12f, -0.05f);
    view.SetProjectionMode(Tessaline::CAMERA_ORTHOGRAPHIC);
    view.SetOrthographicExtents(400.0f, 300.0f);
    view.SetPlanes(50.0f, 9000.0f);
    QImage icon(2, 2, QImage::Format_ARGB32);
    icon.fill(QColor(10, 200, 30));
    view.SetIcon(icon);
    return view;
}

void ExpectSameCamera(const CustomViewData& a, const CustomViewData& b)
{
    EXPECT_FLOAT_EQ(a.GetFov(), b.GetFov());
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(a.GetTransformMatrix()[i], b.GetTransformMatrix()[i]) << i;
    EXPECT_EQ(a.IsShowResolutionGate(), b.IsShowResolutionGate());
    EXPECT_FLOAT_EQ(a.GetXFilmOffset(), b.GetXFilmOffset());
    EXPECT_FLOAT_EQ(a.GetYFilmOffset(), b.GetYFilmOffset());
    EXPECT_EQ(a.GetProjectionMode(), b.GetProjectionMode());
    EXPECT_FLOAT_EQ(a.GetMaxX(), b.GetMaxX());
    EXPECT_FLOAT_EQ(a.GetMaxY(), b.GetMaxY());
    EXPECT_FLOAT_EQ(a.GetNear(), b.GetNear());
    EXPECT_FLOAT_EQ(a.GetFar(), b.GetFar());
}

} // namespace

TEST(CustomViewDataTest, ProjectFormRoundTripsEveryMember)
{
    const CustomViewData saved = MovedView();
    TSVariantMap map;
    ASSERT_TRUE(saved.SaveDataToProj(map));
    CustomViewData loaded(QStringLiteral("Custom_4"));
    ASSERT_TRUE(loaded.LoadDataFromProj(map));
    EXPECT_EQ(loaded.GetName(), QStringLiteral("Front close-up"));
    ExpectSameCamera(loaded, saved);
    EXPECT_EQ(loaded.GetIcon().convertToFormat(QImage::Format_ARGB32),
              saved.GetIcon().convertToFormat(QImage::Format_ARGB32));
}

TEST(CustomViewDataTest, GarmentFormCarriesNameAndIconOnly)
{
    TSVariantMap map;
    ASSERT_TRUE(MovedView().SaveDataToPac(map));
    EXPECT_EQ(map.size(), 2u);
    CustomViewData loaded(QStringLiteral("Custom_1"));
    const CustomViewData untouched(QStringLiteral("default camera"));
    loaded.LoadDataFromPac(map);
    EXPECT_EQ(loaded.GetName(), QStringLiteral("Front close-up"));
    EXPECT_FALSE(loaded.GetIcon().isNull());
    ExpectSameCamera(loaded, untouched);
}

TEST(CustomViewDataTest, EmptyIconStaysNull)
{
    CustomViewData view(QStringLiteral("No icon"));
    TSVariantMap map;
    view.SaveDataToProj(map);
    CustomViewData loaded(QStringLiteral("other"));
    loaded.LoadDataFromProj(map);
    EXPECT_TRUE(loaded.GetIcon().isNull());
    EXPECT_EQ(loaded.GetName(), QStringLiteral("No icon"));
}

TEST(CustomViewDataTest, StoredProjectionThatNamesNoneKeepsTheCurrentOne)
{
    for (const TSVariant& stored :
         {TSVariant(int32_t(7)), TSVariant(int32_t(-1)), TSVariant(2.0f)}) {
        TSVariantMap map;
        map.addKeyVal("CameraProjectionMode", stored);
        CustomViewData view(QStringLiteral("view"));
        view.SetProjectionMode(Tessaline::CAMERA_SKETCH_ORTHOGRAPHIC);
        view.LoadCameraProperty(map);
        EXPECT_EQ(view.GetProjectionMode(), Tessaline::CAMERA_SKETCH_ORTHOGRAPHIC);
    }
    TSVariantMap map;
    map.addKeyVal("CameraProjectionMode", int32_t(3));
    CustomViewData view(QStringLiteral("view"));
    view.LoadCameraProperty(map);
    EXPECT_EQ(view.GetProjectionMode(), Tessaline::CAMERA_FRUSTUM);
}

struct LibraryViewsTest : ::testing::Test {
    void SetUp() override
    {
        QorTestSupport::ResetReportState();
        library = Library::GetInstance();
        library->SetShowMessageBox(false);
    }
    void TearDown() override { QorTestSupport::ResetReportState(); }

    // A prop stored under id whose root is a fresh node; returns the root's identity.
    unsigned int AddPropWithRoot(unsigned int id, const QString& path)
    {
        library->AddSceneProp(id, path);
        auto* root = new Tessaline::Transformer3D;
        library->GetSceneProp(id)->SetRoot(root);
        return root->m_ID;
    }

    Library* library = nullptr;
};

TEST_F(LibraryViewsTest, ScenePropsAreWalkedInAscendingKeyOrder)
{
    EXPECT_FALSE(library->IsAnySceneProp());
    const unsigned int root30 = AddPropWithRoot(30, QStringLiteral("/props/chair.obj"));
    const unsigned int root10 = AddPropWithRoot(10, QStringLiteral("/props/stage.obj"));
    const unsigned int root20 = AddPropWithRoot(20, QStringLiteral("/props/stand.obj"));
    EXPECT_TRUE(library->IsAnySceneProp());
    ASSERT_EQ(library->GetScenePropCount(), 3u);
    EXPECT_EQ(library->GetScenePropID(0), root10);
    EXPECT_EQ(library->GetScenePropID(1), root20);
    EXPECT_EQ(library->GetScenePropID(2), root30);
    EXPECT_EQ(library->GetScenePropID(3), 0u);
    EXPECT_EQ(library->GetSceneProp(99), nullptr);
    EXPECT_EQ(library->GetScenePropCount(), 3u);
    ASSERT_NE(library->GetScenePropFileInfo(20), nullptr);
    EXPECT_EQ(library->GetScenePropFileInfo(20)->filePath(), QStringLiteral("/props/stand.obj"));
    library->DeleteAllSceneProp();
}

TEST_F(LibraryViewsTest, DeletingAPropDeletesItsTreeAndRecord)
{
    const unsigned int root = AddPropWithRoot(7, QStringLiteral("/props/chair.obj"));
    AddPropWithRoot(8, QStringLiteral("/props/stage.obj"));
    library->DeleteSceneProp(7);
    EXPECT_FALSE(IsElementLive(root));
    EXPECT_EQ(library->GetSceneProp(7), nullptr);
    EXPECT_EQ(library->GetScenePropFileInfo(7), nullptr);
    EXPECT_EQ(library->GetScenePropCount(), 1u);

    // A file record without a prop goes; the user is told there is no prop.
    library->DeleteSceneProp(7);
    EXPECT_EQ(library->GetScenePropCount(), 1u);

    library->DeleteAllSceneProp();
    EXPECT_EQ(library->GetScenePropCount(), 0u);
    EXPECT_EQ(library->GetScenePropFileInfo(8), nullptr);
}

TEST_F(LibraryViewsTest, SavedViewsAreAddedReplacedAndDeleted)
{
    auto* front = new CustomViewData(QStringLiteral("Front"));
    auto* back = new CustomViewData(QStringLiteral("Back"));
    library->AddCustomViewData(front);
    library->AddCustomViewData(back);
    auto* side = new CustomViewData(QStringLiteral("Side"));
    library->ChangeCustomViewData(front, side);
    ASSERT_EQ(library->GetCustomViewDataList().size(), 2u);
    EXPECT_EQ(library->GetCustomViewDataList()[0], side);

    CustomViewData stranger(QStringLiteral("Stranger"));
    CustomViewData unused(QStringLiteral("Unused"));
    library->ChangeCustomViewData(&stranger, &unused);
    EXPECT_EQ(library->GetCustomViewDataList()[0], side);
    EXPECT_EQ(library->GetCustomViewDataList()[1], back);

    library->DeleteCustomViewData(side);
    ASSERT_EQ(library->GetCustomViewDataList().size(), 1u);
    EXPECT_EQ(library->GetCustomViewDataList()[0], back);

    Tessaline::CommonUtility::EnableThrowWhenAssert(true);
    EXPECT_THROW(library->DeleteCustomViewData(&stranger), std::exception);
    EXPECT_EQ(library->GetCustomViewDataList().size(), 1u);
}
