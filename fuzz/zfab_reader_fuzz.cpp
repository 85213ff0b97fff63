// Fuzz target of the fabric file reader. Every input is written twice into a sandbox
// folder, as a zipped fabric file ("input.zfab") and as a bare data file ("input.fab"),
// and each is read into a new fabric. The promises checked: the sandbox holds nothing but
// the two inputs afterwards (unpacking happens elsewhere, and no entry escapes into it), no
// symbolic link is ever made in the unpacking folders, a refused file leaves the fabric as
// it was, and a fabric that read holds physical values the solver accepts. A broken
// promise aborts.

#include "fabric/Fabric.h"
#include "gui/MainFrameBase.h"
#include "registry/Library.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QString>
#include <QtGui/QGuiApplication>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include <unistd.h>

namespace ZfabReaderFuzz {

// The process's own home (the registry's reports and assets) and temporary folder (where
// fabric files are unpacked); the sandbox for the inputs lies beside them.
QString g_Root;
QString g_Sandbox;
QString g_Temporary;

[[noreturn]] void Fail(const char* what, const QString& detail = QString())
{
    std::fprintf(stderr, "zfab_reader_fuzz: %s %s\n", what, detail.toLocal8Bit().constData());
    std::abort();
}

void WriteInput(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        Fail("cannot write the input", path);
}

void CheckNoLinks(const QString& folder)
{
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        if (entry.isSymLink())
            Fail("a symbolic link was made", entry.filePath());
    }
}

void CheckSandboxHoldsOnlyTheInputs()
{
    const QStringList entries = QDir(g_Sandbox).entryList(QDir::AllEntries | QDir::Hidden |
                                                          QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        if (entry != QLatin1String("input.zfab") && entry != QLatin1String("input.fab"))
            Fail("a file appeared beside the input", entry);
    }
    const QStringList beside = QDir(g_Root).entryList(QDir::AllEntries | QDir::Hidden |
                                                      QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : beside) {
        if (entry != QLatin1String("sandbox") && entry != QLatin1String("home") &&
            entry != QLatin1String("tmp"))
            Fail("a file appeared beside the sandbox", entry);
    }
}

bool IsSolverValue(float value, float low, float high)
{
    return std::isfinite(value) && value >= low && value <= high;
}

void CheckPhysics(const Tessaline::Fabric& fabric)
{
    if (!IsSolverValue(fabric.GetDensity(), 1e-6f, 1e-2f) ||
        !IsSolverValue(fabric.GetSuK(), 100.0f, 1e8f) ||
        !IsSolverValue(fabric.GetSvK(), 100.0f, 1e8f) ||
        !IsSolverValue(fabric.GetHK(), 100.0f, 1e8f) ||
        !IsSolverValue(fabric.GetBuK(), 0.0f, 1e8f) ||
        !IsSolverValue(fabric.GetBvK(), 0.0f, 1e8f) ||
        !IsSolverValue(fabric.GetFriction(), 0.0f, 10.0f))
        Fail("a fabric that read holds a value outside the solver's range");
}

void ReadInto(const QString& path)
{
    Tessaline::Fabric fabric;
    const QString name = fabric.GetFabricName();
    const PhysicalProperty before = fabric.GetPhysicalProperty();
    const bool read = fabric.LoadFile(path, false, false, false);
    if (read) {
        CheckPhysics(fabric);
        if (fabric.GetFilePath() != path)
            Fail("a fabric that read does not name its file");
    } else if (fabric.GetFabricName() != name || !(fabric.GetPhysicalProperty() == before) ||
               !fabric.GetFilePath().isEmpty()) {
        Fail("a refused file changed the fabric", path);
    }
}

} // namespace ZfabReaderFuzz

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    using namespace ZfabReaderFuzz;
    char folder[] = "/tmp/qor-zfab-fuzz-XXXXXX";
    if (!mkdtemp(folder))
        Fail("cannot make the work folder");
    g_Root = QFile::decodeName(folder) + QLatin1Char('/');
    g_Sandbox = g_Root + QStringLiteral("sandbox/");
    g_Temporary = g_Root + QStringLiteral("tmp/");
    const QString home = g_Root + QStringLiteral("home");
    if (!QDir().mkpath(g_Sandbox) || !QDir().mkpath(g_Temporary) || !QDir().mkpath(home))
        Fail("cannot make the sandbox");
    setenv("HOME", QFile::encodeName(home).constData(), 1);
    setenv("TMPDIR", QFile::encodeName(g_Temporary).constData(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication* application = new QGuiApplication(*argc, *argv);
    static_cast<void>(application);
    Tessaline::Library* library = Tessaline::Library::GetInstance();
    library->Create();
    library->SetShowMessageBox(false);
    static Tessaline::MainFrameBase mainFrame;
    library->SetMainFrameBase(&mainFrame);
    std::atexit([] { QDir(ZfabReaderFuzz::g_Root).removeRecursively(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace ZfabReaderFuzz;
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    for (const char* name : {"input.zfab", "input.fab"}) {
        const QString path = g_Sandbox + QLatin1String(name);
        WriteInput(path, bytes);
        ReadInto(path);
        CheckSandboxHoldsOnlyTheInputs();
        CheckNoLinks(g_Root);
    }
    return 0;
}
