#include "registry/Library.h"

#include "core/files/AssetsFolder.h"
#include "core/system/Assertion.h"
#include "trim/ZipperSliderInfo.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>

namespace Tessaline {

namespace {

struct ZipperSizePreset {
    const char* name;
    float size;
};

// Index 0 is "Custom", which has no size.
constexpr ZipperSizePreset kZipperSizePresets[] = {
    {"#3", 90.0f}, {"#5", 110.0f}, {"#7", 130.0f}, {"#8", 155.0f}, {"#10", 175.0f},
};

void DeleteZipperPresets(std::vector<ZipperSliderInfo*>& presets)
{
    for (ZipperSliderInfo* preset : presets)
        delete preset;
    presets.clear();
}

void RenewZipperPresets(std::vector<ZipperSliderInfo*>& presets, const char* subFolder,
                        const char* filter, bool isSlider)
{
    DeleteZipperPresets(presets);
    const QString folder = GetAssetsFolderPath() + QLatin1String(subFolder);
    const QStringList names = QDir(folder).entryList(QStringList{QLatin1String(filter)},
                                                     QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names) {
        auto* const preset = new ZipperSliderInfo(folder + QLatin1Char('/') + name, isSlider);
        if (preset->IsVaild())
            presets.push_back(preset);
        else
            delete preset;
    }
}

} // namespace

void Library::UpdateZipperSizePresetList()
{
    m_ZipperSliderSizePresetList.append(QCoreApplication::translate("Library", "Custom"));
    for (const ZipperSizePreset& preset : kZipperSizePresets)
        m_ZipperSliderSizePresetList.append(QLatin1String(preset.name));
}

float Library::GetZipperSliderSizePreset(int index) const
{
    const int position = index >= 1 ? index - 1 : 0;
    tsAssert(position < m_ZipperSliderSizePresetList.size(), __FILE__, __LINE__);
    if (position >= m_ZipperSliderSizePresetList.size())
        return 0.0f;
    const QString name = m_ZipperSliderSizePresetList[position];
    for (const ZipperSizePreset& preset : kZipperSizePresets) {
        if (name == QLatin1String(preset.name))
            return preset.size;
    }
    return 0.0f;
}

void Library::RenewZipperSliderThumbNailPreset()
{
    RenewZipperPresets(m_ZipperSliderThumbNailPresetList,
                       "Materials/Hardware_and_Trims/Zippers/Slider", "*.zsd", true);
}

void Library::RenewZipperPullerThumbNailPreset()
{
    RenewZipperPresets(m_ZipperPullerThumbNailPresetList,
                       "Materials/Hardware_and_Trims/Zippers/Puller", "*.zpl", true);
}

void Library::DeleteZipperSliderThumbNailPresetList()
{
    DeleteZipperPresets(m_ZipperSliderThumbNailPresetList);
}

void Library::DeleteZipperPullerThumbNailPresetList()
{
    DeleteZipperPresets(m_ZipperPullerThumbNailPresetList);
}

} // namespace Tessaline
