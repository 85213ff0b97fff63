#pragma once
// What kind of picture file a path names, and where a file named by a document lies.

#include <QtCore/QString>

namespace Tessaline {

class ImageFileKind {
  public:
    // Whether FreeImage recognises the file as a picture (by its content, then its name).
    static bool IsImageFile(const QString& path);
    // Whether the extension, lower-cased, is "ai" or "pdf".
    static bool IsArtworkFile(const QString& path);
    // The file a path read from a document names. Documents are unpacked into a folder
    // of their own and name their files relative to it: a relative path is taken under
    // that folder, never above it (a path that climbs out keeps only its file name); an
    // absolute path inside the folder is kept. An absolute path outside it is kept only
    // when it names a picture file; anything else is taken as the file of that name in
    // the folder. An empty folder keeps the path as it is.
    static QString ResolveDocumentFilePath(const QString& stored, const QString& documentFolder);
};

} // namespace Tessaline
