#pragma once
// The PDF and AI document reader behind artwork pages used as textures. This platform has
// no PDF toolkit, so the layer opens no document: every file is refused, and the callers
// take their path for a file that is not a readable PDF or AI document.

#include <QtCore/QString>

namespace Tessaline {

class PDFFileIO {
  public:
    // True when the file is a readable PDF or AI document; never here.
    static bool IsValidFile(const QString& path);
};

} // namespace Tessaline
