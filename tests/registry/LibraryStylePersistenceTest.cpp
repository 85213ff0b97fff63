#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "mathsim/vec3.h"
#include "registry/Library.h"
#include "sewingstyle/PuckeringProperty.h"
#include "sewingstyle/TopStitchStyleProperty.h"
#include "support/RegistryFixture.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QtEndian>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

#include <cstdio>
#include <memory>

using Tessaline::PuckeringProperty;
using Tessaline::PuckeringPropertyLibrary;
using Tessaline::TopStitchStyleProperty;
using Tessaline::TopStitchStylePropertyLibrary;

namespace {

class LibraryStylePersistenceTest : public QorTestSupport::RegistryFixture {
  protected:
    void SetUp() override
    {
        RegistryFixture::SetUp();
        library->SetShowMessageBox(false);
    }

    TopStitchStyleProperty* AddStyle(const QString& name)
    {
        auto* style = new TopStitchStyleProperty(name);
        library->GetCurrentTopStitchStyleList().InsertElement(style);
        style->MinusRefer();
        return style;
    }

    static TSVariantMap MapOf(TopStitchStyleProperty& style)
    {
        TSVariantMap map;
        style.Save(map);
        return map;
    }
};

TEST_F(LibraryStylePersistenceTest, TopStitchStylesRoundTripThroughTheirRecords)
{
    TopStitchStyleProperty first("Stitch A");
    first.SetStitchModelType(1);
    first.SetUseSameSpecification(true);
    TopStitchStyleProperty second("Stitch B");
    second.SetUseSameMaterial(true);
    TSVariantList list;
    list.appendVal(TSVariant(MapOf(first)));
    list.appendVal(TSVariant(int32_t(5))); // not a map: skipped
    list.appendVal(TSVariant(MapOf(second)));

    AddStyle("Default");
    library->SetOffsetTopStitchStylePropertyIndex(0);
    TopStitchStylePropertyLibrary loaded;
    library->LoadTopStitchStylePropertyList(list, WorkFolder(), 1000, loaded, false);

    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[0]->GetName(), QString("Stitch A"));
    EXPECT_EQ(loaded[0]->GetStitchModelType(), 1);
    EXPECT_TRUE(loaded[0]->GetUseSameSpecification());
    EXPECT_FALSE(loaded[0]->GetUseSameMaterial());
    EXPECT_EQ(loaded[1]->GetName(), QString("Stitch B"));
    EXPECT_TRUE(loaded[1]->GetUseSameMaterial());
    EXPECT_EQ(*loaded[1], second);
    // A replacing read: the current list holds the read styles; with a main frame the
    // first read style is placed after the rows present (the emptied list: 0).
    EXPECT_EQ(library->GetCurrentTopStitchStyleList().size(), 2u);
    EXPECT_EQ(library->GetOffsetSewingStylePropertyIndex(), 0u);
    EXPECT_EQ(library->GetTopStitchStyleContainerLibrary()->size(), 3u);
}

TEST_F(LibraryStylePersistenceTest, OlderFlagNamesAreRead)
{
    TSVariantMap map;
    map.addKeyVal("bApplyTransformationToAllTopstitches", TSVariant(true));
    map.addKeyVal("bApplyMaterialToAllTopstitches", TSVariant(true));
    TopStitchStyleProperty style;
    style.SetStitchModelType(1);
    style.Load(map, QString(), 1000);
    EXPECT_TRUE(style.GetUseSameSpecification());
    EXPECT_TRUE(style.GetUseSameMaterial());
    EXPECT_EQ(style.GetStitchModelType(), 0); // the object flag becomes true
}

TEST_F(LibraryStylePersistenceTest, AppendingReadsFollowTheRowsPresent)
{
    AddStyle("A");
    AddStyle("B");
    AddStyle("C")->Select();
    TopStitchStyleProperty d("D"), e("E");
    TSVariantList list;
    list.appendVal(TSVariant(MapOf(d)));
    list.appendVal(TSVariant(MapOf(e)));
    TopStitchStylePropertyLibrary loaded;
    library->LoadTopStitchStylePropertyList(list, WorkFolder(), 1000, loaded, true);

    EXPECT_EQ(library->GetOffsetSewingStylePropertyIndex(), 3u);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(library->GetTopStitchStyleProperty(3), loaded[0]);
    EXPECT_EQ(library->GetTopStitchStyleProperty(4), loaded[1]);
    EXPECT_FALSE(library->GetTopStitchStyleProperty(2)->IsSelected());
}

