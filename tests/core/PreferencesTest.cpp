#include "core/system/Preferences.h"
#include "core/text/TextScrambler.h"
#include "credentials/CredentialStore.h"

#include "support/PreferencesSandbox.h"
#include "registry/Library.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtGui/QFont>
#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>

#include <gtest/gtest.h>

namespace {

const QString kPreference = QStringLiteral("preference");
const QString kLoginInfo = QStringLiteral("Login Info");
const QString kLanguageGroup = QStringLiteral("menu_Setting/menuLanguage/check");

// Fonts need a GUI application; one is made for the rest of the run when none exists.
void EnsureGuiApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "core_tests";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

QString Scrambled(const QString& plain)
{
    QString scrambled;
    Tessaline::Encrypt(plain, scrambled);
    return scrambled;
}

struct Proxy {
    QString host = QStringLiteral("untouched");
    int port = -1;
    QString user = QStringLiteral("untouched");
    QString password = QStringLiteral("untouched");
    QString kind = QStringLiteral("untouched");

    bool Load() { return Tessaline::GetUserProxyServer(host, port, user, password, kind); }
};

} // namespace

class PreferencesTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(sandbox.isValid());
        // The sandbox offers no session bus, so the store takes its file form.
        ASSERT_EQ(CredentialStore::GetInstance().GetBackend(), CredentialStore::Backend::UserFile);
    }

    QSettings settings(const QString& application) const
    {
        return QSettings(PreferencesSandbox::productName, application);
    }
    QString credentialFolder() const { return sandbox.productFolder() + "/Credentials"; }
    CredentialStore::Lookup storedProxyPassword(QString& password) const
    {
        return CredentialStore::GetInstance().GetSecret(PreferencesSandbox::productName,
                                                        QStringLiteral("proxy"), password);
    }
    // Makes the credential store unreachable: its folder cannot be made.
    void blockCredentialStore() const
    {
        ASSERT_TRUE(QDir().mkpath(sandbox.productFolder()));
        QFile blocker(credentialFolder());
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }

    PreferencesSandbox sandbox;
};

TEST_F(PreferencesTest, LanguageFromTheCheckedMenuEntry)
{
    struct Case {
        const char* menuKey;
        int code;
        const char* name;
    };
    const Case cases[] = {
        {"actionKorean", 5000, "Korean"},   {"actionArabic", 5001, "Arabic"},
        {"actionChinese", 5002, "Chinese"}, {"actionJapanese", 5003, "Japanese"},
        {"actionFrench", 5004, "French"},   {"actionRussian", 5005, "Russian"},
        {"actionTurkish", 5006, "Turkish"}, {"actionPortuguese_Brazil", 5008, "Portuguese(Brazil)"},
        {"actionSpanish", 5009, "Spanish"}, {"actionItalian", 5010, "Italian"},
        {"actionTaiwan", 5011, "Taiwan"},   {"actionVietnam", 5012, "Vietnam"},
    };
    QSettings store = settings(kPreference);
    for (const Case& c : cases) {
        store.remove(QString());
        store.setValue(kLanguageGroup + "/" + c.menuKey, 2);
        store.sync();
        EXPECT_EQ(Tessaline::GetLanguageSettings(QString(PreferencesSandbox::productName)), c.code)
            << c.menuKey;
        store.sync();
        EXPECT_EQ(store.value(kLanguageGroup + "/type").toString(), QString(c.name)) << c.menuKey;
    }
}

