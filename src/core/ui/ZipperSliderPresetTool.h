#pragma once
// The tool that makes zipper slider and puller presets in bulk from folders of exported
// models. The chosen folder holds "Slider/" and "Puller/"; in each, one model is the
// files sharing a base name: base.png (the thumbnail, required), base.obj (required),
// base.mtl and base.jpg (both optional). Every model becomes one preset in the chosen
// folder itself: base.zsd (container kind 29) from "Slider/", base.zpl (kind 30) from
// "Puller/", holding the model's files with the PNG as its thumbnail.

#include <QtCore/QString>

#include <functional>
#include <set>

namespace Tessaline {

class Material;

// Container kinds of the two preset files.
constexpr unsigned int kZipperSliderPresetKind = 29;
constexpr unsigned int kZipperPullerPresetKind = 30;

// One preset to be written.
struct ZipperSliderPresetJob {
    // The chosen folder + base + ".zsd" or ".zpl".
    QString presetPath;
    unsigned int kind = kZipperSliderPresetKind;
    // The model's PNG, which becomes the container's thumbnail.
    QString thumbnailPath;
    // The container's content: the PNG, the OBJ, and the MTL and JPG when they exist.
    std::set<QString> files;
};

enum ZipperSliderPresetWriteResult {
    ZIPPER_PRESET_WRITTEN = 0,
    // Packing the content failed; the container has told the user.
    ZIPPER_PRESET_PACKING_FAILED = 1,
    // Writing the container file failed; the tool tells the user.
    ZIPPER_PRESET_SAVING_FAILED = 2,
};

// Writes one preset container.
using ZipperSliderPresetWriter =
    std::function<ZipperSliderPresetWriteResult(const ZipperSliderPresetJob&)>;

// Writes the preset through the document container. The container cannot write files yet
// (only its reading side exists), so every preset fails as a failed write and nothing is
// written.
ZipperSliderPresetWriteResult WriteZipperSliderPresetContainer(const ZipperSliderPresetJob& job);

// The host's command: asks for the folder (opening in the one remembered under
// "LastZipperPresetSaveFolderPath" of the "Path" settings) and makes the presets with
// WriteZipperSliderPresetContainer. Autosave is off while it runs. Reports through
// message boxes; a cancelled folder dialog ends it without doing anything.
void SaveZipperSliderPresetFile();
// The same with the given writer.
void SaveZipperSliderPresetFile(const ZipperSliderPresetWriter& writer);

// Makes the presets of the folder (ending with "/"): "Slider/" first, then "Puller/",
// models in the listing's order (by name, ignoring case); only files whose extension is
// exactly "png" name models. A missing sub-folder, MTL or JPG is reported and passed
// over; a missing OBJ, a failed packing or a failed write ends the run (presets already
// written stay). True when the run got through both sub-folders.
bool MakeZipperSliderPresetFiles(const QString& folder, const ZipperSliderPresetWriter& writer);

// The default look of a slider's material: white, shininess 51 with illumination mode 1,
// opaque. Nothing for null.
void SetMaterialToZipperSliderDefaultColor(Material* material);

} // namespace Tessaline