TEST_F(LibraryStylePersistenceTest, TheWritersTakeOnlyShownStylesThatTheGarmentUses)
{
    // No line uses these styles: nothing is written.
    AddStyle("A");
    AddStyle("B")->HideOnListWidget();
    TSVariantList list;
    library->SaveTopStitchStylePropertyList(list);
    library->SaveSelectedTopStitchStylePropertyList(list);
    library->SavePuckeringPropertyList(list);
    EXPECT_TRUE(list.empty());
}

// The older sequential form: a little-endian count, then element records.
class SequentialStyleFile {
  public:
    explicit SequentialStyleFile(const std::vector<QString>& names) : m_File(std::tmpfile())
    {
        unsigned char count[4];
        qToLittleEndian<std::uint32_t>(static_cast<std::uint32_t>(names.size()), count);
        std::fwrite(count, 1, sizeof count, m_File);
        for (const QString& name : names) {
            TopStitchStyleProperty style(name);
            style.Element::Save(m_File);
        }
        std::rewind(m_File);
    }
    ~SequentialStyleFile() { std::fclose(m_File); }
    FILE* get() const { return m_File; }

  private:
    FILE* m_File;
};

TEST_F(LibraryStylePersistenceTest, SequentialListsByVersion)
{
    AddStyle("Default");
    {
        SequentialStyleFile file({"Old"});
        TopStitchStylePropertyLibrary loaded;
        library->LoadTopStitchStylePropertyList(file.get(), WorkFolder(), 227, loaded, true);
        EXPECT_TRUE(loaded.empty());
        EXPECT_EQ(std::ftell(file.get()), 0L); // nothing read
    }
    {
        SequentialStyleFile file({"First", "Second"});
        TopStitchStylePropertyLibrary loaded;
        library->LoadTopStitchStylePropertyList(file.get(), WorkFolder(), 300, loaded, true);
        ASSERT_EQ(loaded.size(), 2u);
        EXPECT_EQ(loaded[0]->GetName(), QString("First"));
        EXPECT_EQ(loaded[1]->GetName(), QString("Second"));
        EXPECT_EQ(library->GetOffsetSewingStylePropertyIndex(), 1u);
    }
    {
        // Records of 261 and older carry a block that cannot be read: the list ends.
        SequentialStyleFile file({"Old"});
        TopStitchStylePropertyLibrary loaded;
        library->LoadTopStitchStylePropertyList(file.get(), WorkFolder(), 250, loaded, true);
        EXPECT_TRUE(loaded.empty());
    }
}

TEST_F(LibraryStylePersistenceTest, AnOlderFilesEmptyDefaultStyleIsDropped)
{
    AddStyle("A");
    AddStyle("B");
    // A freshly read style has no preset and the empty-slot picture in every stitch.
    SequentialStyleFile file({"Default_Sewing_Style", "Second", "Default_Sewing_Style"});
    TopStitchStylePropertyLibrary loaded;
    library->LoadTopStitchStylePropertyList(file.get(), WorkFolder(), 300, loaded, true);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(loaded[0]->GetName(), QString("Second"));
    EXPECT_EQ(library->GetTopStitchStyleProperty(2), loaded[0]);
    EXPECT_EQ(library->GetOffsetSewingStylePropertyIndex(), 3u); // the rows when the last went
}

TEST_F(LibraryStylePersistenceTest, PuckeringStylesRoundTripAndTheDefaultIsMatched)
{
    auto* defaultStyle = new PuckeringProperty("default.png");
    library->GetCurrentPuckeringStyleList().InsertElement(defaultStyle);
    defaultStyle->MinusRefer();
    PuckeringProperty same("default.png"), other("other.png");
    TSVariantList list;
    for (PuckeringProperty* style : {&same, &other}) {
        TSVariantMap map;
        style->Save(map);
        list.appendVal(TSVariant(std::move(map)));
    }
    // A replacing read empties the current list: nothing to match, both are added.
    PuckeringPropertyLibrary loaded;
    library->LoadPuckeringPropertyList(list, WorkFolder(), 1000, loaded, false);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(loaded[1]->GetPuckeringSourceFilePath(), QString("other.png"));

    EXPECT_EQ(library->GetCurrentPuckeringStyleList().size(), 2u);

    // Appending keeps the styles present and places the read ones after them.
    PuckeringPropertyLibrary appended;
    library->LoadPuckeringPropertyList(list, WorkFolder(), 1000, appended, true);
    EXPECT_EQ(appended.size(), 2u);
    EXPECT_EQ(library->GetOffsetPuckeringPropertyIndex(), 2u);
    EXPECT_EQ(library->GetPuckeringStyle(2), appended[0]);
}

