#include "core/files/PresetPath.h"
#include "core/system/ProductInfo.h"
#include "macos/MacBundle.h"
#include "fabric/Fabric.h"
#include "registry/Library.h"
#include "sewingstyle/MultiStitchProperty.h"
#include "sewingstyle/PuckeringProperty.h"
#include "sewingstyle/TopStitchStyleProperty.h"
#include "support/DialogDriver.h"
#include "support/FileFixtures.h"
#include "support/PreferencesSandbox.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

using Tessaline::Library;
using Tessaline::PuckeringProperty;
using Tessaline::TopStitchStyleProperty;

// A preset folder of our own: a private bundle whose resources folder holds the preset
// folders, private "Path" settings, and a fresh registry.
struct LibraryPresetsTest : ::testing::Test {
    PreferencesSandbox preferences;
    QTemporaryDir home;
    QString resources;
    Library* library = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(preferences.isValid());
        ASSERT_TRUE(home.isValid());
        setMacAppBundlePath(home.path() + "/Qor.app");
        resources = home.path() + "/Qor.app/Contents/Resources/";
        Library::DestroyInstance();
        library = Library::GetInstance();
        library->SetShowMessageBox(false);
    }
    void TearDown() override
    {
        Library::DestroyInstance();
        setMacAppBundlePath(QString());
    }

    void Touch(const QString& path, const QByteArray& bytes = "x")
    {
        ASSERT_TRUE(QorTestSupport::WriteFileBytes(path, bytes)) << path.toStdString();
    }
    static void StorePath(const char* key, const QString& value)
    {
        QSettings settings(ProductInfo::GetInstance()->getName(), "Path");
        settings.setValue(key, value);
        settings.sync();
    }
    void WriteThreadPresets(const QByteArray& text)
    {
        Touch(resources + "Preset/Sewing/Thread_Preset.txt", text);
    }
};

TEST_F(LibraryPresetsTest, FabricPresetNamesComeFromTheRememberedFolderSortedAndFoundExactly)
{
    const QString folder = home.path() + "/fabrics";
    Touch(folder + "/Wool.ZFAB");
    Touch(folder + "/Cotton.zfab");
    Touch(folder + "/denim.ZFAB");
    Touch(folder + "/.Hidden.ZFAB");
    Touch(folder + "/Readme.txt");
    Touch(folder + "/Sub.ZFAB/Inner.ZFAB");
    StorePath("pspFilePath", folder);

    library->UpdatePSPList();

    EXPECT_EQ(library->m_PSPFileNameList, QStringList({"Cotton.zfab", "denim.ZFAB", "Wool.ZFAB"}));
    EXPECT_EQ(library->GetPSPIndex("Cotton"), 0);
    EXPECT_EQ(library->GetPSPIndex("cotton"), -1);
    EXPECT_EQ(library->GetPSPIndex("Cotton.zfab"), -1);
    EXPECT_EQ(library->GetPSPIndex("Wool"), 2);
}

TEST_F(LibraryPresetsTest, StitchPresetFolderIsTheStoredTextOrTheBundleFolder)
{
    Touch(resources + "Preset/Sewing/Topstitch_Image/QOR/Single.STP");
    Touch(resources + "Preset/Sewing/Topstitch_Image/QOR/Double.stp");
    EXPECT_EQ(Library::GetStitchPresetFolderPath(),
              resources + "Preset/Sewing/Topstitch_Image/QOR/");
    library->UpdateSTPList();
    EXPECT_EQ(library->m_STPFileNameList, std::vector<QString>({"Double.stp", "Single.STP"}));
    EXPECT_EQ(library->GetSTPIndex("Single.STP"), 1);
    EXPECT_EQ(library->GetSTPIndex("Single"), -1);

    // A stored folder is used as stored, without a check.
    const QString stored = home.path() + "/mine/";
    Touch(stored + "Chain.STP");
    StorePath("stpFilePath", stored);
    EXPECT_EQ(Library::GetStitchPresetFolderPath(), stored);
    library->UpdateSTPList();
    EXPECT_EQ(library->m_STPFileNameList.size(), 3u);
    EXPECT_EQ(library->GetSTPIndex("Chain.STP"), 2);
}