TEST_F(PreferencesTest, LanguageFallsBackToEnglishAndTestsInMenuOrder)
{
    QSettings store = settings(kPreference);
    store.beginGroup(kLanguageGroup);
    EXPECT_EQ(Tessaline::GetLanguageSettings(store), 5007);
    EXPECT_EQ(Tessaline::GetLanguageFromRegistry(store), QStringLiteral("English"));

    // A partly checked entry (1) does not count.
    store.setValue(QStringLiteral("actionKorean"), 1);
    EXPECT_EQ(Tessaline::GetLanguageSettings(store), 5007);

    // Spanish is tested before Italian.
    store.setValue(QStringLiteral("actionItalian"), 2);
    store.setValue(QStringLiteral("actionSpanish"), 2);
    EXPECT_EQ(Tessaline::GetLanguageSettings(store), 5009);
    EXPECT_EQ(Tessaline::GetLanguageFromRegistry(store), QStringLiteral("Spanish"));

    // Every call rewrites "type".
    Tessaline::SetLanguageToRegistry(store, QStringLiteral("Japanese"));
    EXPECT_EQ(Tessaline::GetLanguageFromRegistry(store), QStringLiteral("Japanese"));
    EXPECT_EQ(Tessaline::GetLanguageSettings(store), 5009);
    EXPECT_EQ(Tessaline::GetLanguageFromRegistry(store), QStringLiteral("Spanish"));
}

