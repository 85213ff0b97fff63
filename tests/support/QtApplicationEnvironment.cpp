// One QApplication for the whole run of a test program, created before the first test.
// The run also gets private configuration, state and data folders (XDG_CONFIG_HOME,
// XDG_STATE_HOME, XDG_DATA_HOME in a temporary folder), so no test reads or writes the
// user's settings, leaves bug reports behind or puts temporary folders into the user's
// application data, where another test program's start-up clean-up could meet them. Without
// QT_QPA_PLATFORM the offscreen platform is used: no test opens a window on a screen.

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtWidgets/QApplication>

#include <memory>

namespace QorTestSupport {

class QtApplicationEnvironment : public ::testing::Environment {
  public:
    void SetUp() override
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        m_home = std::make_unique<QTemporaryDir>();
        if (m_home->isValid()) {
            qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_home->filePath("config")));
            qputenv("XDG_STATE_HOME", QFile::encodeName(m_home->filePath("state")));
            qputenv("XDG_DATA_HOME", QFile::encodeName(m_home->filePath("data")));
        }
        if (!QCoreApplication::instance())
            m_application = std::make_unique<QApplication>(m_argc, m_argv);
    }

    void TearDown() override
    {
        m_application.reset();
        m_home.reset();
    }

  private:
    int m_argc = 1;
    char m_name[16] = "qor_tests";
    char* m_argv[2] = {m_name, nullptr};
    std::unique_ptr<QTemporaryDir> m_home;
    std::unique_ptr<QApplication> m_application;
};

::testing::Environment* const g_QtApplicationEnvironment =
    ::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

} // namespace QorTestSupport
