#include "registry/FabricDocumentFixture.h"

#include "core/ZipTestArchive.h"
#include "support/FileSizeLimit.h"
#include "fabric/Fabric.h"
#include "fabric/FabricBinaryIO.h"
#include "fabric/FabricLibrary.h"
#include "material/Image.h"
#include "material/Texture.h"
#include "mathsim/TSVariantMap.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QXmlStreamWriter>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <vector>

using QorTestSupport::FabricDocumentFixture;
using Tessaline::Fabric;
using Tessaline::FabricLibrary;
using Tessaline::MATERIAL_FACE_FRONT;
using Tessaline::Texture;

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Every file below folder, recursively.
QStringList FilesBelow(const QString& folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}

FabricLibrary OneFabric(const std::shared_ptr<Fabric>& fabric)
{
    FabricLibrary library;
    library.push_back(fabric);
    return library;
}

} // namespace

class FabricFileFixture : public FabricDocumentFixture {
  protected:
    // A fabric of distinct values everywhere the record reaches.
    std::shared_ptr<Fabric> DistinctFabric()
    {
        auto fabric = NewFabric("Twill");
        fabric->SetFabricName("Twill");
        fabric->SetFabricTypeByProperty("Woven");
        fabric->SetFabricContentByProperty("Cotton 98%, Elastane 2%");
        fabric->SetWidth(1524.0f, false);
        fabric->SetHeight(25000.0f);
        fabric->SetSuK(420000.0f);
        fabric->SetSvK(640000.0f);
        fabric->SetThickness(0.65f);
        fabric->m_enFabricType = FABRIC_DENIM;
        fabric->m_listNonlinearSvK = {{1.0f, 1.0f}, {1.04f, 3.0f}};
        fabric->m_listNonlinearBuK = {{0.0f, 0.0f}, {90.0f, 5000.0f}, {180.0f, 10000.0f}};
        Front(fabric, 0)->SetBaseColor(vec4(0.2f, 0.3f, 0.6f, 1.0f));
        return fabric;
    }
};

TEST_F(FabricFileFixture, ASavedFabricReadsBackEqualInEveryField)
{
    const std::shared_ptr<Fabric> saved = DistinctFabric();
    const QString path = WorkFolder() + "Denim.zfab";
    ASSERT_TRUE(saved->SaveFile(path));
    // The data file is made elsewhere: nothing but the fabric file lands beside it.
    EXPECT_EQ(FilesBelow(WorkFolder()), QStringList{path});

    auto loaded = NewFabric("Loaded");
    loaded->SetRollWidthIndex(3);
    ASSERT_TRUE(loaded->LoadFile(path, false, false, false));
    saved->SetFilePath(path);
    EXPECT_TRUE(*loaded == *saved);
    EXPECT_EQ(loaded->GetFabricName(), QString("Twill"));
    EXPECT_EQ(loaded->GetFabricTypeData(), saved->GetFabricTypeData());
    EXPECT_EQ(loaded->GetFabricContentData(), saved->GetFabricContentData());
    EXPECT_EQ(loaded->IsBackMaterialExist(), saved->IsBackMaterialExist());
    EXPECT_EQ(loaded->IsSideMaterialExist(), saved->IsSideMaterialExist());
    EXPECT_FLOAT_EQ(loaded->GetWidth(), 1524.0f);
    EXPECT_FLOAT_EQ(loaded->GetHeight(), 25000.0f);
    EXPECT_EQ(loaded->GetRollWidthIndex(), 3); // the index is not stored
    EXPECT_TRUE(loaded->GetPhysicalProperty() == saved->GetPhysicalProperty());
    EXPECT_EQ(loaded->m_listNonlinearBuK, saved->m_listNonlinearBuK);
    EXPECT_EQ(loaded->GetPhysicalPropertyName(), QString("Denim"));
    EXPECT_EQ(loaded->GetFilePath(), path);
    EXPECT_EQ(Front(loaded, 0)->GetBaseColor(), vec4(0.2f, 0.3f, 0.6f, 1.0f));
}

