#include "core/files/PresetPath.h"

#include "core/files/ApplicationBundle.h"
#include "core/files/AssetsFolder.h"
#include "core/files/FileChecks.h"
#include "core/files/PathText.h"
#include "core/system/ProductInfo.h"

#include <QtCore/QFile>
#include <QtCore/QSettings>

namespace Tessaline {

namespace {

// How a remembered key is tested before it is taken.
enum class KeyTest {
    NoKey,           // no key: the default folder
    NonEmpty,        // any text but the empty one
    ValidFolder,     // an existing folder
    FileFolder,      // the folder of the remembered file, when the key is not empty
    FileFolderValid, // the folder of the remembered file, when that folder exists
    Exists,          // something exists at the path
    ReadWithDefault  // the key read with the default folder as its default, taken as read
};

enum class Base { None, Assets, Resources };

// One cell of the folder tables: the key of the current dialogs (taken as it is when not
// empty), the key of earlier releases with its test, and the default folder.
struct Cell {
    const char* current;
    const char* key;
    KeyTest test;
    Base base;
    const char* folder;
    bool slashAdded;
};

// Stands for the versioned multi-stitch key (GetMSTPRegistryKeyName); compared by address.
constexpr char kMSTPKey[] = "mstpFilePath";

constexpr Cell kNone = {nullptr, nullptr, KeyTest::NoKey, Base::None, nullptr, false};

constexpr Cell Remembered(const char* current, const char* key, KeyTest test, Base base,
                          const char* folder)
{
    return {current, key, test, base, folder, false};
}

constexpr Cell Fixed(Base base, const char* folder)
{
    return {nullptr, nullptr, KeyTest::NoKey, base, folder, false};
}

constexpr KeyTest kValid = KeyTest::ValidFolder;
constexpr KeyTest kNonEmpty = KeyTest::NonEmpty;
constexpr Base kAssets = Base::Assets;
constexpr Base kResources = Base::Resources;

constexpr char kProject[] = "Project/";
constexpr char kFabric[] = "Materials/Fabric";
constexpr char kMultiStitch[] = "Preset/Sewing/Multi_Stitch/QOR/";
constexpr char kSeamAllowance[] = "Preset/Sewing/Seam_Allowance_Puckering/";
constexpr char kSimulation[] = "Preset/Simulation_Property/";
constexpr char kGarment[] = "Garment/";
constexpr char kAvatar[] = "Avatar/Body/";
constexpr char kPose[] = "Avatar/Pose/";
constexpr char kMotion[] = "Avatar/Motion/";
constexpr char kShoulderPads[] = "Materials/Hardware_and_Trims/Shoulder_Pads/";
constexpr char kHanger[] = "Avatar/Hanger/";
constexpr char kPalette[] = "Palette/";
constexpr char kBondSeamTaping[] = "Preset/Bond_SeamTaping/";
constexpr char kTrims[] = "Materials/Hardware_and_Trims/";
constexpr char kAPF[] = "Avatar/APF/";

constexpr int kKindCount = 31;

// The open dialogs, by PATH_PRESET value.
constexpr Cell kLoadCells[kKindCount] = {
    Remembered("CurrentProjectFilePath", "projectFilePath", KeyTest::FileFolderValid, kAssets,
               kProject),
    Remembered("CurrentPSPFilePath", "pspFilePath", kValid, kAssets, kFabric),
    Remembered("CurrentMSTPFilePath", kMSTPKey, kValid, kResources, kMultiStitch),
    // "CurrenSAPFilePath" is the key this dialog has always read.
    Remembered("CurrenSAPFilePath", "sapFilePath", kValid, kResources, kSeamAllowance),
    Remembered("CurrentSMPFilePath", "smpFilePath", kValid, kResources, kSimulation),
    Remembered("CurrentPacFilePath", "garmentFilePath", kValid, kAssets, kGarment),
    Remembered("CurrentAvatarFilePath", "avatarFilePath", kValid, kAssets, kAvatar),
    Remembered("CurrentPoseFilePath", "poseFilePath", kValid, kAssets, kPose),
    Remembered("CurrentMotionFilePath", "motionFilePath", kValid, kAssets, kMotion),
    Remembered(nullptr, "shoulderPadFilePath", kValid, kAssets, kShoulderPads),
    Remembered(nullptr, "hangerFilePath", kValid, kAssets, kHanger),
    kNone,
    Remembered("CurrentPaletteFilePath", "paletteFilePath", kNonEmpty, kAssets, kPalette),
    Remembered("CurrentRDPFilePath", "rdpFilePath", kValid, kAssets, kProject),
    Remembered(nullptr, "autosaveFilePath", kNonEmpty, kAssets, "Autosave/"),
    kNone,
    {nullptr, "CustomPaletteFolderPath", kNonEmpty, kAssets, kPalette, true},
    Remembered("CurrentPartialPSPFilePath", "partialpspFilePath", kValid, kResources,
               kBondSeamTaping),
    kNone,
    kNone,
    kNone,
    kNone,
    kNone,
    Remembered(nullptr, "LastAddedConfiguratorCategoryFolderPath", kValid, kAssets, "Blocks/"),
    Remembered(nullptr, "ModularPresetFolderPath", kValid, kResources, "Preset/Modular/"),
    kNone,
    Fixed(kAssets, "Materials/Fabric_Normal_Map/"),
    Remembered(nullptr, "GarmentInfoFilePath", KeyTest::Exists, kAssets,
               "Garment_Information/Default_Garment_Information.json"),
    Remembered(nullptr, "CurrentTrimFilePath", KeyTest::ReadWithDefault, kAssets, kTrims),
    Remembered(nullptr, "apfFilePath", kNonEmpty, kAssets, kAPF),
    Fixed(kAssets, "Garment_Information/SizeChart/"),
};

// The save dialogs, by PATH_PRESET value.
constexpr Cell kSaveCells[kKindCount] = {
    Remembered("CurrentProjectFilePath", "projectFilePath", KeyTest::FileFolder, kAssets, kProject),
    Remembered("CurrentPSPFilePath", "pspFilePath", kNonEmpty, kAssets, kFabric),
    Remembered("CurrentMSTPFilePath", kMSTPKey, kNonEmpty, kResources, kMultiStitch),
    Remembered("CurrentSAPFilePath", "sapFilePath", kNonEmpty, kResources, kSeamAllowance),
    Remembered("CurrentSMPFilePath", "smpFilePath", kNonEmpty, kResources, kSimulation),
    Remembered("CurrentPacFilePath", "garmentFilePath", kNonEmpty, kAssets, kGarment),
    Remembered("CurrentAvatarFilePath", "avatarFilePath", kNonEmpty, kAssets, kAvatar),
    Remembered("CurrentPoseFilePath", "poseFilePath", kNonEmpty, kAssets, kPose),
    Remembered("CurrentMotionFilePath", "motionFilePath", kNonEmpty, kAssets, kMotion),
    Remembered(nullptr, "shoulderPadFilePath", kNonEmpty, kAssets, kShoulderPads),
    kNone,
    kNone,
    kNone,
    Remembered("CurrentRDPFilePath", "rdpFilePath", kValid, kAssets, kProject),
    kNone,
    kNone,
    kNone,
    Remembered("CurrentPartialPSPFilePath", "pspFilePath", kNonEmpty, kAssets, kFabric),
    kNone,
    kNone,
    kNone,
    kNone,
    kNone,
    kNone,
    kNone,
    Remembered(nullptr, "LatestSaveToBlockGroupFolderPath", kValid, Base::None, nullptr),
    kNone,
    kNone,
    Remembered(nullptr, "CurrentTrimFilePath", KeyTest::ReadWithDefault, kAssets, kTrims),
    kNone,
    kNone,
};

// The property editors' preset dialogs, by PATH_PRESET value.
constexpr Cell kPropertyCells[kKindCount] = {
    Remembered(nullptr, "projectFilePath", KeyTest::FileFolderValid, kAssets, kProject),
    Remembered(nullptr, "pspFilePath", kValid, kAssets, kFabric),
    Fixed(kResources, kMultiStitch),
    Fixed(kResources, kSeamAllowance),
    Fixed(kResources, kSimulation),
    Remembered(nullptr, "garmentFilePath", kValid, kAssets, kGarment),
    Remembered(nullptr, "avatarFilePath", kValid, kAssets, kAvatar),
    Remembered(nullptr, "poseFilePath", kValid, kAssets, kPose),
    Remembered(nullptr, "motionFilePath", kValid, kAssets, kMotion),
    Remembered(nullptr, "shoulderPadFilePath", kValid, kAssets, kShoulderPads),
    Remembered(nullptr, "hangerFilePath", kValid, kAssets, kHanger),
    kNone,
    kNone,
    Fixed(kAssets, kProject),
    kNone,
    kNone,
    kNone,
    Fixed(kResources, kBondSeamTaping),
    Fixed(kAssets, kProject),
    Fixed(kAssets, kProject),
    Remembered(nullptr, "rqpFilePath", kValid, Base::None, nullptr),
    Fixed(kAssets, kProject),
    Fixed(kResources, "Preset/Sewing/Puckering/"),
    kNone,
    kNone,
    kNone,
    kNone,
    kNone,
    kNone,
    Remembered(nullptr, "apfFilePath", KeyTest::FileFolderValid, kAssets, kAPF),
    kNone,
};

QString DefaultFolder(const Cell& cell)
{
    if (cell.base == Base::None || !cell.folder)
        return QString();
    const QString base =
        cell.base == Base::Assets ? GetAssetsFolderPath() : GetExecutableFolderPath();
    return base + QLatin1String(cell.folder);
}

QString FolderOf(const QString& file)
{
    QString folder;
    ExtractFolderPath(file, folder);
    return folder;
}

// The remembered value when it passes the cell's test (turned into its folder where the
// cell says so), else a null string.
QString Tested(KeyTest test, const QString& value)
{
    if (value.isEmpty())
        return QString();
    switch (test) {
    case KeyTest::NonEmpty:
        return value;
    case KeyTest::ValidFolder:
        return IsValidFolderPath(value) ? value : QString();
    case KeyTest::FileFolder:
        return FolderOf(value);
    case KeyTest::FileFolderValid: {
        const QString folder = FolderOf(value);
        return IsValidFolderPath(folder) ? folder : QString();
    }
    case KeyTest::Exists:
        return QFile::exists(value) ? value : QString();
    case KeyTest::NoKey:
    case KeyTest::ReadWithDefault:
        break;
    }
    return QString();
}

QString Evaluate(const Cell& cell, const QSettings& settings)
{
    if (cell.current) {
        const QString current = settings.value(QLatin1String(cell.current)).toString();
        if (!current.isEmpty())
            return current;
    }
    if (!cell.key || cell.test == KeyTest::NoKey)
        return DefaultFolder(cell);
    const QString key =
        cell.key == kMSTPKey ? GetMSTPRegistryKeyName() : QString::fromLatin1(cell.key);
    if (cell.test == KeyTest::ReadWithDefault)
        return settings.value(key, DefaultFolder(cell)).toString();
    QString folder = Tested(cell.test, settings.value(key).toString());
    if (folder.isEmpty())
        folder = DefaultFolder(cell);
    return cell.slashAdded ? GetSlashAddedFolderPath(folder) : folder;
}

QString PathOfKind(const Cell (&cells)[kKindCount], PATH_PRESET kind)
{
    if (kind < 0 || kind >= kKindCount)
        return QString();
    const QSettings settings(ProductInfo::GetInstance()->getName(), QStringLiteral("Path"));
    return Evaluate(cells[kind], settings);
}

// The extension a saved file of a type must carry. keepsPng: a name ending in "png" is
// also left as it is (garments saved with their picture).
struct ExtensionRule {
    int type;
    const char* compared;
    const char* appended;
    bool keepsPng;
};
constexpr ExtensionRule kExtensionRules[] = {
    {0, "pac", ".pac", true},     {33, "pac", ".pac", true},    {2, "mtn", ".mtn", false},
    {3, "pos", ".pos", false},    {4, "avt", ".avt", false},    {8, "anm", ".anm", false},
    {9, "pan", ".pan", false},    {10, "arr", ".arr", false},   {11, "mea", ".mea", false},
    {12, "obj", ".obj", false},   {21, "obj", ".obj", false},   {56, "obj", ".obj", false},
    {15, "dxf", ".dxf", false},   {16, "pdf", ".pdf", false},   {19, "png", ".png", false},
    {48, "png", ".png", false},   {49, "png", ".png", false},   {22, "mc", ".mc", false},
    {23, "mc", ".mc", false},     {25, "mcx", ".mcx", false},   {26, "pc2", ".pc2", false},
    {27, "mdd", ".mdd", false},   {28, "mdd", ".mdd", false},   {29, "zprj", ".ZPrj", false},
    {30, "zprj", ".ZPrj", false}, {32, "zpac", ".zpac", true},  {34, "zpac", ".zpac", true},
    {36, "pacx", ".pacx", false}, {37, "tco", ".tco", false},   {40, "avs", ".avs", false},
    {41, "cmp", ".cmp", false},   {42, "cmt", ".cmt", false},   {51, "zfab", ".zfab", false},
    {55, "sew", ".sew", false},   {57, "fbx", ".fbx", false},   {58, "btn", ".btn", false},
    {59, "bth", ".bth", false},   {60, "lxo", ".lxo", false},   {61, "html", ".html", false},
    {62, "zacs", ".zacs", false}, {63, "sst", ".sst", false},   {66, "abc", ".abc", false},
    {67, "abc", ".abc", false},   {68, "zblc", ".zblc", false},
};

struct PaperResolution {
    const char* text;
    float ppi;
};
// Tried in this order; the first text the name contains decides.
constexpr PaperResolution kPaperResolutions[] = {
    {"A4", 300.0f},     {"B5", 300.0f},    {"A3", 200.0f}, {"Tabloid", 200.0f},
    {"Letter", 230.0f}, {"Legal", 230.0f}, {"B4", 250.0f},
};
constexpr float kDefaultPPI = 72.0f;

} // namespace

QString GetLoadFileDialogPath(PATH_PRESET kind)
{
    return PathOfKind(kLoadCells, kind);
}

QString GetSaveFileDialogPath(PATH_PRESET kind)
{
    return PathOfKind(kSaveCells, kind);
}

QString GetPropertyEditorPresetPath(PATH_PRESET kind)
{
    return PathOfKind(kPropertyCells, kind);
}

QString GetMSTPRegistryKeyName()
{
    const QString key = QLatin1String(kMSTPKey);
    if (!ProductInfo::HasInstance())
        return key;
    const ProductInfo* info = ProductInfo::GetInstance();
    return QStringLiteral("%1 %2.%3")
        .arg(key)
        .arg(info->getMajorVersion())
        .arg(info->getMinorVersion());
}

QString GetButtonHeadStylePresetFolderPath()
{
    return GetAssetsFolderPath() +
           QStringLiteral("Materials/Hardware_and_Trims/Buttons_&_Buttonholes/Buttons");
}

QString GetButtonHoleStylePresetFolderPath()
{
    return GetAssetsFolderPath() +
           QStringLiteral("Materials/Hardware_and_Trims/Buttons_&_Buttonholes/Buttonholes");
}

QString GetSaveFileNameGuaranteeExtension(FileType type, const QString& name)
{
    if (name.isEmpty())
        return name;
    const QString extension = GetFileExtension(name);
    for (const ExtensionRule& rule : kExtensionRules) {
        if (rule.type != type)
            continue;
        const bool carried =
            extension.compare(QLatin1String(rule.compared), Qt::CaseInsensitive) == 0 ||
            (rule.keepsPng && extension.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0);
        return carried ? name : name + QLatin1String(rule.appended);
    }
    return name;
}

float GetDefaultPPIByPreset(QString name)
{
    for (const PaperResolution& paper : kPaperResolutions) {
        if (name.contains(QLatin1String(paper.text), Qt::CaseInsensitive))
            return paper.ppi;
    }
    return kDefaultPPI;
}

} // namespace Tessaline
