#include "core/files/PresetPath.h"

#include "core/system/ProductInfo.h"
#include "macos/MacBundle.h"
#include "support/FileFixtures.h"
#include "support/ScopedEnvironmentVariable.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

#include <map>
#include <memory>

using Tessaline::PATH_PRESET;

// A private home (assets folder), bundle (resources folder) and "Path" settings file.
struct PresetPathTest : ::testing::Test {
    QTemporaryDir home;
    std::unique_ptr<ScopedEnvironmentVariable> homeVariable;
    ProductInfo saved = *ProductInfo::GetInstance();
    QString assets;
    QString resources;

    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        homeVariable =
            std::make_unique<ScopedEnvironmentVariable>("HOME", QFile::encodeName(home.path()));
        ProductInfo::GetInstance()->setInfo(1, 6, 1, 100, 7, "QorPresetTest", 1);
        setMacAppBundlePath(home.path() + "/Qor.app");
        assets = home.path() + "/Documents/qor/Assets_ver_6.1.100/";
        resources = home.path() + "/Qor.app/Contents/Resources/";
        StorePaths({});
    }

    void TearDown() override
    {
        StorePaths({});
        *ProductInfo::GetInstance() = saved;
        setMacAppBundlePath(QString());
        homeVariable.reset();
    }

    // Replaces the whole "Path" settings file's content.
    static void StorePaths(const std::map<QString, QString>& values)
    {
        QSettings settings("QorPresetTest", "Path");
        settings.clear();
        for (const auto& entry : values)
            settings.setValue(entry.first, entry.second);
    }

    // An existing folder below the home folder, with its trailing "/".
    QString MakeFolder(const QString& name) const
    {
        const QString folder = home.path() + "/" + name + "/";
        EXPECT_TRUE(QDir().mkpath(folder));
        return folder;
    }
};

// With nothing remembered every kind starts in its default folder, or nowhere.
TEST_F(PresetPathTest, DefaultFoldersOfEveryKind)
{
    enum Base { N, A, R }; // none (the empty string), assets, resources
    struct Default {
        Base base;
        const char* folder;
    };
    struct Case {
        int kind;
        Default load, save, property;
    };
    const Default none = {N, ""};
    const Case cases[] = {
        {0, {A, "Project/"}, {A, "Project/"}, {A, "Project/"}},
        {1, {A, "Materials/Fabric"}, {A, "Materials/Fabric"}, {A, "Materials/Fabric"}},
        {2,
         {R, "Preset/Sewing/Multi_Stitch/QOR/"},
         {R, "Preset/Sewing/Multi_Stitch/QOR/"},
         {R, "Preset/Sewing/Multi_Stitch/QOR/"}},
        {3,
         {R, "Preset/Sewing/Seam_Allowance_Puckering/"},
         {R, "Preset/Sewing/Seam_Allowance_Puckering/"},
         {R, "Preset/Sewing/Seam_Allowance_Puckering/"}},
        {4,
         {R, "Preset/Simulation_Property/"},
         {R, "Preset/Simulation_Property/"},
         {R, "Preset/Simulation_Property/"}},
        {5, {A, "Garment/"}, {A, "Garment/"}, {A, "Garment/"}},
        {6, {A, "Avatar/Body/"}, {A, "Avatar/Body/"}, {A, "Avatar/Body/"}},
        {7, {A, "Avatar/Pose/"}, {A, "Avatar/Pose/"}, {A, "Avatar/Pose/"}},
        {8, {A, "Avatar/Motion/"}, {A, "Avatar/Motion/"}, {A, "Avatar/Motion/"}},
        {9,
         {A, "Materials/Hardware_and_Trims/Shoulder_Pads/"},
         {A, "Materials/Hardware_and_Trims/Shoulder_Pads/"},
         {A, "Materials/Hardware_and_Trims/Shoulder_Pads/"}},
        {10, {A, "Avatar/Hanger/"}, none, {A, "Avatar/Hanger/"}},
        {11, none, none, none},
        {12, {A, "Palette/"}, none, none},
        {13, {A, "Project/"}, {A, "Project/"}, {A, "Project/"}},
        {14, {A, "Autosave/"}, none, none},
        {15, none, none, none},
        {16, {A, "Palette/"}, none, none},
        {17,
         {R, "Preset/Bond_SeamTaping/"},
         {A, "Materials/Fabric"},
         {R, "Preset/Bond_SeamTaping/"}},
        {18, none, none, {A, "Project/"}},
        {19, none, none, {A, "Project/"}},
        {20, none, none, none},
        {21, none, none, {A, "Project/"}},
        {22, none, none, {R, "Preset/Sewing/Puckering/"}},
        {23, {A, "Blocks/"}, none, none},
        {24, {R, "Preset/Modular/"}, none, none},
        {25, none, none, none},
        {26, {A, "Materials/Fabric_Normal_Map/"}, none, none},
        {27, {A, "Garment_Information/Default_Garment_Information.json"}, none, none},
        {28, {A, "Materials/Hardware_and_Trims/"}, {A, "Materials/Hardware_and_Trims/"}, none},
        {29, {A, "Avatar/APF/"}, none, {A, "Avatar/APF/"}},
        {30, {A, "Garment_Information/SizeChart/"}, none, none},
        {31, none, none, none},
        {-1, none, none, none},
    };
    const auto expected = [this](const Default& d) {
        const QString base = d.base == A ? assets : d.base == R ? resources : QString();
        return base + d.folder;
    };
    for (const Case& c : cases) {
        const PATH_PRESET kind = static_cast<PATH_PRESET>(c.kind);
        EXPECT_EQ(Tessaline::GetLoadFileDialogPath(kind), expected(c.load)) << c.kind;
        EXPECT_EQ(Tessaline::GetSaveFileDialogPath(kind), expected(c.save)) << c.kind;
        EXPECT_EQ(Tessaline::GetPropertyEditorPresetPath(kind), expected(c.property)) << c.kind;
    }
}

