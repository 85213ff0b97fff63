#include "core/ui/ZipperSliderPresetTool.h"

#include "core/files/FileChecks.h"
#include "core/files/FileDialog.h"
#include "core/system/MessageBox.h"
#include "core/files/PathText.h"
#include "core/system/ProductInfo.h"
#include "registry/Library.h"

#include "mathsim/vec3.h"

#include <QtCore/QDir>
#include <QtCore/QSettings>
#include <QtCore/QSize>
#include <QtCore/QStringList>

namespace ZipperSliderPresetToolLocal {

constexpr char PATH_SETTINGS_FILE[] = "Path";
constexpr char LAST_FOLDER_KEY[] = "LastZipperPresetSaveFolderPath";
constexpr char DEFAULT_LAST_FOLDER[] = "c:/";
constexpr char FOLDER_DIALOG_CAPTION[] = "Zipper Slider Preset Save Folder";

constexpr char DOES_NOT_EXIST[] = " does not exist.";
constexpr char SAVING_FAILED_MESSAGE[] = "Failed to making zsd, zpl";
constexpr char SUCCEEDED_MESSAGE[] = "Making zsd, zpl succeeded.";

constexpr char MODEL_EXTENSION[] = "png";

struct PresetFolder {
    const char* subFolder;
    unsigned int kind;
    const char* presetExtension;
};

// In the order they are worked through.
constexpr PresetFolder PRESET_FOLDERS[] = {
    {"Slider/", Tessaline::ZIPPER_SLIDER_PRESET_KIND, ".zsd"},
    {"Puller/", Tessaline::ZIPPER_PULLER_PRESET_KIND, ".zpl"},
};

// How the model is loaded for the capture: scale 10, then fixed options.
constexpr float CAPTURE_SCALE = 10.0f;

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
    ShowMessage(path + QLatin1String(DOES_NOT_EXIST));
}

QString LastFolder()
{
    const QSettings settings(ProductInfo::GetInstance()->getName(),
                             QLatin1String(PATH_SETTINGS_FILE));
    return settings.value(QLatin1String(LAST_FOLDER_KEY), QLatin1String(DEFAULT_LAST_FOLDER))
        .toString();
}

void RememberFolder(const QString& folder)
{
    QSettings settings(ProductInfo::GetInstance()->getName(), QLatin1String(PATH_SETTINGS_FILE));
    settings.setValue(QLatin1String(LAST_FOLDER_KEY), folder);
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
        obj, CAPTURE_SCALE, false, 0, 1, 2, false, false, false, vec3());
    switch (writer(job)) {
    case Tessaline::ZIPPER_PRESET_WRITTEN:
        return true;
    case Tessaline::ZIPPER_PRESET_PACKING_FAILED:
        return false;
    case Tessaline::ZIPPER_PRESET_SAVING_FAILED:
        break;
    }
    ShowMessage(QLatin1String(SAVING_FAILED_MESSAGE));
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
        if (Tessaline::GetFileExtension(entry) != QLatin1String(MODEL_EXTENSION))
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

} // namespace ZipperSliderPresetToolLocal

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
    using namespace ZipperSliderPresetToolLocal;
    const AutoSavePause pause;
    const QString answer = TSFileDialogGetExistingDirectory(
        nullptr, QLatin1String(FOLDER_DIALOG_CAPTION), LastFolder(), QFileDialog::ShowDirsOnly);
    // A cancelled dialog gives no folder; taken as "/" the run would report success and
    // clear the garment.
    if (answer.isEmpty())
        return;
    const QString folder = GetSlashAddedFolderPath(answer);
    if (!MakeZipperSliderPresetFiles(folder, writer))
        return;
    RememberFolder(folder);
    ShowMessage(QLatin1String(SUCCEEDED_MESSAGE));
    // The last model loaded for its capture does not stay in the scene.
    Library::GetInstance()->NewGarmentFile();
}

bool MakeZipperSliderPresetFiles(const QString& folder, const ZipperSliderPresetWriter& writer)
{
    for (const ZipperSliderPresetToolLocal::PresetFolder& preset :
         ZipperSliderPresetToolLocal::PRESET_FOLDERS) {
        if (!ZipperSliderPresetToolLocal::MakePresetsOf(folder, preset, writer))
            return false;
    }
    return true;
}

} // namespace Tessaline