TEST_F(PreferencesTest, FontRecordsRoundTrip)
{
    QSettings store = settings(kPreference);
    store.beginGroup(kLanguageGroup);
    EXPECT_EQ(Tessaline::GetFontNameFromRegistry(store), QString());
    EXPECT_EQ(Tessaline::GetFontSizeFromRegistry(store), 0);
    EXPECT_FALSE(Tessaline::GetFontChangedByUser(store));

    Tessaline::SetFontNameToRegistry(store, QStringLiteral("DejaVu Serif"));
    Tessaline::SetFontSizeToRegistry(store, 14);
    Tessaline::SetFontChangedByUser(store, true);
    store.endGroup();
    store.sync();

    QSettings reread = settings(kPreference);
    reread.beginGroup(kLanguageGroup);
    EXPECT_EQ(Tessaline::GetFontNameFromRegistry(reread), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(Tessaline::GetFontSizeFromRegistry(reread), 14);
    EXPECT_TRUE(Tessaline::GetFontChangedByUser(reread));
}

TEST_F(PreferencesTest, InstalledFontsAndTheFontInUse)
{
    EnsureGuiApplication();
    const QStringList families = QFontDatabase().families();
    ASSERT_FALSE(families.isEmpty());
    EXPECT_TRUE(Tessaline::IsExistFont(families.first()));
    EXPECT_FALSE(Tessaline::IsExistFont(QStringLiteral("No Such Font Family")));
    // The names are compared exactly.
    if (!families.contains(families.first().toUpper())) {
        EXPECT_FALSE(Tessaline::IsExistFont(families.first().toUpper()));
    }

    QString firstCandidate;
    for (const char* candidate : {"Nanum Gothic", "Tahoma", "Arial"}) {
        if (families.contains(QLatin1String(candidate))) {
            firstCandidate = QLatin1String(candidate);
            break;
        }
    }
    QSettings store = settings(kPreference);
    store.beginGroup(kLanguageGroup);
    EXPECT_EQ(Tessaline::GetInitFontNameForEachLanguage(store), firstCandidate);
    const QString fallback = firstCandidate.isEmpty() ? QFont().defaultFamily() : firstCandidate;
    ASSERT_FALSE(fallback.isEmpty());

    // The user's family counts only when the user chose it.
    Tessaline::SetFontNameToRegistry(store, QStringLiteral("Chosen Family"));
    EXPECT_EQ(Tessaline::GetUsedDefaultFontName(store), fallback);
    Tessaline::SetFontChangedByUser(store, true);
    EXPECT_EQ(Tessaline::GetUsedDefaultFontName(store), QStringLiteral("Chosen Family"));
    Tessaline::SetFontNameToRegistry(store, QString());
    EXPECT_EQ(Tessaline::GetUsedDefaultFontName(store), fallback);
}

TEST_F(PreferencesTest, SetFontAppliesAndRecordsTheFont)
{
    EnsureGuiApplication();
    {
        QSettings store = settings(kPreference);
        store.setValue(kLanguageGroup + "/Font_Size", 0);
        store.setValue(kLanguageGroup + "/Font_Changed_By_User", true);
        store.setValue(kLanguageGroup + "/Font_Family", "DejaVu Serif");
        store.setValue(kLanguageGroup + "/type", "French");
    }
    Tessaline::SetFont();
    EXPECT_EQ(QGuiApplication::font().pixelSize(), 11);
    EXPECT_EQ(QGuiApplication::font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(QGuiApplication::font().styleStrategy(), QFont::PreferAntialias);
    {
        QSettings store = settings(kPreference);
        EXPECT_EQ(store.value("default_Font_Settings/Font_Size").toInt(), 11);
        EXPECT_EQ(store.value(kLanguageGroup + "/Font_Size").toInt(), 11);
        EXPECT_EQ(store.value("default_Font_Settings/Font_Family").toString(), "DejaVu Serif");
        EXPECT_EQ(store.value(kLanguageGroup + "/Font_Family").toString(), "DejaVu Serif");
        EXPECT_EQ(store.value("default_Font_Settings/type").toString(), "French");

        // A stored size is used as it is and not copied to the applied settings.
        store.remove("default_Font_Settings");
        store.setValue(kLanguageGroup + "/Font_Size", 15);
    }
    Tessaline::SetFont();
    EXPECT_EQ(QGuiApplication::font().pixelSize(), 15);
    QSettings store = settings(kPreference);
    EXPECT_FALSE(store.contains("default_Font_Settings/Font_Size"));
    EXPECT_EQ(store.value(kLanguageGroup + "/Font_Size").toInt(), 15);
}

TEST_F(PreferencesTest, ProxyRoundTripKeepsThePasswordOutOfTheSettings)
{
    EXPECT_TRUE(
        Tessaline::SetUserProxyServer("proxy.example", 3128, "alice", "s3cret-Pw", "PROXY_SOCKS5"));
    Proxy proxy;
    ASSERT_TRUE(proxy.Load());
    EXPECT_EQ(proxy.host, QStringLiteral("proxy.example"));
    EXPECT_EQ(proxy.port, 3128);
    EXPECT_EQ(proxy.user, QStringLiteral("alice"));
    EXPECT_EQ(proxy.password, QStringLiteral("s3cret-Pw"));
    EXPECT_EQ(proxy.kind, QStringLiteral("PROXY_SOCKS5"));

    // The user name is scrambled; the password is in neither form in the settings file.
    QSettings login = settings(kLoginInfo);
    EXPECT_EQ(login.value("proxyID").toString(), Scrambled("alice"));
    const QByteArray file = sandbox.settingsFileBytes(kLoginInfo);
    ASSERT_FALSE(file.isEmpty());
    EXPECT_FALSE(file.contains("s3cret-Pw"));
    EXPECT_FALSE(file.contains(Scrambled("s3cret-Pw").toLatin1()));
    QString stored;
    EXPECT_EQ(storedProxyPassword(stored), CredentialStore::Lookup::Found);
    EXPECT_EQ(stored, QStringLiteral("s3cret-Pw"));

    // Saving again replaces the entry.
    EXPECT_TRUE(
        Tessaline::SetUserProxyServer("proxy.example", 3128, "alice", "changed", "PROXY_HTTP"));
    ASSERT_TRUE(proxy.Load());
    EXPECT_EQ(proxy.password, QStringLiteral("changed"));
    EXPECT_EQ(proxy.kind, QStringLiteral("PROXY_HTTP"));
}

TEST_F(PreferencesTest, UnsavedProxyLeavesTheOutputsAlone)
{
    Proxy proxy;
    EXPECT_FALSE(proxy.Load());
    {
        QSettings login = settings(kLoginInfo);
        login.setValue("saveProxyInfo", false);
        login.setValue("proxyHostName", "proxy.example");
    }
    EXPECT_FALSE(proxy.Load());
    EXPECT_EQ(proxy.host, QStringLiteral("untouched"));
    EXPECT_EQ(proxy.port, -1);
    EXPECT_EQ(proxy.user, QStringLiteral("untouched"));
    EXPECT_EQ(proxy.password, QStringLiteral("untouched"));
    EXPECT_EQ(proxy.kind, QStringLiteral("untouched"));
}

TEST_F(PreferencesTest, LegacyPasswordsMoveIntoTheStore)
{
    struct Case {
        const char* name;
        bool scrambled; // "proxyID" and "proxyPW", else "proxyServerID" and "proxyServerPW"
    };
    for (const Case c : {Case{"scrambled", true}, Case{"plain", false}}) {
        SCOPED_TRACE(c.name);
        {
            QSettings login = settings(kLoginInfo);
            login.remove(QString());
            login.setValue("saveProxyInfo", true);
            login.setValue("proxyHostName", "old.example");
            login.setValue("proxyPort", 8080);
            login.setValue("proxyType", 3);
            if (c.scrambled) {
                login.setValue("proxyID", Scrambled("bob"));
                login.setValue("proxyPW", Scrambled("legacy-Pw"));
            } else {
                login.setValue("proxyServerID", "bob");
                login.setValue("proxyServerPW", "legacy-Pw");
            }
        }
        CredentialStore::GetInstance().DeleteSecret(PreferencesSandbox::productName, "proxy");
        for (int reading = 0; reading < 2; ++reading) {
            Proxy proxy;
            ASSERT_TRUE(proxy.Load());
            EXPECT_EQ(proxy.user, QStringLiteral("bob")) << reading;
            EXPECT_EQ(proxy.password, QStringLiteral("legacy-Pw")) << reading;
            EXPECT_EQ(proxy.kind, QStringLiteral("PROXY_SOCKS5")) << reading;
            QSettings login = settings(kLoginInfo);
            EXPECT_FALSE(login.contains("proxyPW"));
            EXPECT_FALSE(login.contains("proxyServerPW"));
            QString stored;
            EXPECT_EQ(storedProxyPassword(stored), CredentialStore::Lookup::Found);
            EXPECT_EQ(stored, QStringLiteral("legacy-Pw"));
        }
        EXPECT_FALSE(sandbox.settingsFileBytes(kLoginInfo).contains("legacy-Pw"));
    }
}

TEST_F(PreferencesTest, UnreachableStoreNeverFallsBackToTheSettings)
{
    blockCredentialStore();
    {
        QSettings login = settings(kLoginInfo);
        login.setValue("saveProxyInfo", true);
        login.setValue("proxyID", Scrambled("carol"));
        login.setValue("proxyPW", Scrambled("kept-Pw"));
    }
    // The legacy password is still read, and stays where it is until the store takes it.
    Proxy proxy;
    ASSERT_TRUE(proxy.Load());
    EXPECT_EQ(proxy.user, QStringLiteral("carol"));
    EXPECT_EQ(proxy.password, QStringLiteral("kept-Pw"));
    EXPECT_EQ(settings(kLoginInfo).value("proxyPW").toString(), Scrambled("kept-Pw"));

    // A new password that the store cannot take is reported and not written anywhere.
    EXPECT_FALSE(
        Tessaline::SetUserProxyServer("proxy.example", 1080, "carol", "new-Pw", "PROXY_HTTP"));
    const QByteArray file = sandbox.settingsFileBytes(kLoginInfo);
    EXPECT_FALSE(file.contains("new-Pw"));
    EXPECT_FALSE(file.contains(Scrambled("new-Pw").toLatin1()));
    EXPECT_FALSE(settings(kLoginInfo).contains("proxyPW"));
    ASSERT_TRUE(proxy.Load());
    EXPECT_EQ(proxy.host, QStringLiteral("proxy.example"));
    EXPECT_TRUE(proxy.password.isEmpty());
}

TEST_F(PreferencesTest, AProxyUserWithoutAPasswordKeepsTheName)
{
    ASSERT_TRUE(Tessaline::SetUserProxyServer("proxy.example", 3128, "alice", "", "PROXY_HTTP"));
    Proxy proxy;
    ASSERT_TRUE(proxy.Load());
    EXPECT_EQ(proxy.user, QStringLiteral("alice"));
    EXPECT_TRUE(proxy.password.isEmpty());
    QString stored;
    EXPECT_EQ(storedProxyPassword(stored), CredentialStore::Lookup::NotFound);
    // The older plain name is only read when the stored one is empty.
    settings(kLoginInfo).setValue("proxyServerID", "older");
    ASSERT_TRUE(proxy.Load());
    EXPECT_EQ(proxy.user, QStringLiteral("alice"));
}

TEST_F(PreferencesTest, WritesThatTheSettingsFileRefusesAreReported)
{
    EnsureGuiApplication();
    struct Case {
        const char* name;
        bool (*write)();
    };
    const Case cases[] = {
        {"proxy",
         [] {
             return Tessaline::SetUserProxyServer("proxy.example", 1, "dave", "pw", "PROXY_HTTP");
         }},
        {"registry", [] { return Tessaline::SetDataToRegistry("preference", "Etc/key", 7); }},
        {"font", [] { return Tessaline::SetFont(); }},
    };
    // A settings folder below a regular file cannot be made, not even by the administrator.
    const QString plain = sandbox.configFolder() + "/plain";
    ASSERT_TRUE(QFile(plain).open(QIODevice::WriteOnly));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, plain + "/settings");
        EXPECT_FALSE(c.write());
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, sandbox.configFolder());
        EXPECT_TRUE(c.write());
    }
    EXPECT_EQ(settings(kPreference).value("Etc/key").toInt(), 7);
    // The credential store lies elsewhere and took the password even while the settings
    // file refused the rest.
    QString stored;
    EXPECT_EQ(storedProxyPassword(stored), CredentialStore::Lookup::Found);
    EXPECT_EQ(stored, QStringLiteral("pw"));
}