TEST_F(PresetPathTest, RememberedFoldersAreTakenByTheRulesOfTheirKind)
{
    const QString folder = MakeFolder("Remembered");
    const QString file = folder + "file.zprj";
    ASSERT_TRUE(QorTestSupport::WriteFileBytes(file, "x"));
    const QString gone = home.path() + "/Gone";
    enum Dialog { Load, Save, Property };
    struct Case {
        const char* name;
        Dialog dialog;
        int kind;
        std::map<QString, QString> stored;
        QString expected;
    };
    const Case cases[] = {
        {"current key is not tested", Load, 5, {{"CurrentPacFilePath", gone}}, gone},
        {"current key wins",
         Load,
         5,
         {{"CurrentPacFilePath", gone}, {"garmentFilePath", folder}},
         gone},
        {"legacy key must be a folder", Load, 5, {{"garmentFilePath", gone}}, assets + "Garment/"},
        {"legacy folder", Load, 5, {{"garmentFilePath", folder}}, folder},
        {"save takes any legacy text", Save, 5, {{"garmentFilePath", gone}}, gone},
        {"property tests the folder",
         Property,
         6,
         {{"avatarFilePath", gone}},
         assets + "Avatar/Body/"},
        {"open reads CurrenSAP",
         Load,
         3,
         {{"CurrentSAPFilePath", gone}},
         resources + "Preset/Sewing/Seam_Allowance_Puckering/"},
        {"open reads CurrenSAP", Load, 3, {{"CurrenSAPFilePath", gone}}, gone},
        {"save reads CurrentSAP", Save, 3, {{"CurrentSAPFilePath", gone}}, gone},
        {"project file's folder", Load, 0, {{"projectFilePath", file}}, folder},
        {"project file's folder must exist",
         Load,
         0,
         {{"projectFilePath", gone + "/a.zprj"}},
         assets + "Project/"},
        {"save takes the project file's folder",
         Save,
         0,
         {{"projectFilePath", gone + "/a.zprj"}},
         gone + "/"},
        {"property takes the project file's folder",
         Property,
         0,
         {{"projectFilePath", file}},
         folder},
        {"versioned multi-stitch key", Load, 2, {{"mstpFilePath 6.1", folder}}, folder},
        {"other versions' multi-stitch key",
         Load,
         2,
         {{"mstpFilePath", folder}, {"mstpFilePath 6.0", folder}},
         resources + "Preset/Sewing/Multi_Stitch/QOR/"},
        {"custom palette gets its slash",
         Load,
         16,
         {{"CustomPaletteFolderPath", "/Users/x/palettes"}},
         "/Users/x/palettes/"},
        {"custom palette keeps one slash", Load, 16, {{"CustomPaletteFolderPath", folder}}, folder},
        {"garment information of a deleted file",
         Load,
         27,
         {{"GarmentInfoFilePath", gone + ".json"}},
         assets + "Garment_Information/Default_Garment_Information.json"},
        {"garment information file", Load, 27, {{"GarmentInfoFilePath", file}}, file},
        {"trim key taken as read", Load, 28, {{"CurrentTrimFilePath", gone}}, gone},
        {"trim key stored empty", Save, 28, {{"CurrentTrimFilePath", ""}}, ""},
        {"palette legacy text", Load, 12, {{"paletteFilePath", gone}}, gone},
        {"apf file as stored", Load, 29, {{"apfFilePath", gone + "/a.apf"}}, gone + "/a.apf"},
        {"apf file's folder must exist",
         Property,
         29,
         {{"apfFilePath", gone + "/a.apf"}},
         assets + "Avatar/APF/"},
        {"rqp folder", Property, 20, {{"rqpFilePath", folder}}, folder},
        {"missing rqp folder", Property, 20, {{"rqpFilePath", gone}}, ""},
        {"missing block group folder", Save, 25, {{"LatestSaveToBlockGroupFolderPath", gone}}, ""},
        {"partial fabric save uses pspFilePath",
         Save,
         17,
         {{"partialpspFilePath", folder}, {"pspFilePath", gone}},
         gone},
        {"partial fabric open uses its own key",
         Load,
         17,
         {{"partialpspFilePath", folder}},
         folder},
        {"simulation presets have no remembered folder",
         Property,
         4,
         {{"smpFilePath", folder}, {"CurrentSMPFilePath", folder}},
         resources + "Preset/Simulation_Property/"},
    };
    for (const Case& c : cases) {
        StorePaths(c.stored);
        const PATH_PRESET kind = static_cast<PATH_PRESET>(c.kind);
        const QString path = c.dialog == Load   ? Tessaline::GetLoadFileDialogPath(kind)
                             : c.dialog == Save ? Tessaline::GetSaveFileDialogPath(kind)
                                                : Tessaline::GetPropertyEditorPresetPath(kind);
        EXPECT_EQ(path, c.expected) << c.name;
    }
}

