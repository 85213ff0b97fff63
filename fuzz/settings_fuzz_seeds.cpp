// Writes the seed corpus of settings_fuzz into the folder given as the only argument:
// settings files saved by TSSettings itself, with keys of every value type, texts that need
// escaping, a cut text, several groups and an empty one.

#include "core/containers/TSSettings.h"

#include <QtCore/QString>

#include <cstdio>

namespace {

bool WriteEveryType(const QString& path)
{
    TSSettings settings(path);
    settings.SaveInitialize();
    settings.SaveGroupInit(QStringLiteral("Values"));
    settings.SetValue(settings.m_pCurrentElement, QStringLiteral("Int"), -12);
    settings.SetValue(settings.m_pCurrentElement, QStringLiteral("Unsigned"), 4000000000u);
    settings.SetValue(settings.m_pCurrentElement, QStringLiteral("Float"), 0.125f);
    settings.SetValue(settings.m_pCurrentElement, QStringLiteral("Double"), -1.0e-300);
    settings.SetValue(settings.m_pCurrentElement, QStringLiteral("Bool"), true);
    settings.SetValue(settings.m_pCurrentElement, QStringLiteral("Text"),
                      QStringLiteral("a < b & \"c\" \u00e9"));
    settings.SetValue(settings.m_pCurrentElement, QStringLiteral("Cut"),
                      QStringLiteral("longer than kept"), 6);
    settings.SaveGroupInit(QStringLiteral("Window"));
    settings.SetValue(settings.m_pCurrentElement, QStringLiteral("Width"), 1280);
    settings.SetValue(settings.m_pCurrentElement, QStringLiteral("Maximized"), false);
    settings.SaveGroupInit(QStringLiteral("Empty"));
    return settings.SaveXml() == 0;
}

bool WriteEmpty(const QString& path)
{
    TSSettings settings(path);
    settings.SaveInitialize();
    return settings.SaveXml() == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
    if (!WriteEveryType(folder + QStringLiteral("values.xml")) ||
        !WriteEmpty(folder + QStringLiteral("empty.xml"))) {
        std::fprintf(stderr, "cannot write the settings seeds\n");
        return 1;
    }
    return 0;
}