TEST_F(PreferencesTest, ProxyKindOfEarlierVersions)
{
    struct Case {
        QVariant number;
        const char* kind;
    };
    const Case cases[] = {{0, "PROXY_HTTP"},   {1, "PROXY_HTTP_1_0"}, {2, "PROXY_SOCKS4"},
                          {3, "PROXY_SOCKS5"}, {4, "PROXY_SOCKS4A"},  {5, "PROXY_SOCKS5_HOSTNAME"},
                          {9, "PROXY_HTTP"},   {-1, "PROXY_HTTP"},    {QVariant(), "PROXY_HTTP"}};
    for (const Case& c : cases) {
        {
            QSettings login = settings(kLoginInfo);
            login.remove(QString());
            login.setValue("saveProxyInfo", true);
            if (c.number.isValid())
                login.setValue("proxyType", c.number);
        }
        Proxy proxy;
        ASSERT_TRUE(proxy.Load());
        EXPECT_EQ(proxy.kind, QString(c.kind)) << c.number.toInt();
    }
    // The kind by name wins over the number.
    settings(kLoginInfo).setValue("proxyStringType", "PROXY_SOCKS4A");
    Proxy proxy;
    ASSERT_TRUE(proxy.Load());
    EXPECT_EQ(proxy.kind, QStringLiteral("PROXY_SOCKS4A"));
}

