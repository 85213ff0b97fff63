#include "core/files/PresetPath.h"

#include "core/files/ApplicationBundle.h"
#include "core/files/AssetsFolder.h"
#include "core/files/FileChecks.h"
#include "core/files/PathText.h"
#include "core/system/ProductInfo.h"

#include <QtCore/QFile>
#include <QtCore/QSettings>

namespace Tessaline {

namespace PresetPathLocal {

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
constexpr char MSTP_KEY[] = "mstpFilePath";

constexpr Cell NONE = {nullptr, nullptr, KeyTest::NoKey, Base::None, nullptr, false};

constexpr Cell Remembered(const char* current, const char* key, KeyTest test, Base base,
                          const char* folder)
{
    return {current, key, test, base, folder, false};
}

constexpr Cell Fixed(Base base, const char* folder)
{
    return {nullptr, nullptr, KeyTest::NoKey, base, folder, false};
}

constexpr KeyTest VALID = KeyTest::ValidFolder;
constexpr KeyTest NON_EMPTY = KeyTest::NonEmpty;
constexpr Base ASSETS = Base::Assets;
constexpr Base RESOURCES = Base::Resources;

constexpr char PROJECT[] = "Project/";
constexpr char FABRIC[] = "Materials/Fabric";
constexpr char MULTI_STITCH[] = "Preset/Sewing/Multi_Stitch/QOR/";
constexpr char SEAM_ALLOWANCE[] = "Preset/Sewing/Seam_Allowance_Puckering/";
constexpr char SIMULATION[] = "Preset/Simulation_Property/";
constexpr char GARMENT[] = "Garment/";
constexpr char AVATAR[] = "Avatar/Body/";
constexpr char POSE[] = "Avatar/Pose/";
constexpr char MOTION[] = "Avatar/Motion/";
constexpr char SHOULDER_PADS[] = "Materials/Hardware_and_Trims/Shoulder_Pads/";
constexpr char HANGER[] = "Avatar/Hanger/";
constexpr char PALETTE[] = "Palette/";
constexpr char BOND_SEAM_TAPING[] = "Preset/Bond_SeamTaping/";
constexpr char TRIMS[] = "Materials/Hardware_and_Trims/";
constexpr char APF[] = "Avatar/APF/";

constexpr int KIND_COUNT = 31;

// The open dialogs, by PATH_PRESET value.
constexpr Cell LOAD_CELLS[KIND_COUNT] = {
    Remembered("CurrentProjectFilePath", "projectFilePath", KeyTest::FileFolderValid, ASSETS,
               PROJECT),
    Remembered("CurrentPSPFilePath", "pspFilePath", VALID, ASSETS, FABRIC),
    Remembered("CurrentMSTPFilePath", MSTP_KEY, VALID, RESOURCES, MULTI_STITCH),
    // "CurrenSAPFilePath" is the key this dialog has always read.
    Remembered("CurrenSAPFilePath", "sapFilePath", VALID, RESOURCES, SEAM_ALLOWANCE),
    Remembered("CurrentSMPFilePath", "smpFilePath", VALID, RESOURCES, SIMULATION),
    Remembered("CurrentPacFilePath", "garmentFilePath", VALID, ASSETS, GARMENT),
    Remembered("CurrentAvatarFilePath", "avatarFilePath", VALID, ASSETS, AVATAR),
    Remembered("CurrentPoseFilePath", "poseFilePath", VALID, ASSETS, POSE),
    Remembered("CurrentMotionFilePath", "motionFilePath", VALID, ASSETS, MOTION),
    Remembered(nullptr, "shoulderPadFilePath", VALID, ASSETS, SHOULDER_PADS),
    Remembered(nullptr, "hangerFilePath", VALID, ASSETS, HANGER),
    NONE,
    Remembered("CurrentPaletteFilePath", "paletteFilePath", NON_EMPTY, ASSETS, PALETTE),
    Remembered("CurrentRDPFilePath", "rdpFilePath", VALID, ASSETS, PROJECT),
    Remembered(nullptr, "autosaveFilePath", NON_EMPTY, ASSETS, "Autosave/"),
    NONE,
    {nullptr, "CustomPaletteFolderPath", NON_EMPTY, ASSETS, PALETTE, true},
    Remembered("CurrentPartialPSPFilePath", "partialpspFilePath", VALID, RESOURCES,
               BOND_SEAM_TAPING),
    NONE,
    NONE,
    NONE,
    NONE,
    NONE,
    Remembered(nullptr, "LastAddedConfiguratorCategoryFolderPath", VALID, ASSETS, "Blocks/"),
    Remembered(nullptr, "ModularPresetFolderPath", VALID, RESOURCES, "Preset/Modular/"),
    NONE,
    Fixed(ASSETS, "Materials/Fabric_Normal_Map/"),
    Remembered(nullptr, "GarmentInfoFilePath", KeyTest::Exists, ASSETS,
               "Garment_Information/Default_Garment_Information.json"),
    Remembered(nullptr, "CurrentTrimFilePath", KeyTest::ReadWithDefault, ASSETS, TRIMS),
    Remembered(nullptr, "apfFilePath", NON_EMPTY, ASSETS, APF),
    Fixed(ASSETS, "Garment_Information/SizeChart/"),
};

// The save dialogs, by PATH_PRESET value.
constexpr Cell SAVE_CELLS[KIND_COUNT] = {
    Remembered("CurrentProjectFilePath", "projectFilePath", KeyTest::FileFolder, ASSETS, PROJECT),
    Remembered("CurrentPSPFilePath", "pspFilePath", NON_EMPTY, ASSETS, FABRIC),
    Remembered("CurrentMSTPFilePath", MSTP_KEY, NON_EMPTY, RESOURCES, MULTI_STITCH),
    Remembered("CurrentSAPFilePath", "sapFilePath", NON_EMPTY, RESOURCES, SEAM_ALLOWANCE),
    Remembered("CurrentSMPFilePath", "smpFilePath", NON_EMPTY, RESOURCES, SIMULATION),
    Remembered("CurrentPacFilePath", "garmentFilePath", NON_EMPTY, ASSETS, GARMENT),
    Remembered("CurrentAvatarFilePath", "avatarFilePath", NON_EMPTY, ASSETS, AVATAR),
    Remembered("CurrentPoseFilePath", "poseFilePath", NON_EMPTY, ASSETS, POSE),
    Remembered("CurrentMotionFilePath", "motionFilePath", NON_EMPTY, ASSETS, MOTION),
    Remembered(nullptr, "shoulderPadFilePath", NON_EMPTY, ASSETS, SHOULDER_PADS),
    NONE,
    NONE,
    NONE,
    Remembered("CurrentRDPFilePath", "rdpFilePath", VALID, ASSETS, PROJECT),
    NONE,
    NONE,
    NONE,
    Remembered("CurrentPartialPSPFilePath", "pspFilePath", NON_EMPTY, ASSETS, FABRIC),
    NONE,
    NONE,
    NONE,
    NONE,
    NONE,
    NONE,
    NONE,
    Remembered(nullptr, "LatestSaveToBlockGroupFolderPath", VALID, Base::None, nullptr),
    NONE,
    NONE,
    Remembered(nullptr, "CurrentTrimFilePath", KeyTest::ReadWithDefault, ASSETS, TRIMS),
    NONE,
    NONE,
};

// The property editors' preset dialogs, by PATH_PRESET value.
constexpr Cell PROPERTY_CELLS[KIND_COUNT] = {
    Remembered(nullptr, "projectFilePath", KeyTest::FileFolderValid, ASSETS, PROJECT),
    Remembered(nullptr, "pspFilePath", VALID, ASSETS, FABRIC),
    Fixed(RESOURCES, MULTI_STITCH),
    Fixed(RESOURCES, SEAM_ALLOWANCE),
    Fixed(RESOURCES, SIMULATION),
    Remembered(nullptr, "garmentFilePath", VALID, ASSETS, GARMENT),
    Remembered(nullptr, "avatarFilePath", VALID, ASSETS, AVATAR),
    Remembered(nullptr, "poseFilePath", VALID, ASSETS, POSE),
    Remembered(nullptr, "motionFilePath", VALID, ASSETS, MOTION),
    Remembered(nullptr, "shoulderPadFilePath", VALID, ASSETS, SHOULDER_PADS),
    Remembered(nullptr, "hangerFilePath", VALID, ASSETS, HANGER),
    NONE,
    NONE,
    Fixed(ASSETS, PROJECT),
    NONE,
    NONE,
    NONE,
    Fixed(RESOURCES, BOND_SEAM_TAPING),
    Fixed(ASSETS, PROJECT),
    Fixed(ASSETS, PROJECT),
    Remembered(nullptr, "rqpFilePath", VALID, Base::None, nullptr),
    Fixed(ASSETS, PROJECT),
    Fixed(RESOURCES, "Preset/Sewing/Puckering/"),
    NONE,
    NONE,
    NONE,
    NONE,
    NONE,
    NONE,
    Remembered(nullptr, "apfFilePath", KeyTest::FileFolderValid, ASSETS, APF),
    NONE,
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
        cell.key == MSTP_KEY ? GetMSTPRegistryKeyName() : QString::fromLatin1(cell.key);
    if (cell.test == KeyTest::ReadWithDefault)
        return settings.value(key, DefaultFolder(cell)).toString();
    QString folder = Tested(cell.test, settings.value(key).toString());
    if (folder.isEmpty())
        folder = DefaultFolder(cell);
    return cell.slashAdded ? GetSlashAddedFolderPath(folder) : folder;
}

QString PathOfKind(const Cell (&cells)[KIND_COUNT], PATH_PRESET kind)
{
    if (kind < 0 || kind >= KIND_COUNT)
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
constexpr ExtensionRule EXTENSION_RULES[] = {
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
constexpr PaperResolution PAPER_RESOLUTIONS[] = {
    {"A4", 300.0f},     {"B5", 300.0f},    {"A3", 200.0f}, {"Tabloid", 200.0f},
    {"Letter", 230.0f}, {"Legal", 230.0f}, {"B4", 250.0f},
};
constexpr float DEFAULT_PPI = 72.0f;

} // namespace PresetPathLocal

QString GetLoadFileDialogPath(PATH_PRESET kind)
{
    return PresetPathLocal::PathOfKind(PresetPathLocal::LOAD_CELLS, kind);
}

QString GetSaveFileDialogPath(PATH_PRESET kind)
{
    return PresetPathLocal::PathOfKind(PresetPathLocal::SAVE_CELLS, kind);
}

QString GetPropertyEditorPresetPath(PATH_PRESET kind)
{
    return PresetPathLocal::PathOfKind(PresetPathLocal::PROPERTY_CELLS, kind);
}

QString GetMSTPRegistryKeyName()
{
    const QString key = QLatin1String(PresetPathLocal::MSTP_KEY);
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
    for (const PresetPathLocal::ExtensionRule& rule : PresetPathLocal::EXTENSION_RULES) {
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
    for (const PresetPathLocal::PaperResolution& paper : PresetPathLocal::PAPER_RESOLUTIONS) {
        if (name.contains(QLatin1String(paper.text), Qt::CaseInsensitive))
            return paper.ppi;
    }
    return PresetPathLocal::DEFAULT_PPI;
}

} // namespace Tessaline
