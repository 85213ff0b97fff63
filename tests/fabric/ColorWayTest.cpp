#include "registry/FabricDocumentFixture.h"

#include "core/image/ImageRecord.h"
#include "fabric/ColorWay.h"
#include "fabric/ColorwayInfo.h"
#include "fabric/ResGarmentData.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

#include <gtest/gtest.h>

#include <QtGui/QPixmap>

#include <cstdio>
#include <memory>

using Tessaline::ColorWay;
using Tessaline::ColorwayInfo;
using Tessaline::Coordination;
using Tessaline::Fabric;

namespace {

// A host that hands out a picture for every capture and counts the camera placements.
class CapturingMainFrame : public QorTestSupport::TestMainFrame {
  public:
    QPixmap* CaptureScreenForThumbnail(const QSize& size, bool) override
    {
        auto* pixmap = new QPixmap(size / 50);
        pixmap->fill(Qt::darkCyan);
        return pixmap;
    }
    void SetCameraTransformationAndShowState3D(Tessaline::CameraDirection,
                                               Tessaline::ZoomExtentsAllType,
                                               unsigned int showState) override
    {
        showStates.push_back(showState);
    }
    std::vector<unsigned int> showStates;
};

class ColorWayTest : public QorTestSupport::FabricDocumentFixture {
  protected:
    void SetUp() override
    {
        FabricDocumentFixture::SetUp();
        first = library->GetFabric(0);
        second = NewFabric("Second");
        library->AddFabric(second, false, false);
        Front(first, 0)->SetBaseColor(vec4(0.1f, 0.0f, 0.0f, 1.0f));
        Front(second, 0)->SetBaseColor(vec4(0.2f, 0.0f, 0.0f, 1.0f));
    }

    unsigned int AddCopy()
    {
        Coordination made = Tessaline::Library::CreateCoordination();
        library->AddCoordination(made);
        return library->GetCurrentCoordinationIndex();
    }

    // Every fabric has one entry per colourway, and colourway c refers to entry c of every
    // fabric, in fabric order.
    void ExpectFacesInStep()
    {
        const ColorWay& colourways = library->GetColorWay();
        for (const auto& fabric : {first, second}) {
            ASSERT_EQ(fabric->GetColorwayInfoListSize(), colourways.size());
        }
        for (std::size_t c = 0; c < colourways.size(); ++c) {
            EXPECT_EQ(colourways[c].GetIndex(), c);
            ASSERT_EQ(colourways[c].m_FabricInfoList.size(), 2u);
            EXPECT_EQ(colourways[c].m_FabricInfoList[0].get(),
                      first->GetColorwayInfo(static_cast<unsigned int>(c)));
            EXPECT_EQ(colourways[c].m_FabricInfoList[1].get(),
                      second->GetColorwayInfo(static_cast<unsigned int>(c)));
        }
    }

    static float Red(const std::shared_ptr<Fabric>& fabric, unsigned int c)
    {
        return Front(fabric, c)->GetBaseColor().x;
    }