TEST_F(FabricFileFixture, TexturesTravelInsideTheFabricFile)
{
    const std::shared_ptr<Fabric> saved = DistinctFabric();
    const QString picture = WritePicture("weave.png", 8, 4, QColor(10, 200, 30));
    ASSERT_TRUE(library->LoadFabricListTexture(picture, OneFabric(saved), MATERIAL_FACE_FRONT));
    const QString path = WorkFolder() + "Textured.zfab";
    ASSERT_TRUE(saved->SaveFile(path));
    QFile::remove(picture);

    auto loaded = NewFabric("Loaded");
    ASSERT_TRUE(loaded->LoadFile(path, false, false, false));
    Texture* texture = loaded->GetTexture(MATERIAL_FACE_FRONT);
    ASSERT_NE(texture, nullptr);
    const QString unpacked = texture->GetRealImageFilePath();
    EXPECT_EQ(QFileInfo(unpacked).fileName(), QString("weave.png"));
    EXPECT_FALSE(unpacked.startsWith(WorkFolder()));
    // Unpacked into a fresh folder that only the user can enter.
    EXPECT_EQ(QFileInfo(QFileInfo(unpacked).absolutePath()).permissions() &
                  (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteOther),
              QFileDevice::Permissions());
    EXPECT_FALSE(loaded->MakeIconPixmap().isNull());
    EXPECT_EQ(loaded->MakeIconPixmap().size(), QSize(8, 4));
    const QImage image(unpacked);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(8, 4));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(10, 200, 30));
}

TEST_F(FabricFileFixture, AFailedSaveLeavesTheEarlierFileAndTheFileBesideIt)
{
    const std::shared_ptr<Fabric> fabric = DistinctFabric();
    const QString path = WorkFolder() + "Denim.zfab";
    ASSERT_TRUE(fabric->SaveFile(path));
    const QByteArray earlier = ReadAll(path);
    const QString beside = WorkFolder() + "Denim.fab";
    {
        QFile file(beside);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("the user's own file");
    }
    fabric->SetFabricName("Changed");
    ASSERT_TRUE(fabric->SaveFile(path));
    EXPECT_EQ(ReadAll(beside), QByteArray("the user's own file"));
    EXPECT_NE(ReadAll(path), earlier);
    const QByteArray second = ReadAll(path);

    // Writes that fail: the save reports it, the file stays as it was, nothing is left.
    fabric->SetFabricName("Lost");
    bool saved = true;
    {
        FileSizeLimit limit(64);
        saved = fabric->SaveFile(path);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadAll(path), second);
    EXPECT_EQ(FilesBelow(WorkFolder()), (QStringList{beside, path}));

    library->SetMainFrameBase(nullptr);
    EXPECT_FALSE(fabric->SaveFile(WorkFolder() + "Frameless.zfab"));
    EXPECT_FALSE(fabric->LoadFile(path, false, false, false));
    library->SetMainFrameBase(&MainFrame());
    EXPECT_FALSE(QFileInfo::exists(WorkFolder() + "Frameless.zfab"));
}

TEST_F(FabricFileFixture, APlainDataFileReadsAndOtherExtensionsDoNot)
{
    const std::shared_ptr<Fabric> saved = DistinctFabric();
    TSVariantMap map;
    map.addKeyVal("uiVersion", Fabric::kFabricFileVersion);
    saved->SaveFAB(map);
    const QString path = WorkFolder() + "Plain.FAB";
    ASSERT_TRUE(map.writeToFile(QFile::encodeName(path).toStdString()));
    {
        // A variant-map file begins with four bytes above the last binary version.
        const QByteArray bytes = ReadAll(path);
        std::uint32_t first = 0;
        std::memcpy(&first, bytes.constData(), 4);
        EXPECT_GT(first, Fabric::kLastBinaryFabricVersion);
    }
    auto loaded = NewFabric("Loaded");
    ASSERT_TRUE(loaded->LoadFile(path, false, false, false));
    EXPECT_EQ(loaded->GetFabricName(), QString("Twill"));
    EXPECT_EQ(loaded->GetPhysicalPropertyName(), QString("Plain"));

    const QString other = WorkFolder() + "Plain.txt";
    QFile::copy(path, other);
    EXPECT_FALSE(NewFabric("Other")->LoadFile(other, false, false, false));
}

