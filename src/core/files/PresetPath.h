#pragma once
// The folders in which the program's file dialogs and preset panels start, per kind of
// file: the folder the user last used for that kind (remembered by the host in the
// "Path" settings file) when there is one, else a default folder in the assets folder of
// the running version or in the resources folder. Also the fixed button-style preset
// folders, the extension a saved file must carry and the default print resolutions.

#include "core/files/FileType.h"

#include <QtCore/QString>

namespace Tessaline {

// What a dialog is for. The numbers are fixed; values without a name choose no folder.
enum PATH_PRESET : int {
    PATH_PRESET_PROJECT = 0,
    PATH_PRESET_FABRIC = 1,
    PATH_PRESET_MULTI_STITCH = 2,
    PATH_PRESET_SEAM_ALLOWANCE_PUCKERING = 3,
    PATH_PRESET_SIMULATION_PROPERTY = 4,
    PATH_PRESET_GARMENT = 5,
    PATH_PRESET_AVATAR = 6,
    PATH_PRESET_POSE = 7,
    PATH_PRESET_MOTION = 8,
    PATH_PRESET_SHOULDER_PAD = 9,
    PATH_PRESET_HANGER = 10,
    PATH_PRESET_PALETTE = 12,
    PATH_PRESET_RDP = 13,
    PATH_PRESET_AUTOSAVE = 14,
    PATH_PRESET_CUSTOM_PALETTE = 16,
    PATH_PRESET_PARTIAL_FABRIC = 17, // bonding and seam taping
    PATH_PRESET_RQP = 20,
    PATH_PRESET_PUCKERING = 22,
    PATH_PRESET_CONFIGURATOR_CATEGORY = 23,
    PATH_PRESET_MODULAR = 24,
    PATH_PRESET_BLOCK_GROUP = 25,
    PATH_PRESET_FABRIC_NORMAL_MAP = 26,
    PATH_PRESET_GARMENT_INFORMATION = 27,
    PATH_PRESET_TRIM = 28,
    PATH_PRESET_APF_AVATAR = 29,
    PATH_PRESET_SIZE_CHART = 30,
};

// The start folder of an open dialog (for PATH_PRESET_GARMENT_INFORMATION a file).
QString GetLoadFileDialogPath(PATH_PRESET kind);
// The start folder of a save dialog.
QString GetSaveFileDialogPath(PATH_PRESET kind);
// The start folder of a property editor's preset dialog.
QString GetPropertyEditorPresetPath(PATH_PRESET kind);
// "mstpFilePath <major>.<minor>", the remembered multi-stitch folder's key of this
// version; "mstpFilePath" before the product is known.
QString GetMSTPRegistryKeyName();

// The button and buttonhole style preset folders, without trailing "/".
QString GetButtonHeadStylePresetFolderPath();
QString GetButtonHoleStylePresetFolderPath();

// The name with the extension of the file type appended unless it already carries it
// (letter case ignored); unchanged for types without an extension and for an empty name.
QString GetSaveFileNameGuaranteeExtension(FileType type, const QString& name);

// Pixels per inch for a paper size, by the first size text the name contains.
float GetDefaultPPIByPreset(QString name);

} // namespace Tessaline
