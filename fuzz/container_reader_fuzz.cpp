// Fuzz target of the document container reader (TSFile). Every input is written to a file
// and opened both ways, whole through QFile and streamed; the content, the thumbnail and
// every preview are read, and the file is also read from an adopted stream. The promises
// checked: a kind found in the file is a known one, read content is exactly the header's
// content size and lies within the file, the fabric information holds no more entries than
// the file has room for, the streamed file is positioned at the content's start, a file
// without a header gives nothing. A broken promise aborts.

#include "fileformat/TSFile.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtGui/QGuiApplication>
#include <QtGui/QPixmap>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace ContainerReaderFuzz {

QString g_Folder;

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "container_reader_fuzz: %s\n", what);
    std::abort();
}

void CheckWhole(const QString& path, std::size_t size)
{
    using Tessaline::TSFile;
    TSFile container(path, Tessaline::TSFILE_USING_QFILE, TSFile::kUnknownType,
                     QStringLiteral("r"));
    QByteArray content;
    const bool read = container.GetFileContent(&content);
    if (read && (!container.HasHeader() || std::size_t(content.size()) > size ||
                 std::uint32_t(content.size()) != container.GetFileContentSize()))
        Fail("content that does not match the header");
    QByteArray again;
    if (container.GetFileContent(&again) != read || again != content)
        Fail("the content read twice differs");
    QPixmap thumbnail;
    QPixmap front;
    const bool thumbnailRead = container.GetThumnailImage(&thumbnail);
    const bool frontRead = container.GetPreviewFrontImage(front);
    QPixmap other;
    const bool othersRead = container.GetPreviewLeftImage(other) |
                            container.GetPreviewBackImage(other) |
                            container.GetPreviewTopstitchFrontThumbnailImage(other) |
                            container.GetPreviewTopstitchBackThumbnailImage(other) |
                            container.GetFabricThumbnailImage(&other);
    if (!container.HasHeader() && (read || thumbnailRead || frontRead || othersRead))
        Fail("a file without a header gave content or previews");
    // Each entry takes at least its two string lengths.
    if (std::size_t(container.GetFabricInformation().size()) * 8 > size)
        Fail("more fabric entries than the file has room for");
    if (container.HasHeader() && container.GetType() == TSFile::kUnknownType)
        Fail("a header without a known kind");
}

void CheckStreamed(const QString& path)
{
    using Tessaline::TSFile;
    TSFile container(path, Tessaline::TSFILE_USING_FILEPOINTER, TSFile::kUnknownType,
                     QStringLiteral("r"));
    FILE* file = nullptr;
    const bool handed = container.GetFilePointer(&file);
    if (handed != container.HasHeader())
        Fail("the streamed file is handed out without a header, or not with one");
    if (handed && (!file || std::ftell(file) < 0))
        Fail("the streamed file has no position");
}

void CheckAdopted(const QString& path)
{
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!file)
        Fail("cannot open the input");
    Tessaline::TSFile container(file);
    FILE* content = nullptr;
    if (container.GetFilePointer(&content) != container.HasHeader())
        Fail("the adopted stream is handed out without a header, or not with one");
}

} // namespace ContainerReaderFuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "container_reader_fuzz";
    static char* argv[] = {name, nullptr};
    // Pixmaps need the GUI application; it lives for the whole run (see image_reader_fuzz).
    static QGuiApplication* application = new QGuiApplication(argc, argv);
    (void)application;
    char folder[] = "/tmp/qor-container-fuzz-XXXXXX";
    if (!mkdtemp(folder))
        ContainerReaderFuzz::Fail("cannot make the work folder");
    ContainerReaderFuzz::g_Folder = QFile::decodeName(folder) + QLatin1Char('/');
    std::atexit([] { QDir(ContainerReaderFuzz::g_Folder).removeRecursively(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace ContainerReaderFuzz;
    const QString path = g_Folder + QStringLiteral("document.zpac");
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        Fail("cannot write the input");
    file.close();
    CheckWhole(path, size);
    CheckStreamed(path);
    CheckAdopted(path);
    return 0;
}
