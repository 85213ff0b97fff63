#include "core/system/Preferences.h"

#include "core/system/ProductInfo.h"
#include "core/text/TextScrambler.h"
#include "credentials/CredentialStore.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFont>
#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>

namespace PreferencesLocal {

constexpr const char* preferenceFile = "preference";
constexpr const char* loginInfoFile = "Login Info";

// Groups of "preference".
constexpr const char* menuSettingGroup = "menu_Setting";
constexpr const char* menuLanguageGroup = "menuLanguage";
constexpr const char* checkGroup = "check";
constexpr const char* defaultFontGroup = "default_Font_Settings";
constexpr const char* etcGroup = "Etc";

// Keys of the language group.
constexpr const char* languageTypeKey = "type";
constexpr const char* fontFamilyKey = "Font_Family";
constexpr const char* fontSizeKey = "Font_Size";
constexpr const char* fontChangedKey = "Font_Changed_By_User";

constexpr const char* newTooltipPath = "Others/Use_New_Tooltip";
constexpr const char* threadThicknessKey = "DefaultThreadThickness";

// Keys of "Login Info".
constexpr const char* saveProxyInfoKey = "saveProxyInfo";
constexpr const char* proxyHostKey = "proxyHostName";
constexpr const char* proxyPortKey = "proxyPort";
constexpr const char* proxyUserKey = "proxyID";
constexpr const char* proxyKindKey = "proxyStringType";
constexpr const char* legacyProxyUserKey = "proxyServerID";
constexpr const char* legacyProxyKindKey = "proxyType";
// Passwords of earlier versions: scrambled, and in the clear.
constexpr const char* legacyScrambledPasswordKey = "proxyPW";
constexpr const char* legacyPlainPasswordKey = "proxyServerPW";

// The credential-store entry of the proxy password, under the product name.
constexpr const char* proxyCredentialAccount = "proxy";

struct Language {
    const char* menuKey;
    int code;
    const char* name;
};

// In the order the menu keys are tested.
constexpr Language languages[] = {
    {"actionKorean", 5000, "Korean"},   {"actionArabic", 5001, "Arabic"},
    {"actionChinese", 5002, "Chinese"}, {"actionJapanese", 5003, "Japanese"},
    {"actionFrench", 5004, "French"},   {"actionRussian", 5005, "Russian"},
    {"actionTurkish", 5006, "Turkish"}, {"actionSpanish", 5009, "Spanish"},
    {"actionItalian", 5010, "Italian"}, {"actionPortuguese_Brazil", 5008, "Portuguese(Brazil)"},
    {"actionTaiwan", 5011, "Taiwan"},   {"actionVietnam", 5012, "Vietnam"},
};
constexpr Language english = {nullptr, 5007, "English"};
constexpr int checkedState = 2;

constexpr const char* fontCandidates[] = {"Nanum Gothic", "Tahoma", "Arial"};
constexpr int defaultFontPixelSize = 11;

// By the legacy "proxyType" number.
constexpr const char* proxyKinds[] = {"PROXY_HTTP",   "PROXY_HTTP_1_0", "PROXY_SOCKS4",
                                      "PROXY_SOCKS5", "PROXY_SOCKS4A",  "PROXY_SOCKS5_HOSTNAME"};

// By unit number.
constexpr const char* threadThicknessUnits[] = {"Tex", "Ticket (Tkt)", "Metric (Nm)",
                                                "Denier (Den)", "System Unit"};

constexpr const char* gizmoKeys[] = {"Q", "W", "E"};
constexpr int dividedGizmo = 1;

QString ProductName()
{
    return ProductInfo::GetInstance()->getName();
}

QString Key(const char* key)
{
    return QLatin1String(key);
}

bool HasGuiApplication()
{
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
}

void BeginLanguageGroup(QSettings& settings)
{
    settings.beginGroup(Key(menuSettingGroup));
    settings.beginGroup(Key(menuLanguageGroup));
    settings.beginGroup(Key(checkGroup));
}

void EndLanguageGroup(QSettings& settings)
{
    settings.endGroup();
    settings.endGroup();
    settings.endGroup();
}

QString ProxyKindName(int number)
{
    const int count = int(sizeof(proxyKinds) / sizeof(proxyKinds[0]));
    return Key(number >= 0 && number < count ? proxyKinds[number] : proxyKinds[0]);
}

// Splits a slash-separated path, enters the groups it names and returns its last part.
QString EnterGroupsOf(QSettings& settings, const QString& path)
{
    const QStringList parts = path.split(QLatin1Char('/'));
    for (int i = 0; i + 1 < parts.size(); ++i)
        settings.beginGroup(parts.at(i));
    return parts.last();
}

void RemoveLegacyPasswords(QSettings& settings)
{
    settings.remove(Key(legacyScrambledPasswordKey));
    settings.remove(Key(legacyPlainPasswordKey));
}

// Once the store holds the password in use, the copies that earlier versions kept in the
// settings go; while it does not (the store is unreachable), they stay where they are.
void MoveLegacyPasswordsToStore(QSettings& settings, const QString& password, bool fromStore)
{
    if (fromStore) {
        RemoveLegacyPasswords(settings);
        return;
    }
    if (password.isEmpty())
        return;
    if (CredentialStore::GetInstance().SetSecret(ProductName(), Key(proxyCredentialAccount),
                                                 password))
        RemoveLegacyPasswords(settings);
}

} // namespace PreferencesLocal

