#pragma once
// Writing zip archives: folder trees, chosen files with texture images, OBJ exports, and
// streams copied into entries of an open archive.
//
// Every entry is deflated at zlib's default level as raw deflate (window bits -15, memory
// level 8, default strategy), without password, extra fields or comment, and dated in
// local time. File entries have external attributes 0; folder entries end with "/" and
// have external attributes 1. Entry names are the local 8-bit bytes of prefix + file name.
//
// An open archive is minizip's zipFile handed over as void*&. A function that has to give
// the archive up (an entry could not be opened) closes it and sets the handle to null: a
// null handle is an archive that is gone, which nothing may use or close again, and every
// function here refuses it. Any failed read or write makes the whole operation fail.

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstddef>
#include <cstdio>
#include <set>
#include <vector>

class QDateTime;

namespace Tessaline {

class Image;

// How MakeZipFile names the entry of an image whose file name is marked as duplicated
// (Image::IsDuplicatedFileName).
enum UseDuplicateFileName : int {
    // Always under its save name (Image::GetSaveFilePath, which numbers the name).
    USE_SAVE_NAME_WHEN_DUPLICATED = 0,
    // Under its save name only when another image of the archive has the same file name.
    USE_SAVE_NAME_WHEN_COLLIDING = 1,
    // Under its own file name (so does any other value).
    USE_OWN_FILE_NAME = 2
};

// Creates archive anew with the files, each at the root under its own file name (of
// several files with one name only the one whose path sorts first), then the images'
// files: the bitmap paths when bitmapPaths is set, else their source paths (the artwork
// of an artwork image); one entry per source path; an image file that does not exist is
// left out. The archive is written into a temporary file beside archive, checked, and
// only then renamed over archive (AtomicFileSave); a failed or invalid archive is
// dropped and the result is false, leaving the file at archive as it was. Nothing but
// the temporary file is ever removed.
bool MakeZipFile(const QString& archive, std::set<QString>& files, std::set<Image*>& images,
                 UseDuplicateFileName rule, bool bitmapPaths);
// The files alone (rule USE_SAVE_NAME_WHEN_COLLIDING, source paths).
bool MakeZipFile(const QString& archive, std::set<QString>& files);
// The tree of folder: its contents at the root of the archive, or with withFolderEntry
// under one top folder named like it. Writing, check and replacement as above.
bool MakeZipFile(const QString& archive, const QString& folder, bool withFolderEntry);

// Adds the tree of folder with entry names beginning with prefix; with withFolderEntry it
// lies under a folder entry prefix + the folder's name + "/". Entries by name ignoring
// case, hidden ones left out; a link to a folder is not followed. Stops and returns false
// at the first failure.
bool AddFolderToZip(void*& zip, const QString& folder, const QString& prefix, bool withFolderEntry);
// Adds a folder entry of that name (ending with "/"), dated with the last modification of
// the folder at path. When the entry cannot be opened the archive is closed and the handle
// nulled.
bool AddFolderEntryToZip(void*& zip, const QString& path, const QString& name);
// Adds the file at path as prefix + its file name.
bool AddFiletoZip(void*& zip, const QString& path, const QString& prefix);
// Adds the file at path as prefix + the file name of nameSource, dated with the file's
// last modification. False when the file cannot be opened (the archive is unchanged),
// when the entry cannot be opened (the archive is closed, the handle nulled and the user
// told), or after a failed read or write (reported as "E12016"; the entry is finished).
bool AddFiletoZip(void*& zip, const QString& path, const QString& nameSource,
                  const QString& prefix);

// fopen of path with mode "r"; fileName receives the file name of path.
FILE* OpenSourceFile(QString path, QString& fileName);

// Copies source from its position into a new entry named entryName dated times[index].
// 0 after a complete copy; negative when the entry could not be opened (the archive is
// then closed, the handle nulled and the user told), after a failed read (-1) or write
// (minizip's code), both reported as "E12016", and for a null stream or archive or an
// index outside times. The caller closes the entry (zipCloseFileInZip), the stream and
// the archive.
int WriteFileDataInZipFile(FILE* source, void*& zip, QString entryName,
                           std::vector<QDateTime>& times, size_t index);

// Zips an OBJ export beside it (its extension changed to "zip"): the OBJ file, its
// companions (files) and textures, with the images' bitmaps under their save names.
// Only after the archive was made are the OBJ file and its companions removed.
bool CompressOBJWithTexture(QString objPath, QStringList& files, std::set<QString>& textures,
                            std::set<Image*>& images);

} // namespace Tessaline
