#include "fileformat/FileKindTables.h"

#include "core/files/FileOperations.h"
#include "core/files/PresetPathConstants.h"

#include <QtCore/QStringList>

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace Tessaline {

namespace {

constexpr int kNoFileType = 82;

// The host file type of each container kind, in kind order.
constexpr int kFileTypeOfKind[TSFILE_KIND_COUNT] = {34, 29, 4,  3,  40, 11, 8,  2,  50, 51, 10, 9,
                                                    37, 41, 42, 52, 38, 55, 54, 82, 58, 59, 82, 62,
                                                    63, 65, 68, 82, 82, 73, 74, 82, 76, 79};

using ExtensionList = std::initializer_list<const char*>;

const ExtensionList kReadableImages = {"bmp", "gif", "jpg",  "jpeg", "png", "pbm",
                                       "pgm", "ppm", "tiff", "xbm",  "xpm", "xtex"};
const ExtensionList kThumbnailFiles = {"zpac", "zprj", "avt",  "pos",  "anm",  "fab", "zfab",
                                       "stp",  "sew",  "sap",  "mstp", "zacs", "sst", "btn",
                                       "bth",  "ptp",  "zblc", "trm",  "zsd",  "zpl"};
const ExtensionList kOpenable = {"amx",  "aam",  "aama", "avt", "avs",  "arr",  "anm", "cmt", "cmp",
                                 "obj",  "mdd",  "mc",   "mcx", "mea",  "zip",  "mtn", "pc2", "pac",
                                 "pos",  "pan",  "pacx", "tco", "zpac", "zprj", "btn", "bth", "sew",
                                 "sst",  "fbx",  "zacs", "fab", "zfab", "smp",  "rdp", "ptp", "abc",
                                 "zblc", "zmdr", "cpt",  "trm", "dae",  "dxf",  "ai",  "pdf", "zsd",
                                 "zpl",  "samd", "sim",  "cfg", "py",   "avac"};
const ExtensionList kAddable = {"avt",  "pacx", "pac",  "zpac", "zprj", "dxf",
                                "aama", "dae",  "obj",  "stl",  "zip",  "zacs",
                                "pos",  "mtn",  "zfab", "samd", "sim",  "avac"};
const ExtensionList kPreviewFiles = {"zpac", "zprj"};
const ExtensionList kIconExtensions = {
    "anm", "arr", "avs",  "avt",  "cmp",  "cmt", "fab", "zfab", "mea", "mtn", "pac",
    "pan", "pos", "tco",  "zpac", "zprj", "dae", "obj", "dxf",  "zip", "mc",  "pc2",
    "mdd", "stl", "pacx", "amx",  "fbx",  "smp", "rdp", "xtex", "cfg", "pdf", "ai"};

bool InList(const ExtensionList& list, const QString& extension, Qt::CaseSensitivity sensitivity)
{
    return std::any_of(list.begin(), list.end(), [&](const char* entry) {
        return extension.compare(QLatin1String(entry), sensitivity) == 0;
    });
}

} // namespace

FileType GetFileTypeFromTSFileType(unsigned int kind)
{
    return FileType(TSFileKind::IsKnown(kind) ? kFileTypeOfKind[kind] : kNoFileType);
}

bool ReadableImgExtention(const QString& extension)
{
    return InList(kReadableImages, extension, Qt::CaseInsensitive);
}

bool HasThumbnailExtention(const QString& extension)
{
    return InList(kThumbnailFiles, extension, Qt::CaseInsensitive);
}

bool UsableTextureImageExtention(const QString& extension)
{
    QString filter = AVAILABLE_IMAGE_EXTENSION;
    filter.remove(QStringLiteral("*."));
    const QStringList parts = filter.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return parts.contains(extension, Qt::CaseInsensitive);
}

bool AbleToOpenExtension(const QString& extension)
{
    return InList(kOpenable, extension, Qt::CaseInsensitive);
}

bool AbleToAddExtension(const QString& extension)
{
    return UsableTextureImageExtention(extension) ||
           InList(kAddable, extension, Qt::CaseInsensitive);
}

bool PreviewImgExtention(const QString& extension)
{
    return InList(kPreviewFiles, extension, Qt::CaseInsensitive);
}

bool IsCadFileExtension(const QString&)
{
    return false;
}

QString GetIconImageName(const QString& extension)
{
    const QString name =
        InList(kIconExtensions, extension, Qt::CaseSensitive) ? extension : QStringLiteral("other");
    return QStringLiteral("library_img_file_%1.svg").arg(name);
}

FILE* ts_fopen(const QString& path, const char* mode)
{
    if (!mode)
        return nullptr;
    const bool write = std::strcmp(mode, "w") == 0 || std::strcmp(mode, "wb") == 0;
    const bool read = std::strcmp(mode, "r") == 0 || std::strcmp(mode, "rb") == 0;
    if (!write && !read)
        return nullptr;
    return FileOpen(&path, write ? "w" : "r");
}

FILE* ts_fopen(const QString& path, int mode)
{
    static const char* const kModes[] = {"wb", "w", "rb", "r"};
    if (mode < 0 || mode > 3)
        return nullptr;
    return ts_fopen(path, kModes[mode]);
}

int ts_fclose(FILE* file)
{
    return file ? std::fclose(file) : -1;
}

} // namespace Tessaline