TEST_F(PresetPathTest, MultiStitchKeyNamesTheRunningVersion)
{
    EXPECT_EQ(Tessaline::GetMSTPRegistryKeyName(), QString("mstpFilePath 6.1"));
    ProductInfo::DestroyInstance();
    EXPECT_EQ(Tessaline::GetMSTPRegistryKeyName(), QString("mstpFilePath"));
}

TEST_F(PresetPathTest, ButtonStyleFoldersLieInTheAssetsFolder)
{
    EXPECT_EQ(Tessaline::GetButtonHeadStylePresetFolderPath(),
              assets + "Materials/Hardware_and_Trims/Buttons_&_Buttonholes/Buttons");
    EXPECT_EQ(Tessaline::GetButtonHoleStylePresetFolderPath(),
              assets + "Materials/Hardware_and_Trims/Buttons_&_Buttonholes/Buttonholes");
}

TEST(PresetPathExtension, SavedNamesGetTheExtensionOfTheirType)
{
    struct Case {
        int type;
        const char* name;
        const char* expected;
    };
    const Case cases[] = {
        {0, "shirt", "shirt.pac"},
        {0, "shirt.PAC", "shirt.PAC"},
        {0, "shirt.png", "shirt.png"},
        {33, "shirt.zpac", "shirt.zpac.pac"},
        {34, "coat.Png", "coat.Png"},
        {32, "coat", "coat.zpac"},
        {29, "look.zprj", "look.zprj"},
        {29, "look", "look.ZPrj"},
        {30, "look.png", "look.png.ZPrj"},
        {57, "a.obj", "a.obj.fbx"},
        {19, "a.PNG", "a.PNG"},
        {12, "dir.v2/file", "dir.v2/file.obj"},
        {68, "block.", "block..zblc"},
        {1, "anything", "anything"},
        {69, "anything", "anything"},
        {-5, "anything", "anything"},
        {0, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tessaline::GetSaveFileNameGuaranteeExtension(
                      static_cast<Tessaline::FileType>(c.type), c.name),
                  QString(c.expected))
            << c.type << " " << c.name;
    }
}

TEST(PresetPathResolution, PaperSizesGiveTheirDefaultResolution)
{
    const struct {
        const char* name;
        float ppi;
    } cases[] = {
        {"ISO a4", 300}, {"JIS B5", 300}, {"A3+", 200},   {"tabloid", 200}, {"US Letter", 230},
        {"Legal", 230},  {"JIS B4", 250}, {"Custom", 72}, {"", 72},         {"A3 Letter", 200},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tessaline::GetDefaultPPIByPreset(c.name), c.ppi) << c.name;
}