TEST_F(LibraryPresetsTest, ThreadPresetLinesAfterTheHeaderWithSixPartsArePresets)
{
    WriteThreadPresets("Before | 1 | 2 | 3 | 4 | 0.5\n"
                       "notes [Thread Preset] here\n"
                       "Fine | 1 | 2 | 3 | 4 | 0.25\n"
                       "Five | 1 | 2 | 3 | 4\n"
                       "Bars|1|2|3|4|0.3\n"
                       "[Thread Preset]\n"
                       "Odd | x | 7 | -2 | 9 | thick\n"
                       " | 0 | 0 | 0 | 0 | 1.5\n");
    library->UpdateThreadThicknessPresetList();

    const auto& list = library->m_ThreadThicknessPresetList;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].m_Name, "Fine");
    EXPECT_EQ(list[0].m_ThreadType, 1);
    EXPECT_EQ(list[0].m_CottonYarnSizeIndex, 2);
    EXPECT_EQ(list[0].m_PlySizeIndex, 3);
    EXPECT_EQ(list[0].m_TexIndex, 4);
    EXPECT_FLOAT_EQ(list[0].m_ThreadThickness, 0.25f);
    // Parts that are not numbers read as 0.
    EXPECT_EQ(list[1].m_Name, "Odd");
    EXPECT_EQ(list[1].m_ThreadType, 0);
    EXPECT_EQ(list[1].m_PlySizeIndex, -2);
    EXPECT_FLOAT_EQ(list[1].m_ThreadThickness, 0.0f);
    EXPECT_EQ(list[2].m_Name, "");
    EXPECT_FLOAT_EQ(list[2].m_ThreadThickness, 1.5f);
}

TEST_F(LibraryPresetsTest, MissingThreadPresetFileTellsTheUserAndAddsNone)
{
    library->SetShowMessageBox(true);
    QorTestSupport::DialogDriver driver("OK");
    library->UpdateThreadThicknessPresetList();
    EXPECT_TRUE(library->m_ThreadThicknessPresetList.empty());
    EXPECT_EQ(driver.SeenDialogs().size(), 1u);
}

TEST_F(LibraryPresetsTest, ShippedThreadPresetFileReadsIntoPresets)
{
    const QString shipped =
        QStringLiteral(QOR_SOURCE_DIR "/resources/Preset/Sewing/Thread_Preset.txt");
    WriteThreadPresets(QorTestSupport::ReadFileBytes(shipped));
    library->UpdateThreadThicknessPresetList();
    ASSERT_GE(library->m_ThreadThicknessPresetList.size(), 1u);
    for (const auto& preset : library->m_ThreadThicknessPresetList) {
        EXPECT_FALSE(preset.m_Name.isEmpty());
        EXPECT_GT(preset.m_ThreadThickness, 0.0f);
    }
}

TEST_F(LibraryPresetsTest, PuckeringFolderWithoutReadablePresetsGivesOneDefault)
{
    Touch(resources + "Preset/Sewing/Puckering/Broken.PTP", "not a preset");
    library->SetShowMessageBox(true);
    QorTestSupport::DialogDriver driver("OK");
    library->UpdatePTPList();

    ASSERT_EQ(library->m_PTPList.size(), 1u);
    ASSERT_EQ(driver.SeenDialogs().size(), 1u);
    EXPECT_TRUE(driver.SeenDialogs()[0].message.contains("No Puckering Preset files (PTP)."));
    EXPECT_EQ(library->GetPTP(0), library->m_PTPList[0]);
    EXPECT_EQ(library->GetPTP(1), nullptr);
    EXPECT_EQ(library->GetPTP(-1), nullptr);
}

TEST_F(LibraryPresetsTest, MultiStitchNamesStartWithNone)
{
    Touch(resources + "Preset/Sewing/Multi_Stitch/QOR/Twin.MSTP");
    Touch(resources + "Preset/Sewing/Multi_Stitch/QOR/Cover.mstp");
    library->UpdateMSTPList();
    EXPECT_EQ(library->m_MSTPFileNameList,
              std::vector<QString>({"None", "Cover.mstp", "Twin.MSTP"}));
}

