#include "pdfnet/PDFFileIO.h"

namespace Tessaline {

bool PDFFileIO::IsValidFile(const QString&)
{
    return false;
}

} // namespace Tessaline