    std::shared_ptr<Fabric> first;
    std::shared_ptr<Fabric> second;
};

TEST_F(ColorWayTest, AddingDeletingAndMovingKeepEveryFabricsFacesInStep)
{
    // Add: the new colourway's faces are copies of the current one's, its own objects.
    ASSERT_EQ(AddCopy(), 1u);
    ExpectFacesInStep();
    EXPECT_NE(Front(first, 1), Front(first, 0));
    EXPECT_FLOAT_EQ(Red(first, 1), 0.1f);
    Front(first, 1)->SetBaseColor(vec4(0.5f, 0.0f, 0.0f, 1.0f));
    Front(second, 1)->SetBaseColor(vec4(0.6f, 0.0f, 0.0f, 1.0f));
    ASSERT_EQ(AddCopy(), 2u);
    Front(first, 2)->SetBaseColor(vec4(0.8f, 0.0f, 0.0f, 1.0f));
    ExpectFacesInStep();

    // Move colourway 0 to the end: each fabric's entries move with it.
    ColorwayInfo* const movedFirst = first->GetColorwayInfo(0);
    library->ChangeCoordination(0, 2, false, false);
    ExpectFacesInStep();
    EXPECT_EQ(first->GetColorwayInfo(2), movedFirst);
    EXPECT_FLOAT_EQ(Red(first, 0), 0.5f);
    EXPECT_FLOAT_EQ(Red(second, 0), 0.6f);
    EXPECT_FLOAT_EQ(Red(first, 1), 0.8f);
    EXPECT_EQ(library->GetCurrentCoordinationIndex(), 2u);

    // Delete the middle colourway: the others close up in every fabric.
    library->EraseCoordination(1);
    library->GetColorWay().EraseCoordination(1);
    library->UpdateColorWay(false);
    ExpectFacesInStep();
    EXPECT_FLOAT_EQ(Red(first, 0), 0.5f);
    EXPECT_EQ(first->GetColorwayInfo(1), movedFirst);
}

TEST_F(ColorWayTest, StoredColourwaysFillEveryFabricWithCopiesOfTheFirstEntry)
{
    TSVariantMap record;
    TSVariantList stored;
    for (const char* name : {"A", "B", "C", "D"}) {
        TSVariantMap entry;
        entry.addKeyVal("qsName", TSVariant(name, std::strlen(name)));
        stored.appendVal(entry);
    }
    record.addKeyVal("listColorway", stored);
    library->LoadColorWay(record, 300);
    ASSERT_EQ(library->GetColorWayCount(), 4u);
    EXPECT_EQ(library->GetColorWay()[3].GetName(), QStringLiteral("D"));
    ExpectFacesInStep();
    for (unsigned int c = 1; c < 4; ++c) {
        EXPECT_NE(Front(first, c), Front(first, 0));
        EXPECT_FLOAT_EQ(Red(first, c), 0.1f);
        EXPECT_FLOAT_EQ(Red(second, c), 0.2f);
    }
}

TEST_F(ColorWayTest, SavingTakesSixThumbnailsPerColourwayAndKeepsTheCurrentOne)
{
    CapturingMainFrame host;
    library->SetMainFrameBase(&host);
    AddCopy();
    AddCopy();
    library->SetCurrentCoordination(1, false, false);
    TSVariantMap record;
    library->GetColorWay().Save(record);
    library->SetMainFrameBase(&MainFrame());

    EXPECT_EQ(library->GetCurrentCoordinationIndex(), 1u);
    unsigned int current = 9;
    ASSERT_TRUE(record.toUInt("uiCurrentCoordinationIndex", current));
    EXPECT_EQ(current, 1u);
    TSVariantList stored;
    ASSERT_TRUE(record.toList("listColorway", stored));
    ASSERT_EQ(stored.size(), 3u);
    for (const TSVariant& value : stored) {
        const TSVariantMap entry = value.toMap();
        for (const char* key : {"mapFrontImage", "mapLeftImage", "mapBackImage",
                                "mapFrontAvatarImage", "mapLeftAvatarImage", "mapBackAvatarImage"})
            EXPECT_TRUE(entry.isValid(key)) << key;
    }
    ASSERT_EQ(host.showStates.size(), 18u);
    EXPECT_EQ(host.showStates[0], 3581u);
    EXPECT_EQ(host.showStates[3], 3580u);

    // Read back, each colourway has its six pictures.
    Coordination read;
    read.Load(stored[2].toMap(), 300);
    ASSERT_EQ(read.GetThumbnailImageList().size(), 6u);
    EXPECT_EQ(read.GetThumbanaiIImage(5).size(), QSize(10, 10));
    EXPECT_TRUE(read.GetThumbanaiIImage(6).isNull());
    EXPECT_TRUE(read.GetThumbanaiIImage(-1).isNull());
}

TEST_F(ColorWayTest, OlderSinglePictureLayoutGivesSixThumbnails)
{
    QImage picture(4, 3, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    TSVariantMap entry;
    Tessaline::WriteImage(entry, picture, false);
    Coordination read;
    read.Load(entry, 300);
    ASSERT_EQ(read.GetThumbnailImageList().size(), 6u);
    EXPECT_EQ(read.GetThumbanaiIImage(0).size(), QSize(4, 3));
    for (int i = 1; i < 6; ++i)
        EXPECT_TRUE(read.GetThumbanaiIImage(i).isNull()) << i;
    // Missing keys keep the name and the main colour.
    EXPECT_EQ(read.GetName(), QString());
    EXPECT_EQ(read.GetMainColor(), vec4(-1.0f, -1.0f, -1.0f, 1.0f));
}

TEST_F(ColorWayTest, ListOperationsRenumberAndFindByIdentity)
{
    ColorWay colourways;
    for (const char* name : {"A", "B", "C"})
        colourways.push_back(Coordination(QString::fromLatin1(name)));
    colourways.EraseCoordination(0);
    ASSERT_EQ(colourways.size(), 2u);
    EXPECT_EQ(colourways[0].GetIndex(), 0u);
    EXPECT_EQ(colourways[1].GetIndex(), 1u);
    EXPECT_EQ(colourways[0].GetName(), QStringLiteral("B"));
    int position = -1;
    const Coordination stranger(QStringLiteral("Elsewhere"));
    EXPECT_FALSE(colourways.Contains(Tessaline::ResGarmentData::IdentityOf(&stranger), position));
    EXPECT_EQ(position, 0);
    EXPECT_TRUE(
        colourways.Contains(Tessaline::ResGarmentData::IdentityOf(&colourways[1]), position));
    EXPECT_EQ(position, 1);
}

TEST_F(ColorWayTest, MainColourIsTheMeanOfTheFrontThumbnailOfTheLastReferredFabric)
{
    AddCopy();
    Coordination& colourway = library->GetColorWay()[1];
    colourway.SetMainColor(vec4(0.2f, 0.3f, 0.4f, 1.0f));
    colourway.UpdateMainColor();
    EXPECT_EQ(colourway.GetMainColor(), vec4(0.2f, 0.3f, 0.4f, 1.0f));

    colourway.SetMainColor(vec4(-1.0f, -1.0f, -1.0f, 1.0f));
    colourway.UpdateMainColor();
    EXPECT_EQ(colourway.GetMainColor(), vec4(-1.0f, -1.0f, -1.0f, 1.0f));

    QImage half(2, 1, QImage::Format_ARGB32);
    half.setPixel(0, 0, qRgba(255, 0, 0, 255));
    half.setPixel(1, 0, qRgba(0, 0, 255, 255));
    Front(first, 1)->UpdateThumbnailImage(half);
    QImage green(1, 1, QImage::Format_ARGB32);
    green.fill(qRgba(0, 255, 0, 255));
    Front(second, 1)->UpdateThumbnailImage(green);
    first->SetReferred(true);
    colourway.UpdateMainColor();
    EXPECT_EQ(colourway.GetMainColor(), vec4(0.5f, 0.0f, 0.5f, 1.0f));
    second->SetReferred(true);
    colourway.SetMainColor(vec4(-1.0f, 0.0f, 0.0f, 1.0f));
    colourway.UpdateMainColor();
    EXPECT_EQ(colourway.GetMainColor(), vec4(0.0f, 1.0f, 0.0f, 1.0f));
}

TEST_F(ColorWayTest, SequentialFormCarriesNamesAndTheCurrentIndex)
{
    ColorWay colourways;
    for (const char* name : {"Navy", "Sand"})
        colourways.push_back(Coordination(QString::fromLatin1(name)));
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::tmpfile(), &std::fclose);
    ASSERT_TRUE(colourways.Save(file.get()));
    for (unsigned int version : {300u, 200u}) {
        SCOPED_TRACE(version);
        std::rewind(file.get());
        ColorWay read;
        unsigned int current = 7;
        ASSERT_TRUE(read.Load(file.get(), version, current));
        ASSERT_EQ(read.size(), 2u);
        EXPECT_EQ(read[1].GetName(), QStringLiteral("Sand"));
        EXPECT_EQ(read[1].GetIndex(), 1u);
        EXPECT_EQ(current, version > 255 ? 0u : 7u);
    }
    // A count beyond what the record holds is refused.
    std::unique_ptr<FILE, int (*)(FILE*)> cut(std::tmpfile(), &std::fclose);
    const unsigned int count = 3;
    std::fwrite(&count, sizeof count, 1, cut.get());
    std::rewind(cut.get());
    ColorWay read;
    unsigned int current = 0;
    EXPECT_FALSE(read.Load(cut.get(), 300, current));
}

} // namespace
