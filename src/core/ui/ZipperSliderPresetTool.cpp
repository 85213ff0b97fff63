#include "core/ui/ZipperSliderPresetTool.h"

#include "core/files/FileChecks.h"
#include "core/files/FileDialog.h"
#include "core/system/MessageBox.h"
#include "core/files/PathText.h"
#include "core/system/Preferences.h"
#include "core/system/ProductInfo.h"
#include "material/Material.h"
#include "registry/Library.h"

#include "mathsim/vec3.h"

#include <QtCore/QDir>
#include <QtCore/QSettings>
#include <QtCore/QSize>
#include <QtCore/QStringList>

namespace {

constexpr char kPathSettingsFile[] = "Path";
constexpr char kLastFolderKey[] = "LastZipperPresetSaveFolderPath";
constexpr char kDefaultLastFolder[] = "c:/";
constexpr char kFolderDialogCaption[] = "Zipper Slider Preset Save Folder";

constexpr char kDoesNotExist[] = " does not exist.";
constexpr char kSavingFailedMessage[] = "Failed to making zsd, zpl";
constexpr char kSucceededMessage[] = "Making zsd, zpl succeeded.";

constexpr char kModelExtension[] = "png";

struct PresetFolder {
    const char* subFolder;
    unsigned int kind;
    const char* presetExtension;
};

// In the order they are worked through.
constexpr PresetFolder kPresetFolders[] = {
    {"Slider/", Tessaline::kZipperSliderPresetKind, ".zsd"},
    {"Puller/", Tessaline::kZipperPullerPresetKind, ".zpl"},
};

// The default slider look.
constexpr float kSliderShininess = 51.0f;
constexpr int kSliderIlluminationMode = 1;
constexpr float kSliderAlpha = 1.0f;

// How the model is loaded for the capture: scale 10, then fixed options.
constexpr float kCaptureScale = 10.0f;

// Switches autosave off for its lifetime and then restores what it was.
class AutoSavePause {
  public:
    AutoSavePause() : m_available(Tessaline::Library::GetInstance()->IsAutoSaveAvailable())
    {
        Tessaline::Library::GetInstance()->SetAutoSaveFlag(false);
    }
    ~AutoSavePause() { Tessaline::Library::GetInstance()->SetAutoSaveFlag(m_available); }
    AutoSavePause(const AutoSavePause&) = delete;
    AutoSavePause& operator=(const AutoSavePause&) = delete;

