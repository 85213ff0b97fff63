// Fuzz target of the document's picture reader (Image::Load). Every input is written to a
// file and read; the promises checked: a valid picture is 24 or 32 bits, no side exceeds
// the load limit, its rows are padded to 4 bytes and hold at least the pixels of a row,
// it holds exactly height x pitch bytes, has a thumbnail and a positive resolution; an
// invalid one holds no bytes. A broken promise aborts.

#include "material/Image.h"
#include "registry/Library.h"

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

namespace ImageModelFuzz {

QString g_Folder;

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "image_model_fuzz: %s\n", what);
    std::abort();
}

void CheckValid(const Tessaline::Image& image)
{
    const unsigned bpp = image.GetBPP();
    if (bpp != 24 && bpp != 32)
        Fail("a valid picture is neither 24 nor 32 bits");
    const unsigned width = unsigned(image.GetWidth());
    const unsigned height = unsigned(image.GetHeight());
    if (width > unsigned(Tessaline::Image::kMaxLoadedSide) ||
        height > unsigned(Tessaline::Image::kMaxLoadedSide))
        Fail("a side exceeds the load limit");
    const unsigned pitch = image.GetPitch();
    if (pitch % 4 != 0 || pitch < width * (bpp / 8))
        Fail("the rows are not padded to 4 bytes around the pixels");
    if (image.GetPixels().size() != std::size_t(height) * pitch)
        Fail("the bytes are not height x pitch");
    if (!image.GetThumbnail() || image.GetThumbnail()->isNull())
        Fail("a valid picture has no thumbnail");
    if (image.GetDotsPerMeterX() == 0 || image.GetDotsPerMeterY() == 0)
        Fail("a resolution of zero");
    if (!(image.GetScale() > 0.f && image.GetScale() <= 1.f))
        Fail("a scale outside (0, 1]");
}

} // namespace ImageModelFuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "image_model_fuzz";
    static char* argv[] = {name, nullptr};
    // Thumbnails are pixmaps, which need the GUI application; it lives for the whole run
    // (torn down at exit it would leave the platform's screens behind for the leak check).
    static QGuiApplication* application = new QGuiApplication(argc, argv);
    (void)application;
    // The reader's messages (TIFF sizes, 48-bit pictures) answer at once.
    if (Tessaline::Library* library = Tessaline::Library::GetInstance())
        library->SetShowMessageBox(false);
    char folder[] = "/tmp/qor-image-model-fuzz-XXXXXX";
    if (!mkdtemp(folder))
        ImageModelFuzz::Fail("cannot make the work folder");
    ImageModelFuzz::g_Folder = QFile::decodeName(folder) + QLatin1Char('/');
    std::atexit([] { QDir(ImageModelFuzz::g_Folder).removeRecursively(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace ImageModelFuzz;
    const QString path = g_Folder + QStringLiteral("picture");
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        Fail("cannot write the input");
    file.close();

    Tessaline::Image image;
    if (!image.Load(path))
        Fail("an existing file was reported missing");
    if (image.GetImageType() != Tessaline::IMAGE_TYPE_FROM_FILE)
        Fail("a read file is not of the file kind");
    if (image.IsValid())
        CheckValid(image);
    else if (!image.GetPixels().empty())
        Fail("an invalid picture holds bytes");
    return 0;
}
