// Fuzz target of the MTL material library reader. Every input is written to a file and
// loaded, twice into one loader; the promises checked: no more materials than "newmtl"
// statements, the second load appends as many as the first read, every material keeps the
// file's folder, and its colour, opacity and shininess are finite. A broken promise aborts.

#include "exchange/MtlLoader.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace MtlReaderFuzz {

QString g_Folder;

[[noreturn]] void Fail(const char* what)
{
    std::fprintf(stderr, "mtl_reader_fuzz: %s\n", what);
    std::abort();
}

void CheckMaterial(const Tessaline::MtlMaterial& material)
{
    if (material.m_Folder != g_Folder)
        Fail("a material lost the file's folder");
    const vec4& colour = material.m_Material.GetBaseColor();
    if (!std::isfinite(colour.x) || !std::isfinite(colour.y) || !std::isfinite(colour.z) ||
        !std::isfinite(colour.w) || !std::isfinite(material.m_Material.GetShininess()))
        Fail("a material holds a number that is not finite");
}

} // namespace MtlReaderFuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char folder[] = "/tmp/qor-mtl-fuzz-XXXXXX";
    if (!mkdtemp(folder))
        MtlReaderFuzz::Fail("cannot make the work folder");
    MtlReaderFuzz::g_Folder = QFile::decodeName(folder) + QLatin1Char('/');
    std::atexit([] { QDir(MtlReaderFuzz::g_Folder).removeRecursively(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace MtlReaderFuzz;
    const QString path = g_Folder + QStringLiteral("materials.mtl");
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        Fail("cannot write the input");
    file.close();

    Tessaline::MtlLoader loader;
    loader.Load(path);
    const std::size_t first = loader.GetMaterialList().size();
    if (first > std::size_t(bytes.count("newmtl")))
        Fail("more materials than newmtl statements");
    loader.Load(path);
    if (loader.GetMaterialList().size() != 2 * first)
        Fail("a second load did not append the same materials");
    for (const Tessaline::MtlMaterial& material : loader.GetMaterialList())
        CheckMaterial(material);
    return 0;
}
