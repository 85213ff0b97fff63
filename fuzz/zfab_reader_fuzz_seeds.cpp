// Writes the seed corpus of zfab_reader_fuzz into the folder given as the only argument:
// fabric files made by the program's own fabric file writer (one with a texture), the bare
// data file, and hostile or broken ones: an entry that climbs out of the unpacking folder,
// an archive without data file, a record cut in half and a bare old binary header.

#include "FuzzSeedFile.h"

#include "fabric/Fabric.h"
#include "fabric/FabricLibrary.h"
#include "gui/MainFrameBase.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtGui/QColor>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <zip.h>

namespace {

using Tessaline::Fabric;

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A zip archive of the given (name, bytes) entries, names taken as they are.
bool WriteArchive(const QString& path,
                  const std::vector<std::pair<QByteArray, QByteArray>>& entries)
{
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    bool ok = true;
    for (const auto& entry : entries) {
        zip_fileinfo info = {};
        ok =
            ok && zipOpenNewFileInZip64(zip, entry.first.constData(), &info, nullptr, 0, nullptr, 0,
                                        nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION, 0) == ZIP_OK;
        ok = ok && zipWriteInFileInZip(zip, entry.second.constData(),
                                       unsigned(entry.second.size())) == ZIP_OK;
        ok = ok && zipCloseFileInZip(zip) == ZIP_OK;
    }
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

// Says which step failed.
bool Step(bool done, const char* what)
{
    if (!done)
        std::fprintf(stderr, "zfab seeds: %s failed\n", what);
    return done;
}

bool Seed(const std::string& folder, const char* name, const QByteArray& bytes)
{
    if (bytes.isEmpty() || !QorFuzz::WriteSeedFile(folder + "/" + name, bytes.constData(),
                                                   std::size_t(bytes.size()))) {
        std::fprintf(stderr, "cannot write the seed %s\n", name);
        return false;
    }
    return true;
}

// Every seed, made in folder and written into out. The fabrics made here are gone when
// it returns, before the registry is torn down.
bool WriteSeeds(Tessaline::Library& registry, const QString& folder, const std::string& out)
{
    Tessaline::Library* library = &registry;
    auto fabric = std::make_shared<Fabric>(QStringLiteral("Seed"), false);
    fabric->SetFabricTypeByProperty(QStringLiteral("Woven"));
    fabric->SetWidth(1524.0f, false);
    fabric->m_listNonlinearSuK = {{1.0f, 1.0f}, {1.1f, 3.0f}};
    const QString plain = folder + QStringLiteral("plain.zfab");
    bool ok = Step(fabric->SaveFile(plain), "saving a fabric file");

    QImage weave(4, 4, QImage::Format_RGB32);
    weave.fill(QColor(40, 60, 110));
    const QString picture = folder + QStringLiteral("weave.png");
    ok = ok && Step(weave.save(picture, "PNG"), "saving the picture");
    Tessaline::FabricLibrary one;
    one.push_back(fabric);
    ok = ok && Step(library->LoadFabricListTexture(picture, one, Tessaline::TEXTURE_TYPE_BASE_COLOR,
                                                   Tessaline::MATERIAL_FACE_FRONT, false),
                    "loading the texture");
    const QString textured = folder + QStringLiteral("textured.zfab");
    ok = ok && Step(fabric->SaveFile(textured), "saving the textured fabric file");

    TSVariantMap map;
    map.addKeyVal("uiVersion", Fabric::kFabricFileVersion);
    fabric->SaveFAB(map);
    std::vector<char> record;
    ok = ok && Step(map.writeToMemory(record), "writing the record");
    const QByteArray data(record.data(), int(record.size()));

    const QString climbing = folder + QStringLiteral("climbing.zip");
    const QString imagesOnly = folder + QStringLiteral("images.zip");
    const QString cut = folder + QStringLiteral("cut.zip");
    ok = ok &&
         Step(WriteArchive(climbing, {{"../escaped.fab", data}, {"weave.png", ReadAll(picture)}}) &&
                  WriteArchive(imagesOnly, {{"weave.png", ReadAll(picture)}}) &&
                  WriteArchive(cut, {{"cut.fab", data.left(data.size() / 2)}}),
              "writing the archives");
    for (const QString& archive : {climbing, imagesOnly, cut})
        ok = ok && Step(Fabric::PackFabricFile(archive, archive + QStringLiteral(".zfab"), nullptr),
                        "wrapping an archive");

    std::uint32_t oldVersion = 13;
    const QByteArray oldBinary(reinterpret_cast<const char*>(&oldVersion), 4);
    ok = ok && Seed(out, "plain.zfab", ReadAll(plain)) &&
         Seed(out, "textured.zfab", ReadAll(textured)) && Seed(out, "record.fab", data) &&
         Seed(out, "climbing.zfab", ReadAll(climbing + QStringLiteral(".zfab"))) &&
         Seed(out, "images_only.zfab", ReadAll(imagesOnly + QStringLiteral(".zfab"))) &&
         Seed(out, "cut.zfab", ReadAll(cut + QStringLiteral(".zfab"))) &&
         Seed(out, "old_binary.fab", oldBinary + QByteArray(8, '\0'));
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    QTemporaryDir work;
    if (!work.isValid())
        return 1;
    const QString folder = work.path() + QLatin1Char('/');
    qputenv("HOME", QFile::encodeName(work.path()));
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int appArgc = 1;
    QGuiApplication application(appArgc, argv);
    Tessaline::Library* library = Tessaline::Library::GetInstance();
    library->Create();
    library->SetShowMessageBox(false);
    Tessaline::MainFrameBase mainFrame;
    library->SetMainFrameBase(&mainFrame);

    const bool ok = WriteSeeds(*library, folder, argv[1]);
    library->SetMainFrameBase(nullptr);
    Tessaline::Library::DestroyAllInstances();
    return ok ? 0 : 1;
}
