#pragma once
// Files classified by their extension (the bare extension, without the dot), the host's
// file type of each container kind, and two thin FILE stream wrappers. The host's file
// browser and open dialogs ask most of these; the library itself uses the file type, the
// texture test and the streams.

#include "core/files/FileType.h"
#include "fileformat/TSFileKind.h"

#include <QtCore/QString>

#include <cstdio>

namespace Tessaline {

// The file type the host's render-state operations expect for a container kind; 82 for a
// kind without one of its own and for any unknown kind.
FileType GetFileTypeFromTSFileType(unsigned int kind);

// Letter case is ignored by every test below except the icon name.
bool ReadableImgExtention(const QString& extension);
bool HasThumbnailExtention(const QString& extension);
// The extensions of the shared image filter.
bool UsableTextureImageExtention(const QString& extension);
bool AbleToOpenExtension(const QString& extension);
bool AbleToAddExtension(const QString& extension);
bool PreviewImgExtention(const QString& extension);
// No extension is a CAD file extension of its own.
bool IsCadFileExtension(const QString& extension);
// "library_img_file_<extension>.svg" for the extensions with an icon of their own (letter
// case counts), else "library_img_file_other.svg".
QString GetIconImageName(const QString& extension);

// "w"/"wb" open for writing, "r"/"rb" for reading; any other mode gives null.
FILE* ts_fopen(const QString& path, const char* mode);
// 0 "wb", 1 "w", 2 "rb", 3 "r"; any other number gives null.
FILE* ts_fopen(const QString& path, int mode);
// -1 for a null stream, else the result of closing it.
int ts_fclose(FILE* file);

} // namespace Tessaline