namespace Tessaline {

int GetLanguageSettings(const QString& organisation)
{
    QSettings settings(organisation, QLatin1String(PreferencesLocal::preferenceFile));
    PreferencesLocal::BeginLanguageGroup(settings);
    const int code = GetLanguageSettings(settings);
    PreferencesLocal::EndLanguageGroup(settings);
    return code;
}

int GetLanguageSettings(QSettings& settings)
{
    using namespace PreferencesLocal;
    for (const Language& language : languages) {
        if (settings.value(Key(language.menuKey), 0).toInt() == checkedState) {
            SetLanguageToRegistry(settings, Key(language.name));
            return language.code;
        }
    }
    SetLanguageToRegistry(settings, Key(english.name));
    return english.code;
}

void SetLanguageToRegistry(QSettings& settings, QString language)
{
    settings.setValue(PreferencesLocal::Key(PreferencesLocal::languageTypeKey), language);
}

QString GetLanguageFromRegistry(QSettings& settings)
{
    return settings.value(PreferencesLocal::Key(PreferencesLocal::languageTypeKey)).toString();
}

QString GetFontNameFromRegistry(QSettings& settings)
{
    return settings.value(PreferencesLocal::Key(PreferencesLocal::fontFamilyKey)).toString();
}

void SetFontNameToRegistry(QSettings& settings, QString family)
{
    settings.setValue(PreferencesLocal::Key(PreferencesLocal::fontFamilyKey), family);
}

int GetFontSizeFromRegistry(QSettings& settings)
{
    return settings.value(PreferencesLocal::Key(PreferencesLocal::fontSizeKey), 0).toInt();
}

void SetFontSizeToRegistry(QSettings& settings, int pixelSize)
{
    settings.setValue(PreferencesLocal::Key(PreferencesLocal::fontSizeKey), pixelSize);
}

bool GetFontChangedByUser(QSettings& settings)
{
    return settings.value(PreferencesLocal::Key(PreferencesLocal::fontChangedKey), false).toBool();
}

void SetFontChangedByUser(QSettings& settings, bool changed)
{
    settings.setValue(PreferencesLocal::Key(PreferencesLocal::fontChangedKey), changed);
}

QString GetInitFontNameForEachLanguage(QSettings&)
{
    for (const char* candidate : PreferencesLocal::fontCandidates) {
        if (IsExistFont(QLatin1String(candidate)))
            return QLatin1String(candidate);
    }
    return QString();
}

QString GetUsedDefaultFontName(QSettings& settings)
{
    QString family;
    if (GetFontChangedByUser(settings))
        family = GetFontNameFromRegistry(settings);
    if (family.isEmpty())
        family = GetInitFontNameForEachLanguage(settings);
    // The default family comes from the platform's font database.
    if (family.isEmpty() && PreferencesLocal::HasGuiApplication())
        family = QFont().defaultFamily();
    return family;
}

bool IsExistFont(QString family)
{
    if (!PreferencesLocal::HasGuiApplication())
        return false;
    return QFontDatabase().families().contains(family, Qt::CaseSensitive);
}

void SetFont(TSSingleApplication*)
{
    using namespace PreferencesLocal;
    QSettings applied(ProductName(), Key(preferenceFile));
    applied.beginGroup(Key(defaultFontGroup));
    QSettings chosen(ProductName(), Key(preferenceFile));
    BeginLanguageGroup(chosen);

    const QString family = GetUsedDefaultFontName(chosen);
    QFont font(family);
    SetFontNameToRegistry(applied, family);
    font.setStyleStrategy(QFont::PreferAntialias);
    const int storedSize = GetFontSizeFromRegistry(chosen);
    if (storedSize < 1) {
        font.setPixelSize(defaultFontPixelSize);
        SetFontSizeToRegistry(applied, defaultFontPixelSize);
    } else {
        font.setPixelSize(storedSize);
    }
    SetLanguageToRegistry(applied, GetLanguageFromRegistry(chosen));
    if (HasGuiApplication())
        QGuiApplication::setFont(font);
    SetFontNameToRegistry(chosen, family);
    SetFontSizeToRegistry(chosen, font.pixelSize());

    EndLanguageGroup(chosen);
    applied.endGroup();
}

bool SetUserProxyServer(QString host, int port, QString user, QString password, QString kind)
{
    using namespace PreferencesLocal;
    QSettings settings(ProductName(), Key(loginInfoFile));
    settings.setValue(Key(proxyHostKey), host);
    settings.setValue(Key(proxyPortKey), port);
    QString scrambledUser;
    Encrypt(user, scrambledUser);
    settings.setValue(Key(proxyUserKey), scrambledUser);
    settings.setValue(Key(proxyKindKey), kind);
    settings.setValue(Key(saveProxyInfoKey), true);

    CredentialStore& store = CredentialStore::GetInstance();
    const QString account = Key(proxyCredentialAccount);
    const bool stored = password.isEmpty() ? store.DeleteSecret(ProductName(), account)
                                           : store.SetSecret(ProductName(), account, password);
    // The new password replaces whatever earlier versions kept in the settings.
    RemoveLegacyPasswords(settings);
    return stored;
}

bool GetUserProxyServer(QString& host, int& port, QString& user, QString& password, QString& kind)
{
    using namespace PreferencesLocal;
    QSettings settings(ProductName(), Key(loginInfoFile));
    if (!settings.value(Key(saveProxyInfoKey), false).toBool())
        return false;
    host = settings.value(Key(proxyHostKey)).toString();
    port = settings.value(Key(proxyPortKey)).toInt();
    Decrypt(settings.value(Key(proxyUserKey)).toString(), user);

    QString storedPassword;
    bool fromStore =
        CredentialStore::GetInstance().GetSecret(ProductName(), Key(proxyCredentialAccount),
                                                 storedPassword) == CredentialStore::Lookup::Found;
    if (fromStore)
        password = storedPassword;
    else
        Decrypt(settings.value(Key(legacyScrambledPasswordKey)).toString(), password);

    // Earlier versions kept the user name and password in the clear. Once such a password
    // has been moved into the store its key is gone, and the stored password stands.
    if (user.isEmpty() || password.isEmpty()) {
        user = settings.value(Key(legacyProxyUserKey)).toString();
        if (settings.contains(Key(legacyPlainPasswordKey))) {
            password = settings.value(Key(legacyPlainPasswordKey)).toString();
            fromStore = false;
        }
    }

    if (settings.contains(Key(proxyKindKey)))
        kind = settings.value(Key(proxyKindKey)).toString();
    else
        kind = ProxyKindName(settings.value(Key(legacyProxyKindKey), 0).toInt());

    MoveLegacyPasswordsToStore(settings, password, fromStore);
    return true;
}

void SetValue(QSettings& settings, const QString& key, const float& value)
{
    settings.setValue(key, double(value));
}

bool GetValueToDoubleForQSettings(const QSettings& settings, const QString& key, double& out)
{
    bool converted = false;
    const double value = settings.value(key).toDouble(&converted);
    if (converted)
        out = value;
    return converted;
}

bool IsExistKeyInRegistry(const QString& application, const QString& keyPath)
{
    if (application.isEmpty() || keyPath.isEmpty())
        return false;
    QSettings settings(PreferencesLocal::ProductName(), application);
    const QString key = PreferencesLocal::EnterGroupsOf(settings, keyPath);
    return settings.childKeys().contains(key, Qt::CaseSensitive);
}

bool IsExistGroupInRegistry(const QString& application, const QString& groupPath)
{
    if (application.isEmpty() || groupPath.isEmpty())
        return false;
    QSettings settings(PreferencesLocal::ProductName(), application);
    const QString group = PreferencesLocal::EnterGroupsOf(settings, groupPath);
    return settings.childGroups().contains(group, Qt::CaseSensitive);
}

QVariant GetDataFromRegistry(const QString& application, const QString& key)
{
    if (application.isEmpty() || key.isEmpty())
        return QVariant();
    const QSettings settings(PreferencesLocal::ProductName(), application);
    return settings.value(key);
}

void SetDataToRegistry(const QString& application, const QString& key, const QVariant& value)
{
    if (application.isEmpty() || key.isEmpty())
        return;
    QSettings settings(PreferencesLocal::ProductName(), application);
    settings.setValue(key, value);
}

bool IsUsedNewTooltip()
{
    const QString file = QLatin1String(PreferencesLocal::preferenceFile);
    const QString path = QLatin1String(PreferencesLocal::newTooltipPath);
    if (!IsExistKeyInRegistry(file, path))
        return true;
    return GetDataFromRegistry(file, path).toBool();
}

int GetDefaultThreadThicknessUnit()
{
    using namespace PreferencesLocal;
    QSettings settings(ProductName(), Key(preferenceFile));
    settings.beginGroup(Key(etcGroup));
    const QString stored = settings.value(Key(threadThicknessKey)).toString();
    settings.endGroup();
    const int count = int(sizeof(threadThicknessUnits) / sizeof(threadThicknessUnits[0]));
    for (int unit = 0; unit < count; ++unit) {
        if (stored == QLatin1String(threadThicknessUnits[unit]))
            return unit;
    }
    return 0;
}

QKeySequence GetKeySequence(QString text, int gizmoTypePreference)
{
    if (gizmoTypePreference == PreferencesLocal::dividedGizmo) {
        for (const char* key : PreferencesLocal::gizmoKeys) {
            if (text == QLatin1String(key))
                return QKeySequence();
        }
    }
    return QKeySequence(text);
}

QStringList ReadVideoCodecRegistry()
{
    // The codecs are the key names under
    // "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Drivers32" of
    // the Windows registry; other systems keep no such list.
    return QStringList();
}

bool ExistVideoCodec(QString name)
{
    return ReadVideoCodecRegistry().contains(name, Qt::CaseInsensitive);
}

int GetValidScope(QOR_REGISTRY_TYPE type, QString application)
{
    const QSettings settings(QSettings::SystemScope, PreferencesLocal::ProductName(), application);
    if (type == QOR_REGISTRY_READ_ALL)
        settings.allKeys();
    else if (type == QOR_REGISTRY_WRITABLE)
        settings.isWritable();
    return 0;
}

} // namespace Tessaline
