#include "material/Image.h"

#include "core/text/StringDigest.h"
#include "render/TextureNameGL.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtGui/QPixmap>

#include <cstdio>

namespace Tessaline {

namespace {

constexpr unsigned kImageDefaultDotsPerMeter = 2834;

// The text after the last "." of path; empty without one.
QString ExtensionOf(const QString& path)
{
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : path.mid(dot + 1);
}

bool HasSpaceOrNonAscii(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() > 127 || c == QLatin1Char(' '))
            return true;
    return false;
}

} // namespace

bool IsPowerOfTwo(unsigned n)
{
    return n != 0 && (n & (n - 1)) == 0;
}

unsigned GetPowerOfTwo(unsigned n)
{
    if (n < 3)
        return n;
    unsigned lower = 1;
    while (lower <= n / 2)
        lower *= 2;
    if (lower == n || lower == 0x80000000u)
        return lower;
    const unsigned upper = lower * 2;
    return n - lower < upper - n ? lower : upper;
}

Image::Image()
{
    Initialize();
}

Image::Image(const QString& path)
{
    Initialize();
    Load(path);
}

Image::Image(const QString& path, TS_ImageType kind, const int* params)
{
    Initialize();
    if (kind == IMAGE_TYPE_DESATURATED && params) {
        m_BitmapFilePath = path;
        SetTextureColor(255, 255, 255, params[0], params[1], 0);
    } else if (kind == IMAGE_TYPE_GENERATED_NORMAL && params) {
        m_BitmapFilePath = path;
        SetNormalMap(params[0]);
    } else {
        Load(path);
    }
}

Image::~Image()
{
    Clear();
}

void Image::Initialize()
{
    SetName(QStringLiteral("Image"));
    m_Pitch = 0;
    m_BPP = 0;
    m_pWebCamData = nullptr;
    m_ShadowIntensity = 0;
    m_ShadowGray = 0;
    m_Red = m_Green = m_Blue = 0;
    m_ColorFlag = 0;
    m_NormalIntensity = 0;
    m_DotsPerMeterX = kImageDefaultDotsPerMeter;
    m_DotsPerMeterY = kImageDefaultDotsPerMeter;
    m_Scale = 1.f;
    m_Target = 0x0DE1; // GL_TEXTURE_2D
    // Forgotten, not deleted: Clear deletes them.
    m_pThumbnail.release();
    m_pTextureName.reset();
    m_pPendingBitmap = nullptr;
    m_bDirty = true;
    m_ImageType = IMAGE_TYPE_NONE;
    m_bDuplicatedFileName = false;
}

void Image::Clear()
{
    // A refill or the end of the image releases a bitmap that was never uploaded.
    ReleasePendingBitmap();
    m_pTextureName.reset();
    m_bDirty = true;
    m_pWebCamData = nullptr;
    m_pThumbnail.reset();
}

bool Image::IsValid() const
{
    const bool wide = m_Description.GetWidth() > 0;
    const bool high = m_Description.GetHeight() > 0;
    if (!wide)
        std::fputs("description.Width must be greater than zero.\n", stderr);
    if (!high)
        std::fputs("description.Height must be greater than zero.\n", stderr);
    return wide && high;
}

bool Image::IsAIFile() const
{
    if (m_AIFilePath.isEmpty())
        return false;
    const QString extension = ExtensionOf(m_AIFilePath).toLower();
    return extension == QLatin1String("ai") || extension == QLatin1String("pdf");
}

QString Image::GetSaveFilePath() const
{
    const QString path = IsAIFile() ? m_AIFilePath : m_BitmapFilePath;
    if (!m_bDuplicatedFileName)
        return path;
    const QString fileName = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    const QString base = fileName.left(fileName.indexOf(QLatin1Char('.')));
    return base + QLatin1Char('_') + QString::number(m_ID) + QLatin1Char('.') + ExtensionOf(path);
}

void Image::SanitizeImagePath()
{
    const QFileInfo info(m_BitmapFilePath);
    if (!HasSpaceOrNonAscii(info.fileName()))
        return;
    const QString target = info.dir().filePath(strToMD5(info.fileName()) + QLatin1Char('.') +
                                               ExtensionOf(m_BitmapFilePath));
    if (!QFile::rename(m_BitmapFilePath, target))
        std::fprintf(stderr, "Image: could not move %s to %s\n", qPrintable(m_BitmapFilePath),
                     qPrintable(target));
    m_BitmapFilePath = target;
}

void Image::SetThumbnail(QPixmap* pixmap)
{
    if (pixmap) {
        if (m_pThumbnail)
            m_pThumbnail->swap(*pixmap);
        else
            m_pThumbnail = std::make_unique<QPixmap>(*pixmap);
        return;
    }
    if (!m_pThumbnail)
        m_pThumbnail = std::make_unique<QPixmap>();
    m_pThumbnail->detach();
}

bool Image::IsModified() const
{
    const QString path = IsAIFile() ? m_AIFilePath : m_BitmapFilePath;
    if (path.isEmpty()) {
        std::fputs("Image Load:: error. filePath is NULL-string\n", stderr);
        return false;
    }
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    return info.lastModified() != m_LastModifiedTime;
}

bool Image::RefreshForced()
{
    // Artwork pages need a PDF rasteriser, which this build does not have.
    if (IsAIFile())
        return false;
    return Load(m_BitmapFilePath);
}

void Image::Refresh()
{
    if (IsModified())
        RefreshForced();
}

void Image::Refresh(std::vector<Image*>& refreshed)
{
    if (!IsModified())
        return;
    RefreshForced();
    refreshed.push_back(this);
}

} // namespace Tessaline
