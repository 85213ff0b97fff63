// The registry's side of the garment file's fabric list (which fabrics are written, and
// reading them back) and the two thumbnails of the fabric file writer.

#include "registry/Library.h"

#include "core/files/ApplicationBundle.h"
#include "core/image/ImageLoading.h"
#include "editor/PatternEditor.h"
#include "fabric/Fabric.h"
#include "gui/MainFrameBase.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "registry/ThumbnailDesaturation.h"

#include <QtCore/QFileInfo>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

#include <cmath>

namespace Tessaline {

namespace {

const char* const kBaseImagePath = "Preset/DefaultImage/fab_base.png";
const char* const kCoverImagePath = "Preset/DefaultImage/fab_cover.png";
constexpr int kInfoThumbnailSide = 500;
constexpr int kSaturatedProduct = 65279;

// The picture through FreeImage as a 32-bit image (blue, green, red, alpha in memory);
// a null image when the file is missing or does not load.
QImage LoadPicture(const QString& path)
{
    QPixmap pixmap;
    if (!QFileInfo(path).isFile() ||
        !LoadImageAndConvertFromFreeImageToQPixmap(pixmap, path, false))
        return QImage();
    return pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
}

// The tinted channel: 255 above the saturation limit, never below 0.
uchar Tinted(int product)
{
    if (product > kSaturatedProduct)
        return 255;
    const int value = product / 255;
    return static_cast<uchar>(value < 0 ? 0 : value);
}

int TintFactor(float component)
{
    return static_cast<int>(std::trunc(component * 255.0f));
}

} // namespace

void Library::SaveChosenFabricList(const FabricLibrary& chosen, TSVariantList& out)
{
    m_SaveFabricList.clear();
    for (const std::shared_ptr<Fabric>& fabric : m_FabricLibrary) {
        if (fabric && chosen.GetIndex(fabric) != FabricLibrary::kNotFound)
            m_SaveFabricList.push_back(fabric);
    }
    for (const std::shared_ptr<Fabric>& fabric : m_SaveFabricList) {
        TSVariantMap map;
        fabric->Save(map);
        out.appendVal(std::move(map));
    }
}

void Library::SaveFabricList(TSVariantList& out)
{
    FabricLibrary chosen;
    GetUsingFabricList(chosen);
    SaveChosenFabricList(chosen, out);
}

void Library::SaveSelectedFabricList(TSVariantList& out)
{
    FabricLibrary chosen;
    GetSelectingFabricList(chosen);
    SaveChosenFabricList(chosen, out);
}

void Library::SaveFabricListFromClothItems(TSVariantList& out, const std::vector<Pattern*>& items)
{
    FabricLibrary chosen;
    GetPartialFabricList(chosen, items);
    SaveChosenFabricList(chosen, out);
}

void Library::GetUsingFabricList_PB(const PatternList& patterns, FabricLibrary& out)
{
    m_FabricLibrary.UpdateReferred(false);
    for (const std::shared_ptr<Fabric>& fabric : m_FabricLibrary) {
        if (fabric && fabric->IsShow() && fabric->IsReferred() && patterns.IsFabricReferred(fabric))
            out.push_back(fabric);
    }
}

void Library::SaveFabricList_PB(const PatternList& patterns, TSVariantList& out)
{
    FabricLibrary chosen;
    GetUsingFabricList_PB(patterns, chosen);
    SaveChosenFabricList(chosen, out);
}

void Library::LoadFabricList(const TSVariantList& list, const QString& path, unsigned int version,
                             FabricLibrary& loaded, unsigned int& countBefore, bool append)
{
    if (append)
        countBefore = GetFabricListSize();
    else
        DeleteDefaultFabric();
    for (const TSVariant& value : list) {
        TSVariantMap map;
        if (!value.toMap(map))
            continue;
        auto fabric = std::make_shared<Fabric>(map, QFileInfo(path).absolutePath(), version);
        loaded.push_back(fabric);
        AddFabric(fabric, false, false);
    }
    PatternEditor* editor = GetPatternEditor();
    if (editor && editor->GetMainFrame())
        editor->GetMainFrame()->RenewFabricListWidget(true);
}

QPixmap* Library::CreateFabricThumbnailImage(const QString& texturePath, const vec3& colour,
                                             bool desaturate) const
{
    const QString resources = GetExecutableFolderPath();
    const QImage base = LoadPicture(resources + QLatin1String(kBaseImagePath));
    const QImage cover = LoadPicture(resources + QLatin1String(kCoverImagePath));
    if (base.isNull() || cover.isNull() || cover.size() != base.size())
        return nullptr;
    QImage texture;
    if (!texturePath.isEmpty()) {
        const QImage picture = LoadPicture(texturePath);
        if (picture.isNull())
            return nullptr;
        texture =
            picture
                .scaled(base.width(), base.height(), Qt::IgnoreAspectRatio, Qt::FastTransformation)
                .convertToFormat(QImage::Format_ARGB32);
        if (desaturate)
            texture = DesaturatedCopy(texture);
    }
    QImage output(base.width(), base.height(), base.format());
    const int tint[3] = {TintFactor(colour.z), TintFactor(colour.y), TintFactor(colour.x)};
    const int bytesPerLine = base.bytesPerLine();
    for (int x = 0; x < base.width(); ++x) {
        for (int y = 0; y < base.height(); ++y) {
            const int at = y * bytesPerLine + 4 * x;
            const uchar* coverPixel = cover.constBits() + at;
            const uchar* basePixel = base.constBits() + at;
            uchar* outPixel = output.bits() + at;
            for (int channel = 0; channel < 3; ++channel) {
                if (coverPixel[3] != 0) {
                    outPixel[channel] = coverPixel[channel];
                    continue;
                }
                const int t = texture.isNull() ? 255 : texture.constBits()[at + channel];
                const int m = (t * basePixel[channel]) / 255;
                outPixel[channel] = Tinted(tint[channel] * m);
            }
            outPixel[3] = 255;
        }
    }
    return new QPixmap(QPixmap::fromImage(output));
}

QPixmap* Library::CreateFabricInfoThumbnailImage(const QString& texturePath, const vec3& colour,
                                                 bool desaturate) const
{
    if (texturePath.isEmpty())
        return new QPixmap();
    const QImage picture = LoadPicture(texturePath);
    if (picture.isNull())
        return nullptr;
    QImage scaled = picture.width() > picture.height()
                        ? picture.scaledToWidth(kInfoThumbnailSide, Qt::FastTransformation)
                        : picture.scaledToHeight(kInfoThumbnailSide, Qt::FastTransformation);
    scaled = scaled.convertToFormat(QImage::Format_ARGB32);
    const QImage source = desaturate ? DesaturatedCopy(scaled) : scaled;
    const int tint[3] = {TintFactor(colour.z), TintFactor(colour.y), TintFactor(colour.x)};
    for (int y = 0; y < scaled.height(); ++y) {
        const uchar* from = source.constScanLine(y);
        uchar* to = scaled.scanLine(y);
        for (int x = 0; x < scaled.width(); ++x) {
            for (int channel = 0; channel < 3; ++channel)
                to[4 * x + channel] = Tinted(from[4 * x + channel] * tint[channel]);
            to[4 * x + 3] = 255;
        }
    }
    return new QPixmap(QPixmap::fromImage(scaled));
}

} // namespace Tessaline