TEST_F(PreferencesTest, TypedValues)
{
    enum DisplayMode { WIRE = 0, SHADED = 3 };
    QSettings store = settings(QStringLiteral("typed"));
    Tessaline::SetValue(store, "bool", true);
    Tessaline::SetValue(store, "int", 42);
    Tessaline::SetValue(store, "double", 2.5);
    Tessaline::SetValue(store, "float", 0.1f);
    Tessaline::SetValue(store, "string", QStringLiteral("text"));
    Tessaline::SetValue(store, "literal", "literal text");
    Tessaline::SetValue(store, "variant", QVariant(7));
    Tessaline::SetValue(store, "mode", SHADED);
    EXPECT_EQ(store.value("bool"), QVariant(true));
    EXPECT_EQ(store.value("int"), QVariant(42));
    EXPECT_EQ(store.value("double"), QVariant(2.5));
    EXPECT_EQ(store.value("float").type(), QVariant::Double);
    EXPECT_EQ(store.value("float").toDouble(), double(0.1f));
    EXPECT_EQ(store.value("string"), QVariant(QStringLiteral("text")));
    EXPECT_EQ(store.value("literal"), QVariant(QStringLiteral("literal text")));
    EXPECT_EQ(store.value("variant"), QVariant(7));
    EXPECT_EQ(store.value("mode"), QVariant(3));

    store.setValue("words", "not a number");
    double out = -1.0;
    EXPECT_TRUE(Tessaline::GetValueToDoubleForQSettings(store, "double", out));
    EXPECT_EQ(out, 2.5);
    out = -1.0;
    EXPECT_FALSE(Tessaline::GetValueToDoubleForQSettings(store, "words", out));
    EXPECT_FALSE(Tessaline::GetValueToDoubleForQSettings(store, "missing", out));
    EXPECT_EQ(out, -1.0);
    // A value read back from the file as text converts too.
    store.sync();
    QSettings reread = settings(QStringLiteral("typed"));
    EXPECT_TRUE(Tessaline::GetValueToDoubleForQSettings(reread, "int", out));
    EXPECT_EQ(out, 42.0);
}