class StyleNotificationFrame : public Tessaline::MainFrameBase {
  public:
    void AddTopStitchStyleListFromFile(QStringList& paths) override { added += paths; }
    void UpdateTopStitchStyleProperty() override { ++styleUpdates; }
    void UpdatePuckeringStyleProperty() override { ++styleUpdates; }
    QStringList added;
    int styleUpdates = 0;
};

TEST_F(LibraryStylePersistenceTest, ForwardersReachTheMainFrameOnlyWhenThereIsOne)
{
    QStringList paths{"a.tss"};
    StyleNotificationFrame frame;
    library->SetMainFrameBase(nullptr);
    library->AddTopstitchStyleList(paths);
    library->RefreshTopStitchStylePropertyToPatternEditor(false);
    library->SetMainFrameBase(&frame);
    library->AddTopstitchStyleList(paths);
    library->RefreshTopStitchStylePropertyToPatternEditor(false);
    library->RefreshPuckeringStylePropertyToPatternEditor(false);
    library->SetMainFrameBase(&MainFrame());
    EXPECT_EQ(frame.added, paths);
    EXPECT_EQ(frame.styleUpdates, 2);
}

} // namespace

namespace {

class LibraryStitchThumbnailTest : public QorTestSupport::RegistryFixture {
  protected:
    void SetUp() override
    {
        RegistryFixture::SetUp();
        library->SetShowMessageBox(false);
    }

    // Left half opaque (red 200, green 100, blue 50), right half transparent.
    QString WritePicture(int width, int height)
    {
        QImage picture(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                picture.setPixel(x, y,
                                 x < width / 2 ? qRgba(200, 100, 50, 255) : qRgba(0, 0, 0, 0));
        const QString path =
            WorkFolder() + QStringLiteral("stitch_%1x%2.png").arg(width).arg(height);
        EXPECT_TRUE(picture.save(path));
        return path;
    }
};

TEST_F(LibraryStitchThumbnailTest, TheStripIsTenTilesOfATenthOfThePicture)
{
    std::unique_ptr<QPixmap> strip(
        library->CreateStitchThumbnailImage(WritePicture(100, 40), vec3(1.0f, 0.0f, 0.0f), false));
    ASSERT_NE(strip, nullptr);
    const QImage image = strip->toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(image.size(), QSize(100, 4));
    for (int repeat = 0; repeat < 10; ++repeat) {
        const QRgb opaque = image.pixel(repeat * 10 + 1, 2);
        EXPECT_EQ(qRed(opaque), 200);
        EXPECT_EQ(qGreen(opaque), 0);
        EXPECT_EQ(qBlue(opaque), 0);
        EXPECT_EQ(qAlpha(opaque), 255);
        EXPECT_EQ(qAlpha(image.pixel(repeat * 10 + 8, 2)), 0);
    }
}

TEST_F(LibraryStitchThumbnailTest, ANarrowPictureIsNotReduced)
{
    std::unique_ptr<QPixmap> strip(
        library->CreateStitchThumbnailImage(WritePicture(10, 200), vec3(0.5f, 1.0f, 1.0f), false));
    ASSERT_NE(strip, nullptr);
    const QImage image = strip->toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(image.size(), QSize(100, 200));
    // trunc(0.5 * 255) * 200 / 255 = 127 * 200 / 255 = 99.
    EXPECT_EQ(qRed(image.pixel(0, 0)), 99);
    EXPECT_EQ(qGreen(image.pixel(0, 0)), 100);
}

TEST_F(LibraryStitchThumbnailTest, ADesaturatedStripIsGreyUnderWhite)
{
    std::unique_ptr<QPixmap> strip(
        library->CreateStitchThumbnailImage(WritePicture(10, 20), vec3(1.0f, 1.0f, 1.0f), true));
    ASSERT_NE(strip, nullptr);
    const QRgb opaque = strip->toImage().convertToFormat(QImage::Format_ARGB32).pixel(0, 0);
    EXPECT_NE(qRed(opaque), 200); // the source's colour is gone
    EXPECT_EQ(qRed(opaque), qGreen(opaque));
    EXPECT_EQ(qGreen(opaque), qBlue(opaque));
    EXPECT_EQ(qAlpha(opaque), 255);
}

TEST_F(LibraryStitchThumbnailTest, MissingAndUnknownFilesGiveNoStrip)
{
    EXPECT_EQ(library->CreateStitchThumbnailImage(QString(), vec3(1, 1, 1), false), nullptr);
    EXPECT_EQ(library->CreateStitchThumbnailImage(WorkFolder() + "none.png", vec3(1, 1, 1), false),
              nullptr);
    QFile text(WorkFolder() + "text.png");
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    EXPECT_EQ(library->CreateStitchThumbnailImage(text.fileName(), vec3(1, 1, 1), false), nullptr);
}

} // namespace
