#include "core/files/AssetsFolder.h"
#include "core/containers/ZipWriting.h"
#include "registry/Library.h"
#include "support/RegistryFixture.h"
#include "trim/ZipperSliderInfo.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

using Tessaline::ZipperSliderInfo;

namespace {

class LibraryZipperPresetsTest : public QorTestSupport::RegistryFixture {
  protected:
    void SetUp() override
    {
        RegistryFixture::SetUp();
        library->SetShowMessageBox(false);
    }

    // A preset archive holding the listed entries ("png", "obj") named after the preset.
    void WritePreset(const QString& folder, const QString& name, const QStringList& kinds)
    {
        const QString parts = WorkFolder() + name + "/";
        ASSERT_TRUE(QDir().mkpath(parts));
        std::set<QString> files;
        const QString base = QFileInfo(name).completeBaseName();
        if (kinds.contains("png")) {
            QImage picture(8, 4, QImage::Format_ARGB32);
            picture.fill(Qt::red);
            ASSERT_TRUE(picture.save(parts + base + ".png"));
            files.insert(parts + base + ".png");
        }
        if (kinds.contains("obj")) {
            QFile model(parts + base + ".obj");
            ASSERT_TRUE(model.open(QIODevice::WriteOnly));
            model.write("v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n");
            model.close();
            files.insert(model.fileName());
        }
        ASSERT_TRUE(Tessaline::MakeZipFile(folder + name, files));
    }
};

TEST_F(LibraryZipperPresetsTest, SizePresetsByIndex)
{
    library->UpdateZipperSizePresetList();
    const QStringList names = library->GetZipperSliderSizePresetList();
    EXPECT_EQ(names, (QStringList{"Custom", "#3", "#5", "#7", "#8", "#10"}));
    const struct {
        int index;
        float size;
    } cases[] = {{0, 0.0f}, {1, 0.0f}, {2, 90.0f}, {3, 110.0f}, {5, 155.0f}, {6, 175.0f}};
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(library->GetZipperSliderSizePreset(c.index), c.size) << c.index;

    library->UpdateZipperSizePresetList();
    EXPECT_EQ(library->GetZipperSliderSizePresetList().size(), 12);
    EXPECT_EQ(library->GetZipperSliderSizePresetList().mid(6), names);
}

TEST_F(LibraryZipperPresetsTest, SliderAndPullerPresetsFromOurOwnPresetFolder)
{
    const QString root = Tessaline::GetAssetsFolderPath() + "Materials/Hardware_and_Trims/Zippers/";
    const QString sliders = root + "Slider/";
    const QString pullers = root + "Puller/";
    ASSERT_TRUE(QDir().mkpath(sliders));
    ASSERT_TRUE(QDir().mkpath(pullers));
    WritePreset(sliders, "b_slider.zsd", {"png", "obj"});
    WritePreset(sliders, "A_slider.zsd", {"png", "obj"});
    WritePreset(sliders, "no_model.zsd", {"png"});
    WritePreset(sliders, "other.zpl", {"png", "obj"}); // a puller file in the slider folder
    QFile broken(sliders + "broken.zsd");
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a zip");
    broken.close();
    WritePreset(pullers, "puller.zpl", {"png", "obj"});

    library->RenewZipperSliderThumbNailPreset();
    library->RenewZipperPullerThumbNailPreset();
    const std::vector<ZipperSliderInfo*>& list = library->GetZipperSliderThumbNailPresetList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->GetFilePath(), sliders + "A_slider.zsd");
    EXPECT_EQ(list[1]->GetFilePath(), sliders + "b_slider.zsd");
    ASSERT_NE(list[0]->GetThumbnail(), nullptr);
    EXPECT_EQ(list[0]->GetThumbnail()->size(), QSize(8, 4));
    ASSERT_EQ(library->GetZipperPullerThumbNailPresetList().size(), 1u);

    // A renewal starts over.
    library->RenewZipperSliderThumbNailPreset();
    EXPECT_EQ(library->GetZipperSliderThumbNailPresetList().size(), 2u);
    library->DeleteZipperSliderThumbNailPresetList();
    EXPECT_TRUE(library->GetZipperSliderThumbNailPresetList().empty());
}

} // namespace