TEST_F(FabricFileFixture, PhysicalOnlyChangesOnlyThePhysics)
{
    const std::shared_ptr<Fabric> saved = DistinctFabric();
    const QString path = WorkFolder() + "Physics.zfab";
    ASSERT_TRUE(saved->SaveFile(path));
    auto loaded = NewFabric("Keeps");
    loaded->SetFabricTypeByProperty("Knit");
    loaded->SetWidth(1000.0f, false);
    const vec4 colour = Front(loaded, 0)->GetBaseColor();
    ASSERT_TRUE(loaded->LoadFile(path, false, false, true));
    EXPECT_TRUE(loaded->GetPhysicalProperty() == saved->GetPhysicalProperty());
    EXPECT_EQ(loaded->GetPhysicalPropertyName(), QString("Physics"));
    EXPECT_EQ(loaded->GetFilePath(), path);
    EXPECT_EQ(loaded->GetFabricName(), QString("Keeps"));
    EXPECT_EQ(loaded->GetFabricTypeData(), QString("Knit"));
    EXPECT_FLOAT_EQ(loaded->GetWidth(), 1000.0f);
    EXPECT_EQ(Front(loaded, 0)->GetBaseColor(), colour);
}

TEST_F(FabricFileFixture, HostileOrBrokenFabricFilesAreRefusedWithoutWritingOutside)
{
    const QString staging = WorkFolder() + "staging/";
    QDir().mkpath(staging);
    const std::shared_ptr<Fabric> source = DistinctFabric();
    TSVariantMap map;
    source->SaveFAB(map);
    std::vector<char> record;
    ASSERT_TRUE(map.writeToMemory(record));
    const QByteArray whole(record.data(), int(record.size()));

    struct Case {
        const char* file;
        QByteArray entry;
        QByteArray data;
    };
    const Case cases[] = {
        {"Climbing.zfab", "../escaped.fab", whole},
        {"Absolute.zfab", "/tmp/qor-fabric-escaped.fab", whole},
        {"Backslash.zfab", "..\\escaped.fab", whole},
        {"Truncated.zfab", "Truncated.fab", whole.left(whole.size() / 2)},
        {"Short.zfab", "Short.fab", whole.left(3)},
        {"ImagesOnly.zfab", "weave.png", QByteArray("not really a picture")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString archive = staging + "content.zip";
        QFile::remove(archive);
        {
            ZipTest::ArchiveBuilder builder(archive);
            ASSERT_TRUE(builder.IsOpen());
            ASSERT_TRUE(builder.Add(c.entry, c.data));
        }
        const QString path = WorkFolder() + c.file;
        ASSERT_TRUE(Fabric::PackFabricFile(archive, path, nullptr));
        auto fabric = NewFabric("Untouched");
        fabric->SetFabricTypeByProperty("Kept");
        library->SetShowMessageBox(false);
        EXPECT_FALSE(fabric->LoadFile(path, false, false, false));
        EXPECT_EQ(fabric->GetFabricName(), QString("Untouched"));
        EXPECT_EQ(fabric->GetFabricTypeData(), QString("Kept"));
        EXPECT_TRUE(fabric->GetFilePath().isEmpty());
    }
    EXPECT_FALSE(QFileInfo::exists(WorkFolder() + "escaped.fab"));
    EXPECT_FALSE(QFileInfo::exists(QDir(WorkFolder()).absoluteFilePath("../escaped.fab")));
    EXPECT_FALSE(QFileInfo::exists("/tmp/qor-fabric-escaped.fab"));
}

TEST_F(FabricFileFixture, BinaryPhysicalBlocksReadTheirVersionsAndRefuseShortRecords)
{
    namespace IO = Tessaline::FabricBinaryIO;
    Fabric written;
    written.SetPhysicalPropertyName("Block");
    written.m_listNonlinearSuK = {{1.0f, 1.0f}, {1.2f, 2.5f}};
    written.m_fThickness = 1.25f;
    written.m_fBvLR = 0.5f;
    FILE* stream = std::tmpfile();
    ASSERT_TRUE(written.SavePhysicalForFAB(stream));
    const long size = std::ftell(stream);

    std::rewind(stream);
    Fabric read;
    ASSERT_TRUE(read.LoadPhysicalForFAB(stream, QString(), 13));
    EXPECT_EQ(std::ftell(stream), size);
    EXPECT_TRUE(read.GetPhysicalProperty() == written.GetPhysicalProperty());
    EXPECT_EQ(read.GetPhysicalPropertyName(), QString("Block"));

    // Version 4 stores one buckling ratio and no thickness; the name comes from the file.
    std::rewind(stream);
    Fabric old;
    old.m_fThickness = 3.0f;
    ASSERT_TRUE(old.LoadPhysicalForFAB(stream, "/presets/Wool.fab", 4));
    EXPECT_FLOAT_EQ(old.m_fBuLR, old.m_fBvLR);
    EXPECT_FLOAT_EQ(old.m_fBucklingStiffnessU, old.m_fBucklingStiffnessV);
    EXPECT_FLOAT_EQ(old.m_fThickness, 3.0f);
    EXPECT_EQ(old.GetPhysicalPropertyName(), QString("Wool"));

    // A record cut short anywhere is refused and changes nothing.
    for (long cut : {long(2), long(20), size - 4}) {
        SCOPED_TRACE(cut);
        FILE* shortStream = std::tmpfile();
        std::vector<char> bytes(static_cast<std::size_t>(size));
        std::rewind(stream);
        ASSERT_EQ(std::fread(bytes.data(), 1, bytes.size(), stream), bytes.size());
        std::fwrite(bytes.data(), 1, std::size_t(cut), shortStream);
        std::rewind(shortStream);
        Fabric target;
        const PhysicalProperty before = target.GetPhysicalProperty();
        EXPECT_FALSE(target.LoadPhysicalForFAB(shortStream, QString(), 13));
        EXPECT_TRUE(target.GetPhysicalProperty() == before);
        std::fclose(shortStream);
    }
    // A curve count beyond what the record can hold is refused.
    FILE* huge = std::tmpfile();
    ASSERT_TRUE(Fabric().SavePhysicalForFAB(huge));
    std::fseek(huge, -12, SEEK_END);
    IO::WriteValue(huge, std::uint32_t(0xFFFFFFF0u));
    std::rewind(huge);
    EXPECT_FALSE(Fabric().LoadPhysicalForFAB(huge, QString(), 13));
    std::fclose(huge);
    std::fclose(stream);
}

TEST_F(FabricFileFixture, MetadataNamesRepeatedPropertyNamesApart)
{
    auto silk = NewFabric("One");
    silk->SetPhysicalPropertyName("Silk");
    auto other = NewFabric("Two");
    other->SetPhysicalPropertyName("silk");
    QString xml;
    QXmlStreamWriter writer(&xml);
    std::map<std::shared_ptr<Fabric>, QString> names;
    std::vector<QString> used;
    silk->SaveMetaData(writer, names, used);
    other->SaveMetaData(writer, names, used);
    EXPECT_EQ(names[silk], QString("Silk_0"));
    EXPECT_EQ(names[other], QString("silk_1"));
    EXPECT_TRUE(xml.contains("PhysicalPropertyName=\"Silk_0\""));
    EXPECT_TRUE(xml.contains(QString("Stretch-Warp=\"%1\"").arg(silk->GetSvK(), 0, 'g', 6)));
    EXPECT_EQ(used, (std::vector<QString>{"Silk", "silk"}));
}