TEST_F(LibraryPresetsTest, SewingScanStopsAtTheFirstUnreadableFile)
{
    Touch(resources + "Preset/Sewing/Multi_Stitch/QOR/A.SEW", "unreadable");
    Touch(resources + "Preset/Sewing/Multi_Stitch/QOR/B.SEW", "unreadable");
    library->UpdateSEWList();
    EXPECT_TRUE(library->m_SEWList.empty());
}

TEST_F(LibraryPresetsTest, EqualSewingStylesAreListedOnceWithOneReference)
{
    auto* first = new TopStitchStyleProperty("Edge");
    TopStitchStyleProperty twin("Edge");
    auto* other = new TopStitchStyleProperty("Cover");
    library->AddTSSPList(first);
    library->AddTSSPList(&twin);
    library->AddTSSPList(other);
    ASSERT_EQ(library->m_SEWList, std::vector<TopStitchStyleProperty*>({first, other}));
    EXPECT_EQ(first->GetReferCount(), 1u);
    EXPECT_EQ(twin.GetReferCount(), 0u);

    // Shown in the current list; a style already there by value is shown in its place.
    auto* listed = new TopStitchStyleProperty("Cover");
    library->GetCurrentTopStitchStyleList().push_back(listed);
    library->RefreshSEWListToListWidget();
    const auto& current = library->GetCurrentTopStitchStyleList();
    ASSERT_EQ(current.size(), 2u);
    EXPECT_EQ(current[0], listed);
    EXPECT_EQ(current[1], first);
    EXPECT_TRUE(first->IsShowOnListWidget());
    library->GetCurrentTopStitchStyleList().clear();
    delete listed;
}

TEST_F(LibraryPresetsTest, EqualPuckeringPresetsAreListedOnce)
{
    auto* first = new PuckeringProperty("a.png");
    PuckeringProperty twin("a.png");
    library->AddPTPList(first);
    library->AddPTPList(&twin);
    library->AddPTPList(nullptr);
    EXPECT_EQ(library->m_PTPList, std::vector<PuckeringProperty*>({first}));
}

TEST_F(LibraryPresetsTest, StartUpListsFromAnEmptyBundle)
{
    library->UpdateStitchPresetLists();
    EXPECT_TRUE(library->m_PSPFileNameList.isEmpty());
    EXPECT_TRUE(library->m_STPFileNameList.empty());
    EXPECT_EQ(library->m_MSTPFileNameList, std::vector<QString>({"None"}));
    ASSERT_EQ(library->m_MSTPList.size(), 1u);
    EXPECT_EQ(library->m_MSTPList[0]->GetMultiStitchPresetName(), QString("None"));
    EXPECT_TRUE(library->m_PSPList.empty());
    EXPECT_TRUE(library->m_PartialPSPList.empty());
    EXPECT_EQ(library->GetPSP(0), nullptr);
    EXPECT_EQ(library->m_PTPList.size(), 1u);
}

TEST_F(LibraryPresetsTest, FabricPresetsAreListedByNameAndReadOnFirstUse)
{
    // A fabric preset folder of our own, remembered as the user's.
    const QString folder = home.path() + "/fabric presets";
    ASSERT_TRUE(QDir().mkpath(folder));
    QSettings(PreferencesSandbox::productName, "Path").setValue("pspFilePath", folder);
    ASSERT_EQ(QDir(Tessaline::GetPropertyEditorPresetPath(Tessaline::PATH_PRESET_FABRIC)),
              QDir(folder));
    for (const char* name : {"b_denim.ZFAB", "A_cotton.zfab", "notes.txt"}) {
        QFile file(folder + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    library->UpdatePSPList();
    EXPECT_EQ(library->m_PSPFileNameList, QStringList({"A_cotton.zfab", "b_denim.ZFAB"}));
    ASSERT_EQ(library->m_PSPList.size(), 2u);
    EXPECT_EQ(library->m_PSPList[0], nullptr); // nothing is read at start
    EXPECT_EQ(library->GetPSPIndex("b_denim"), 1);

    // Read once, then kept; an index outside the list reads the first preset.
    const std::shared_ptr<Tessaline::Fabric> first = library->GetPSP(7);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(library->GetPSP(0), first);
    EXPECT_NE(library->GetPSP(1), first);
    EXPECT_EQ(library->m_PSPList[1], library->GetPSP(1));
}