  private:
    const bool m_available;
};

void ShowMessage(const QString& message)
{
    Tessaline::ShowMessageBox(message, QSize(-1, -1));
}

void ShowMissing(const QString& path)
{
    ShowMessage(path + QLatin1String(kDoesNotExist));
}

QString LastFolder()
{
    const QSettings settings(ProductInfo::GetInstance()->getName(),
                             QLatin1String(kPathSettingsFile));
    return settings.value(QLatin1String(kLastFolderKey), QLatin1String(kDefaultLastFolder))
        .toString();
}

// False when the settings file could not take the folder.
bool RememberFolder(const QString& folder)
{
    QSettings settings(ProductInfo::GetInstance()->getName(), QLatin1String(kPathSettingsFile));
    settings.setValue(QLatin1String(kLastFolderKey), folder);
    return Tessaline::SyncSettings(settings);
}

// Adds the optional companion when it exists; reports it otherwise.
void AddOptionalFile(const QString& path, std::set<QString>& files)
{
    if (Tessaline::DoesFileExist(path))
        files.insert(path);
    else
        ShowMissing(path);
}

// The job of the model whose files share the path model (sub-folder + base name), or
// false (reported) when a required file is missing.
bool MakeJob(const QString& model, const QString& presetPath, unsigned int kind,
             Tessaline::ZipperSliderPresetJob& job)
{
    const QString png = model + QLatin1String(".png");
    const QString obj = model + QLatin1String(".obj");
    for (const QString& required : {png, obj}) {
        if (!Tessaline::DoesFileExist(required)) {
            ShowMissing(required);
            return false;
        }
    }
    job.files = {png, obj};
    AddOptionalFile(model + QLatin1String(".mtl"), job.files);
    AddOptionalFile(model + QLatin1String(".jpg"), job.files);
    job.kind = kind;
    job.thumbnailPath = png;
    job.presetPath = presetPath;
    return true;
}

// One model: loaded for the capture, then written as a preset. False ends the run.
bool MakePreset(const Tessaline::ZipperSliderPresetJob& job, const QString& obj,
                const Tessaline::ZipperSliderPresetWriter& writer)
{
    Tessaline::Library::GetInstance()->LoadTrimObjectForZipperSliderCapture(
        obj, kCaptureScale, false, 0, 1, 2, false, false, false, vec3());
    switch (writer(job)) {
    case Tessaline::ZIPPER_PRESET_WRITTEN:
        return true;
    case Tessaline::ZIPPER_PRESET_PACKING_FAILED:
        return false;
    case Tessaline::ZIPPER_PRESET_SAVING_FAILED:
        break;
    }
    ShowMessage(QLatin1String(kSavingFailedMessage));
    return false;
}

// The presets of one sub-folder; false when the run has to end.
bool MakePresetsOf(const QString& folder, const PresetFolder& preset,
                   const Tessaline::ZipperSliderPresetWriter& writer)
{
    const QString subFolder = folder + QLatin1String(preset.subFolder);
    if (!Tessaline::ExistFolder(subFolder)) {
        ShowMissing(subFolder);
        return true;
    }
    const QStringList entries = QDir(subFolder).entryList();
    for (const QString& entry : entries) {
        if (Tessaline::GetFileExtension(entry) != QLatin1String(kModelExtension))
            continue;
        const QString base = Tessaline::GetFilePathWithOutFileExtension(entry);
        const QString presetPath = folder + base + QLatin1String(preset.presetExtension);
        Tessaline::ZipperSliderPresetJob job;
        if (!MakeJob(subFolder + base, presetPath, preset.kind, job))
            return false;
        if (!MakePreset(job, subFolder + base + QLatin1String(".obj"), writer))
            return false;
    }
    return true;
}

} // namespace

namespace Tessaline {

ZipperSliderPresetWriteResult WriteZipperSliderPresetContainer(const ZipperSliderPresetJob&)
{
    // Writing needs the container's writing side (header, thumbnail region and packed
    // content), which does not exist yet: nothing is written and the write fails.
    return ZIPPER_PRESET_SAVING_FAILED;
}

void SaveZipperSliderPresetFile()
{
    SaveZipperSliderPresetFile(&WriteZipperSliderPresetContainer);
}

void SaveZipperSliderPresetFile(const ZipperSliderPresetWriter& writer)
{
    const AutoSavePause pause;
    const QString answer = TSFileDialogGetExistingDirectory(
        nullptr, QLatin1String(kFolderDialogCaption), LastFolder(), QFileDialog::ShowDirsOnly);
    // A cancelled dialog gives no folder; taken as "/" the run would report success and
    // clear the garment.
    if (answer.isEmpty())
        return;
    const QString folder = GetSlashAddedFolderPath(answer);
    if (!MakeZipperSliderPresetFiles(folder, writer))
        return;
    RememberFolder(folder);
    ShowMessage(QLatin1String(kSucceededMessage));
    // The last model loaded for its capture does not stay in the scene.
    Library::GetInstance()->NewGarmentFile();
}

void SetMaterialToZipperSliderDefaultColor(Material* material)
{
    if (!material)
        return;
    material->SetBaseColor(vec3(1.0f, 1.0f, 1.0f));
    material->SetShininess(kSliderShininess, kSliderIlluminationMode);
    material->SetAlpha(kSliderAlpha);
}

bool MakeZipperSliderPresetFiles(const QString& folder, const ZipperSliderPresetWriter& writer)
{
    for (const PresetFolder& preset : kPresetFolders) {
        if (!MakePresetsOf(folder, preset, writer))
            return false;
    }
    return true;
}

} // namespace Tessaline