TEST_F(PreferencesTest, RegistryStyleAccess)
{
    const QString app = QStringLiteral("Path");
    EXPECT_FALSE(Tessaline::IsExistKeyInRegistry(app, "Group/Key"));
    EXPECT_FALSE(Tessaline::GetDataFromRegistry(app, "Group/Key").isValid());

    Tessaline::SetDataToRegistry(app, "Group/Sub/Key", 5);
    Tessaline::SetDataToRegistry(app, "TopKey", "top");
    EXPECT_TRUE(Tessaline::IsExistKeyInRegistry(app, "Group/Sub/Key"));
    EXPECT_TRUE(Tessaline::IsExistKeyInRegistry(app, "TopKey"));
    EXPECT_FALSE(Tessaline::IsExistKeyInRegistry(app, "topkey"));
    EXPECT_FALSE(Tessaline::IsExistKeyInRegistry(app, "Group/Sub"));
    EXPECT_FALSE(Tessaline::IsExistKeyInRegistry(app, "Group/Key"));
    EXPECT_TRUE(Tessaline::IsExistGroupInRegistry(app, "Group"));
    EXPECT_TRUE(Tessaline::IsExistGroupInRegistry(app, "Group/Sub"));
    EXPECT_FALSE(Tessaline::IsExistGroupInRegistry(app, "Group/Sub/Key"));
    EXPECT_FALSE(Tessaline::IsExistGroupInRegistry(app, "group"));
    EXPECT_EQ(Tessaline::GetDataFromRegistry(app, "Group/Sub/Key").toInt(), 5);
    EXPECT_EQ(Tessaline::GetDataFromRegistry(app, "TopKey").toString(), QStringLiteral("top"));
    // Another settings file does not see them.
    EXPECT_FALSE(Tessaline::IsExistKeyInRegistry("Other", "TopKey"));

    // Empty names do nothing.
    EXPECT_FALSE(Tessaline::IsExistKeyInRegistry(QString(), "TopKey"));
    EXPECT_FALSE(Tessaline::IsExistKeyInRegistry(app, QString()));
    EXPECT_FALSE(Tessaline::IsExistGroupInRegistry(QString(), "Group"));
    EXPECT_FALSE(Tessaline::IsExistGroupInRegistry(app, QString()));
    EXPECT_FALSE(Tessaline::GetDataFromRegistry(QString(), "TopKey").isValid());
    EXPECT_FALSE(Tessaline::GetDataFromRegistry(app, QString()).isValid());
    Tessaline::SetDataToRegistry(QString(), "Lost", 1);
    Tessaline::SetDataToRegistry(app, QString(), 1);
    EXPECT_EQ(QDir(sandbox.productFolder()).entryList(QDir::Files), QStringList{"Path.conf"});
}

