// Keeps every test program's QSettings away from the user's real settings: before the
// first test, the user and system locations of both settings formats are moved into a
// temporary folder that lives as long as the program.

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class SettingsSandbox : public ::testing::Environment {
  public:
    void SetUp() override
    {
        folder = std::make_unique<QTemporaryDir>();
        ASSERT_TRUE(folder->isValid());
        for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
            QSettings::setPath(format, QSettings::UserScope, folder->path() + "/user");
            QSettings::setPath(format, QSettings::SystemScope, folder->path() + "/system");
        }
    }

  private:
    std::unique_ptr<QTemporaryDir> folder;
};

static ::testing::Environment* const settingsSandbox =
    ::testing::AddGlobalTestEnvironment(new SettingsSandbox);
