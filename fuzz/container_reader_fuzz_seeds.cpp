// Writes the seed corpus of container_reader_fuzz into the folder given as the only
// argument: containers of several kinds written by TSFile's streamed writer, with content
// of a few sizes, one left without SaveFile (its provisional content size), and a file of
// an old release without a header.

#include "fileformat/TSFile.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QString>

#include <cstdio>

namespace {

bool WriteContainer(const QString& path, unsigned kind, const QByteArray& content, bool finish)
{
    Tessaline::TSFile container(path, Tessaline::TSFILE_USING_FILEPOINTER, kind,
                                QStringLiteral("w"));
    FILE* file = nullptr;
    if (!container.GetFilePointer(&file))
        return false;
    if (std::fwrite(content.constData(), 1, std::size_t(content.size()), file) !=
        std::size_t(content.size()))
        return false;
    return !finish || container.SaveFile(file);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    struct Seed {
        const char* name;
        unsigned kind;
        QByteArray content;
        bool finish;
    };
    const Seed seeds[] = {
        {"garment.zpac", 0, QByteArray("PK\x03\x04 zipped garment", 20), true},
        {"project.zprj", 1, QByteArray(3000, 'p'), true},
        {"fabric.zfab", 9, QByteArray(), true},
        {"trim.trm", 33, QByteArray("trim content"), true},
        {"unfinished.zpac", 0, QByteArray("cut short"), false},
    };
    int failures = 0;
    for (const Seed& seed : seeds)
        failures += !WriteContainer(folder + QLatin1String(seed.name), seed.kind, seed.content,
                                    seed.finish);
    QFile old(folder + QStringLiteral("old.pac"));
    failures += !old.open(QIODevice::WriteOnly) || old.write("old garment record") < 0;
    return failures == 0 ? 0 : 1;
}
