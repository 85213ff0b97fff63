// Fuzz target of the image readers. The first byte of an input chooses the path:
//   even: an image record. Byte 1 holds flags (bit 0 the qtFormat argument, bits 1 to 5
//         which of the five keys are stored, bit 6 the pixel bytes stored as text, bit 7
//         the numbers stored as unsigned), bytes 2 to 17 the byte count, format, width
//         and height (32-bit little-endian), the rest the pixel bytes. ReadImage must
//         either refuse it, leaving the image alone, or give exactly the image the record
//         describes, which WriteImage and ReadImage then carry over unchanged.
//   odd:  an image file, the rest of the input. It is loaded from a file and from
//         memory; a loaded pixmap never exceeds 4096 pixels a side, bytes loaded without
//         showMessage show nothing, and the image file record holds the file as it is.
// A broken promise aborts.

#include "FuzzMessages.h"

#include "core/image/ImageLoading.h"
#include "core/image/ImageRecord.h"

#include "mathsim/TSVariantMap.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QPixmap>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace ImageReaderFuzz {

constexpr int MAX_PIXMAP_SIDE = 4096;
constexpr std::size_t RECORD_HEADER_BYTES = 18;
const char* const KEYS[] = {"iImageByteCount", "iImageFormat", "iImageWidth", "iImageHeight"};

QString g_Folder;

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "image_reader_fuzz: %s\n", what);
    std::abort();
}

int32_t ReadInt(const uint8_t* bytes)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return int32_t(value);
}

// The record described by the input, and its numbers as the input gives them.
struct Record {
    TSVariantMap map;
    bool qtFormat = false;
    int32_t numbers[4] = {};
    std::vector<char> bits;
};

Record BuildRecord(const uint8_t* data, std::size_t size)
{
    Record record;
    const uint8_t flags = data[1];
    record.qtFormat = flags & 1;
    for (int i = 0; i < 4; ++i)
        record.numbers[i] = ReadInt(data + 2 + 4 * i);
    record.bits.assign(data + RECORD_HEADER_BYTES, data + size);
    if (flags & 2) {
        if (flags & 64)
            record.map.addKeyVal("baImageBits",
                                 TSVariant(std::string(record.bits.begin(), record.bits.end())));
        else
            record.map.addKeyVal("baImageBits", TSVariant(record.bits));
    }
    for (int i = 0; i < 4; ++i) {
        if (!(flags & (4 << i)))
            continue;
        if (flags & 128)
            record.map.addKeyVal(KEYS[i], TSVariant(uint32_t(record.numbers[i])));
        else
            record.map.addKeyVal(KEYS[i], TSVariant(record.numbers[i]));
    }
    return record;
}

void CheckRecordPath(const uint8_t* data, std::size_t size)
{
    if (size < RECORD_HEADER_BYTES)
        return;
    const Record record = BuildRecord(data, size);
    const QImage sentinel(1, 1, QImage::Format_RGB32);
    QImage image = sentinel;
    if (!Tessaline::ReadImage(record.map, image, record.qtFormat)) {
        if (image.constBits() != sentinel.constBits())
            Fail("refused record changed the image");
        return;
    }
    const int32_t byteCount = record.numbers[0];
    if (image.isNull() || image.width() != record.numbers[2] ||
        image.height() != record.numbers[3] || image.sizeInBytes() != byteCount ||
        std::size_t(byteCount) != record.bits.size())
        Fail("image does not match its record");
    if (std::memcmp(image.constBits(), record.bits.data(), record.bits.size()) != 0)
        Fail("image pixels differ from the record's bytes");
    const int formatNumber =
        record.qtFormat ? int(image.format()) : Tessaline::Convert(image.format());
    if (formatNumber != record.numbers[1])
        Fail("image format differs from the record's");
    TSVariantMap again;
    Tessaline::WriteImage(again, image, record.qtFormat);
    QImage reread;
    if (!Tessaline::ReadImage(again, reread, record.qtFormat) ||
        std::memcmp(reread.constBits(), image.constBits(), std::size_t(byteCount)) != 0)
        Fail("a written image does not read back");
}

void CheckPixmap(bool loaded, const QPixmap& pixmap)
{
    if (!loaded)
        return;
    if (pixmap.isNull() || pixmap.width() > MAX_PIXMAP_SIDE || pixmap.height() > MAX_PIXMAP_SIDE)
        Fail("loaded pixmap is null or larger than the side limit");
}

void CheckFilePath(const uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), int(size - 1));
    QString path = g_Folder + QStringLiteral("input.img");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        Fail("cannot write the input");
    file.close();

    QPixmap fromFile;
    CheckPixmap(Tessaline::LoadImageAndConvertFromFreeImageToQPixmap(fromFile, path, data[0] & 2),
                fromFile);

    QByteArray held = bytes;
    QPixmap fromBytes;
    QorFuzz::ResetShownMessages();
    CheckPixmap(Tessaline::LoadBufImageAndConvertFromFreeImageToQPixmap(fromBytes, &held, false),
                fromBytes);
    if (QorFuzz::ShownMessageCount() != 0)
        Fail("bytes loaded without showMessage showed a message");

    TSVariantMap map;
    const bool stored = Tessaline::SaveImageToMap(path, map);
    if (stored != !bytes.isEmpty())
        Fail("image file record and file content disagree");
    std::vector<unsigned char> kept;
    if (stored &&
        (!map.toUCharArray("ucaImagedata", kept) || kept.size() != std::size_t(size - 1) ||
         std::memcmp(kept.data(), data + 1, size - 1) != 0))
        Fail("image file record does not hold the file");
}

} // namespace ImageReaderFuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "image_reader_fuzz";
    static char* argv[] = {name, nullptr};
    // Pixmaps need the GUI application. It lives for the whole run and is never
    // destroyed: torn down at exit it would leave the platform's screens behind, which
    // the leak check at exit reports.
    static QGuiApplication* application = new QGuiApplication(argc, argv);
    (void)application;
    char folder[] = "/tmp/qor-image-fuzz-XXXXXX";
    if (!mkdtemp(folder))
        ImageReaderFuzz::Fail("cannot make the work folder");
    ImageReaderFuzz::g_Folder = QFile::decodeName(folder) + QLatin1Char('/');
    std::atexit([] { QDir(ImageReaderFuzz::g_Folder).removeRecursively(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    if (data[0] % 2 == 0)
        ImageReaderFuzz::CheckRecordPath(data, size);
    else
        ImageReaderFuzz::CheckFilePath(data, size);
    return 0;
}