TEST_F(PreferencesTest, TooltipSwitchAndThreadThicknessUnit)
{
    EXPECT_TRUE(Tessaline::IsUsedNewTooltip());
    Tessaline::SetDataToRegistry("preference", "Others/Use_New_Tooltip", false);
    EXPECT_FALSE(Tessaline::IsUsedNewTooltip());
    Tessaline::SetDataToRegistry("preference", "Others/Use_New_Tooltip", true);
    EXPECT_TRUE(Tessaline::IsUsedNewTooltip());

    EXPECT_EQ(Tessaline::GetDefaultThreadThicknessUnit(), 0);
    struct Case {
        const char* stored;
        int unit;
    };
    const Case cases[] = {
        {"Tex", 0},         {"Ticket (Tkt)", 1}, {"Metric (Nm)", 2}, {"Denier (Den)", 3},
        {"System Unit", 4}, {"tex", 0},          {"Denier", 0},      {"", 0}};
    for (const Case& c : cases) {
        Tessaline::SetDataToRegistry("preference", "Etc/DefaultThreadThickness", c.stored);
        EXPECT_EQ(Tessaline::GetDefaultThreadThicknessUnit(), c.unit) << c.stored;
    }
}

TEST_F(PreferencesTest, GizmoKeysAreTakenWithTheDividedGizmo)
{
    struct Case {
        const char* text;
        const char* gizmo; // the stored "Etc/GizmoType", or null for none
        QKeySequence expected;
    };
    const Case cases[] = {
        {"W", "Divided", QKeySequence()},
        {"Q", "Divided", QKeySequence()},
        {"E", "Divided", QKeySequence()},
        {"W", nullptr, QKeySequence(Qt::Key_W)},
        {"W", "Default", QKeySequence(Qt::Key_W)},
        {"R", "Divided", QKeySequence(Qt::Key_R)},
        {"Ctrl+E", "Divided", QKeySequence(Qt::CTRL + Qt::Key_E)},
        {"", nullptr, QKeySequence()},
    };
    for (const Case& c : cases) {
        QSettings preference = settings(QStringLiteral("preference"));
        if (c.gizmo)
            preference.setValue(QStringLiteral("Etc/GizmoType"), QString::fromLatin1(c.gizmo));
        else
            preference.remove(QStringLiteral("Etc/GizmoType"));
        preference.sync();
        EXPECT_EQ(Tessaline::GetKeySequence(c.text), c.expected)
            << c.text << " " << (c.gizmo ? c.gizmo : "none");
    }
    Tessaline::Library::DestroyInstance();
}

TEST_F(PreferencesTest, NoVideoCodecRegistryAndScopeIsZero)
{
    EXPECT_TRUE(Tessaline::ReadVideoCodecRegistry().isEmpty());
    EXPECT_FALSE(Tessaline::ExistVideoCodec(QStringLiteral("vidc.x264")));
    EXPECT_EQ(Tessaline::GetValidScope(Tessaline::QOR_REGISTRY_WRITABLE, "preference"), 0);
    EXPECT_EQ(Tessaline::GetValidScope(Tessaline::QOR_REGISTRY_READ_ALL, "preference"), 0);
}
