#pragma once
// Gives one test fresh, private preferences: the native settings store, the settings
// folder ($XDG_CONFIG_HOME), the application data folder that holds the temporary and copy
// folders ($XDG_DATA_HOME) and the credential store's file all live in a temporary folder
// for the lifetime of the object, under a product name of its own, so tests running side by
// side never share them. No session bus is
// offered ($XDG_RUNTIME_DIR empty, no DBUS_SESSION_BUS_ADDRESS), so a credential store
// first used here takes its file form and never touches a real keyring.

#include "ScopedEnvironmentVariable.h"

#include "core/system/ProductInfo.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QSettings>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <memory>

class PreferencesSandbox {
  public:
    static constexpr const char* productName = "QorSceneSandbox";

    PreferencesSandbox()
        : folder(Root().filePath(QStringLiteral("case-XXXXXX"))),
          configHome("XDG_CONFIG_HOME", QFile::encodeName(configFolder())),
          dataHome("XDG_DATA_HOME", QFile::encodeName(folder.filePath(QStringLiteral("data")))),
          runtimeDir("XDG_RUNTIME_DIR",
                     QFile::encodeName(folder.filePath(QStringLiteral("runtime")))),
          noBus("DBUS_SESSION_BUS_ADDRESS")
    {
        QDir().mkpath(configFolder());
        QDir().mkpath(folder.filePath(QStringLiteral("data")));
        QDir().mkpath(folder.filePath(QStringLiteral("runtime")));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, configFolder());
        ProductInfo::GetInstance()->setInfo(1, 1, 0, 0, 0, QString::fromLatin1(productName), 1);
    }

    ~PreferencesSandbox()
    {
        // Later settings land in a folder that lives as long as the test program.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           Root().filePath(QStringLiteral("idle")));
        ProductInfo::DestroyInstance();
    }

    PreferencesSandbox(const PreferencesSandbox&) = delete;
    PreferencesSandbox& operator=(const PreferencesSandbox&) = delete;

    bool isValid() const { return folder.isValid(); }
    QString configFolder() const { return folder.filePath(QStringLiteral("config")); }
    // The folder that holds the product's settings files.
    QString productFolder() const { return configFolder() + "/" + productName; }
    // The bytes of one settings file ("preference", "Login Info", ...), empty when absent.
    QByteArray settingsFileBytes(const QString& application) const
    {
        QFile file(productFolder() + "/" + application + ".conf");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

  private:
    static QTemporaryDir& Root()
    {
        static QTemporaryDir root;
        return root;
    }
    // Declared first: the other members use its path.
    QTemporaryDir folder;
    ScopedEnvironmentVariable configHome;
    ScopedEnvironmentVariable dataHome;
    ScopedEnvironmentVariable runtimeDir;
    ScopedEnvironmentVariable noBus;
};
