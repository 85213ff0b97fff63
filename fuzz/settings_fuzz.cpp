// Fuzz target of the settings file reader (TSSettings). Every input is written to a file and
// loaded; then every group of the document, and every key under it, is read with each getter,
// as are keys that are not there. The promises checked: every result is one of the codes
// TSSettings.h lists, every group whose name is UTF-8 text is found, a getter that fails
// leaves its output as it was, a text cut to a length is no longer than that. A broken promise
// aborts.

#include "core/containers/TSSettings.h"

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QString>

#include <tinyxml2.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include <unistd.h>

namespace SettingsFuzz {

// The codes TSSettings.h lists.
constexpr int kCodes[] = {-1, 0,  1,  3,  4,  5,  7,  8,  10, 11, 12,
                          13, 14, 15, 16, 17, 18, 19, 50, 51, 52};
constexpr int kMaxTextLength = 3;
// Groups and keys read per input, so that a document of many elements stays quick.
constexpr int kMaxElements = 64;

QString g_Folder;

[[noreturn]] void Fail(const char* what, int code)
{
    std::fprintf(stderr, "settings_fuzz: %s (%d)\n", what, code);
    std::abort();
}

int Checked(int code)
{
    if (std::find(std::begin(kCodes), std::end(kCodes), code) == std::end(kCodes))
        Fail("result outside the listed codes", code);
    return code;
}

// Runs one getter from a sentinel output; a failure must leave it alone.
template <typename T, typename Get> void CheckGetter(T sentinel, Get get)
{
    T out = sentinel;
    if (Checked(get(&out)) != 0 && !(out == sentinel))
        Fail("a failed getter changed its output", 0);
}

void ReadKey(TSSettings& settings, tinyxml2::XMLElement* parent, const QString& key)
{
    CheckGetter<int>(-7, [&](int* out) { return settings.GetValue(parent, key, out); });
    CheckGetter<unsigned>(7u, [&](unsigned* out) { return settings.GetValue(parent, key, out); });
    CheckGetter<float>(0.5f, [&](float* out) { return settings.GetValue(parent, key, out); });
    CheckGetter<double>(0.25, [&](double* out) { return settings.GetValue(parent, key, out); });
    CheckGetter<bool>(true, [&](bool* out) { return settings.GetBoolValue(parent, key, out); });
    QString text = QStringLiteral("sentinel");
    if (Checked(settings.GetText(parent, key, text)) != 0 && text != QLatin1String("sentinel"))
        Fail("a failed GetText changed its output", 0);
    QString cut;
    if (Checked(settings.GetText(parent, key, cut, kMaxTextLength)) == 0 &&
        cut.size() > kMaxTextLength)
        Fail("a cut text is longer than asked", int(cut.size()));
}

void ReadDocument(TSSettings& settings)
{
    int elements = 0;
    for (tinyxml2::XMLElement* group = settings.m_pRootElement->FirstChildElement();
         group && elements < kMaxElements; group = group->NextSiblingElement()) {
        // A name that is no UTF-8 text cannot be asked for as it stands.
        const QString name = QString::fromUtf8(group->Name());
        const bool askable = name.toUtf8() == QByteArray(group->Name());
        if (Checked(settings.LoadGroupInit(name)) != 0 && askable)
            Fail("a group of the document cannot be found", 0);
        for (tinyxml2::XMLElement* key = group->FirstChildElement();
             key && ++elements < kMaxElements; key = key->NextSiblingElement())
            ReadKey(settings, settings.m_pCurrentElement, QString::fromUtf8(key->Name()));
        ReadKey(settings, settings.m_pCurrentElement, QStringLiteral("NoSuchKey"));
    }
    Checked(settings.LoadGroupInit(QStringLiteral("NoSuchGroup")));
    ReadKey(settings, nullptr, QStringLiteral("Key"));
    ReadKey(settings, settings.m_pRootElement, QString());
}

} // namespace SettingsFuzz

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    char folder[] = "/tmp/qor-settings-fuzz-XXXXXX";
    if (!mkdtemp(folder))
        SettingsFuzz::Fail("cannot make the work folder", 0);
    SettingsFuzz::g_Folder = QFile::decodeName(folder) + QLatin1Char('/');
    std::atexit([] { QDir(SettingsFuzz::g_Folder).removeRecursively(); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace SettingsFuzz;
    const QString path = g_Folder + QStringLiteral("settings.xml");
    QFile file(path);
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        Fail("cannot write the input", 0);
    file.close();
    TSSettings settings(path);
    if (Checked(settings.LoadInitialize()) == 0)
        ReadDocument(settings);
    return 0;
}
