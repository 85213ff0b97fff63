#include "core/system/Preferences.h"

#include "core/system/ProductInfo.h"
#include "core/text/TextScrambler.h"
#include "credentials/CredentialStore.h"
#include "registry/Library.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QFont>
#include <QtGui/QFontDatabase>
#include <QtGui/QGuiApplication>

namespace {

constexpr const char* kPreferenceFile = "preference";
constexpr const char* kLoginInfoFile = "Login Info";

// Groups of "preference".
constexpr const char* kMenuSettingGroup = "menu_Setting";
constexpr const char* kMenuLanguageGroup = "menuLanguage";
constexpr const char* kCheckGroup = "check";
constexpr const char* kDefaultFontGroup = "default_Font_Settings";
constexpr const char* kEtcGroup = "Etc";

// Keys of the language group.
constexpr const char* kLanguageTypeKey = "type";
constexpr const char* kFontFamilyKey = "Font_Family";
constexpr const char* kFontSizeKey = "Font_Size";
constexpr const char* kFontChangedKey = "Font_Changed_By_User";

constexpr const char* kNewTooltipPath = "Others/Use_New_Tooltip";
constexpr const char* kThreadThicknessKey = "DefaultThreadThickness";

// Keys of "Login Info".
constexpr const char* kSaveProxyInfoKey = "saveProxyInfo";
constexpr const char* kProxyHostKey = "proxyHostName";
constexpr const char* kProxyPortKey = "proxyPort";
constexpr const char* kProxyUserKey = "proxyID";
constexpr const char* kProxyKindKey = "proxyStringType";
constexpr const char* kLegacyProxyUserKey = "proxyServerID";
constexpr const char* kLegacyProxyKindKey = "proxyType";
// Passwords of earlier versions: scrambled, and in the clear.
constexpr const char* kLegacyScrambledPasswordKey = "proxyPW";
constexpr const char* kLegacyPlainPasswordKey = "proxyServerPW";

// The credential-store entry of the proxy password, under the product name.
constexpr const char* kProxyCredentialAccount = "proxy";

struct Language {
    const char* menuKey;
    int code;
    const char* name;
};

// In the order the menu keys are tested.
constexpr Language kLanguages[] = {
    {"actionKorean", 5000, "Korean"},   {"actionArabic", 5001, "Arabic"},
    {"actionChinese", 5002, "Chinese"}, {"actionJapanese", 5003, "Japanese"},
    {"actionFrench", 5004, "French"},   {"actionRussian", 5005, "Russian"},
    {"actionTurkish", 5006, "Turkish"}, {"actionSpanish", 5009, "Spanish"},
    {"actionItalian", 5010, "Italian"}, {"actionPortuguese_Brazil", 5008, "Portuguese(Brazil)"},
    {"actionTaiwan", 5011, "Taiwan"},   {"actionVietnam", 5012, "Vietnam"},
};
constexpr Language kEnglish = {nullptr, 5007, "English"};
constexpr int kCheckedState = 2;

constexpr const char* kFontCandidates[] = {"Nanum Gothic", "Tahoma", "Arial"};
constexpr int kDefaultFontPixelSize = 11;

// By the legacy "proxyType" number.
constexpr const char* kProxyKinds[] = {"PROXY_HTTP",   "PROXY_HTTP_1_0", "PROXY_SOCKS4",
                                       "PROXY_SOCKS5", "PROXY_SOCKS4A",  "PROXY_SOCKS5_HOSTNAME"};

// By unit number.
constexpr const char* kThreadThicknessUnits[] = {"Tex", "Ticket (Tkt)", "Metric (Nm)",
                                                 "Denier (Den)", "System Unit"};

constexpr const char* kGizmoKeys[] = {"Q", "W", "E"};
constexpr int kDividedGizmo = 1;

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
    settings.beginGroup(Key(kMenuSettingGroup));
    settings.beginGroup(Key(kMenuLanguageGroup));
    settings.beginGroup(Key(kCheckGroup));
}

void EndLanguageGroup(QSettings& settings)
{
    settings.endGroup();
    settings.endGroup();
    settings.endGroup();
}

QString ProxyKindName(int number)
{
    const int count = int(sizeof(kProxyKinds) / sizeof(kProxyKinds[0]));
    return Key(number >= 0 && number < count ? kProxyKinds[number] : kProxyKinds[0]);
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
    settings.remove(Key(kLegacyScrambledPasswordKey));
    settings.remove(Key(kLegacyPlainPasswordKey));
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
    if (CredentialStore::GetInstance().SetSecret(ProductName(), Key(kProxyCredentialAccount),
                                                 password))
        RemoveLegacyPasswords(settings);
}

} // namespace

namespace Tessaline {

bool SyncSettings(QSettings& settings)
{
    settings.sync();
    return settings.status() == QSettings::NoError;
}

int GetLanguageSettings(const QString& organisation)
{
    QSettings settings(organisation, QLatin1String(kPreferenceFile));
    BeginLanguageGroup(settings);
    const int code = GetLanguageSettings(settings);
    EndLanguageGroup(settings);
    SyncSettings(settings); // the name is a record only; the code stands either way
    return code;
}

int GetLanguageSettings(QSettings& settings)
{
    for (const Language& language : kLanguages) {
        if (settings.value(Key(language.menuKey), 0).toInt() == kCheckedState) {
            SetLanguageToRegistry(settings, Key(language.name));
            return language.code;
        }
    }
    SetLanguageToRegistry(settings, Key(kEnglish.name));
    return kEnglish.code;
}

void SetLanguageToRegistry(QSettings& settings, QString language)
{
    settings.setValue(Key(kLanguageTypeKey), language);
}

QString GetLanguageFromRegistry(QSettings& settings)
{
    return settings.value(Key(kLanguageTypeKey)).toString();
}

QString GetFontNameFromRegistry(QSettings& settings)
{
    return settings.value(Key(kFontFamilyKey)).toString();
}

void SetFontNameToRegistry(QSettings& settings, QString family)
{
    settings.setValue(Key(kFontFamilyKey), family);
}

int GetFontSizeFromRegistry(QSettings& settings)
{
    return settings.value(Key(kFontSizeKey), 0).toInt();
}

void SetFontSizeToRegistry(QSettings& settings, int pixelSize)
{
    settings.setValue(Key(kFontSizeKey), pixelSize);
}

bool GetFontChangedByUser(QSettings& settings)
{
    return settings.value(Key(kFontChangedKey), false).toBool();
}

void SetFontChangedByUser(QSettings& settings, bool changed)
{
    settings.setValue(Key(kFontChangedKey), changed);
}

QString GetInitFontNameForEachLanguage(QSettings&)
{
    for (const char* candidate : kFontCandidates) {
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
    if (family.isEmpty() && HasGuiApplication())
        family = QFont().defaultFamily();
    return family;
}

bool IsExistFont(QString family)
{
    if (!HasGuiApplication())
        return false;
    return QFontDatabase().families().contains(family, Qt::CaseSensitive);
}

bool SetFont(TSSingleApplication*)
{
    QSettings applied(ProductName(), Key(kPreferenceFile));
    applied.beginGroup(Key(kDefaultFontGroup));
    QSettings chosen(ProductName(), Key(kPreferenceFile));
    BeginLanguageGroup(chosen);

    const QString family = GetUsedDefaultFontName(chosen);
    QFont font(family);
    SetFontNameToRegistry(applied, family);
    font.setStyleStrategy(QFont::PreferAntialias);
    const int storedSize = GetFontSizeFromRegistry(chosen);
    if (storedSize < 1) {
        font.setPixelSize(kDefaultFontPixelSize);
        SetFontSizeToRegistry(applied, kDefaultFontPixelSize);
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
    const bool appliedSaved = SyncSettings(applied);
    return SyncSettings(chosen) && appliedSaved;
}

bool SetUserProxyServer(QString host, int port, QString user, QString password, QString kind)
{
    QSettings settings(ProductName(), Key(kLoginInfoFile));
    settings.setValue(Key(kProxyHostKey), host);
    settings.setValue(Key(kProxyPortKey), port);
    QString scrambledUser;
    Encrypt(user, scrambledUser);
    settings.setValue(Key(kProxyUserKey), scrambledUser);
    settings.setValue(Key(kProxyKindKey), kind);
    settings.setValue(Key(kSaveProxyInfoKey), true);

    CredentialStore& store = CredentialStore::GetInstance();
    const QString account = Key(kProxyCredentialAccount);
    const bool stored = password.isEmpty() ? store.DeleteSecret(ProductName(), account)
                                           : store.SetSecret(ProductName(), account, password);
    // The new password replaces whatever earlier versions kept in the settings.
    RemoveLegacyPasswords(settings);
    const bool saved = SyncSettings(settings);
    return stored && saved;
}

bool GetUserProxyServer(QString& host, int& port, QString& user, QString& password, QString& kind)
{
    QSettings settings(ProductName(), Key(kLoginInfoFile));
    if (!settings.value(Key(kSaveProxyInfoKey), false).toBool())
        return false;
    host = settings.value(Key(kProxyHostKey)).toString();
    port = settings.value(Key(kProxyPortKey)).toInt();
    Decrypt(settings.value(Key(kProxyUserKey)).toString(), user);

    QString storedPassword;
    bool fromStore =
        CredentialStore::GetInstance().GetSecret(ProductName(), Key(kProxyCredentialAccount),
                                                 storedPassword) == CredentialStore::Lookup::Found;
    if (fromStore)
        password = storedPassword;
    else
        Decrypt(settings.value(Key(kLegacyScrambledPasswordKey)).toString(), password);

    // Earlier versions kept the user name and password in the clear; each is read only
    // when its newer form is empty, so that a user saved without a password keeps the name.
    // Once such a password has been moved into the store its key is gone, and the stored
    // password stands.
    if (user.isEmpty())
        user = settings.value(Key(kLegacyProxyUserKey)).toString();
    if (password.isEmpty() && settings.contains(Key(kLegacyPlainPasswordKey))) {
        password = settings.value(Key(kLegacyPlainPasswordKey)).toString();
        fromStore = false;
    }

    if (settings.contains(Key(kProxyKindKey)))
        kind = settings.value(Key(kProxyKindKey)).toString();
    else
        kind = ProxyKindName(settings.value(Key(kLegacyProxyKindKey), 0).toInt());

    MoveLegacyPasswordsToStore(settings, password, fromStore);
    // A removal the file refuses leaves the legacy key for a later reading to remove; the
    // settings read here stand either way.
    SyncSettings(settings);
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
    QSettings settings(ProductName(), application);
    const QString key = EnterGroupsOf(settings, keyPath);
    return settings.childKeys().contains(key, Qt::CaseSensitive);
}

bool IsExistGroupInRegistry(const QString& application, const QString& groupPath)
{
    if (application.isEmpty() || groupPath.isEmpty())
        return false;
    QSettings settings(ProductName(), application);
    const QString group = EnterGroupsOf(settings, groupPath);
    return settings.childGroups().contains(group, Qt::CaseSensitive);
}

QVariant GetDataFromRegistry(const QString& application, const QString& key)
{
    if (application.isEmpty() || key.isEmpty())
        return QVariant();
    const QSettings settings(ProductName(), application);
    return settings.value(key);
}

bool SetDataToRegistry(const QString& application, const QString& key, const QVariant& value)
{
    if (application.isEmpty() || key.isEmpty())
        return false;
    QSettings settings(ProductName(), application);
    settings.setValue(key, value);
    return SyncSettings(settings);
}

bool IsUsedNewTooltip()
{
    const QString file = QLatin1String(kPreferenceFile);
    const QString path = QLatin1String(kNewTooltipPath);
    if (!IsExistKeyInRegistry(file, path))
        return true;
    return GetDataFromRegistry(file, path).toBool();
}

int GetDefaultThreadThicknessUnit()
{
    QSettings settings(ProductName(), Key(kPreferenceFile));
    settings.beginGroup(Key(kEtcGroup));
    const QString stored = settings.value(Key(kThreadThicknessKey)).toString();
    settings.endGroup();
    const int count = int(sizeof(kThreadThicknessUnits) / sizeof(kThreadThicknessUnits[0]));
    for (int unit = 0; unit < count; ++unit) {
        if (stored == QLatin1String(kThreadThicknessUnits[unit]))
            return unit;
    }
    return 0;
}

QKeySequence GetKeySequence(QString text)
{
    if (Library::GetInstance()->GetCurrentGizmoTypePreference() == kDividedGizmo) {
        for (const char* key : kGizmoKeys) {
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
    const QSettings settings(QSettings::SystemScope, ProductName(), application);
    if (type == QOR_REGISTRY_READ_ALL)
        settings.allKeys();
    else if (type == QOR_REGISTRY_WRITABLE)
        settings.isWritable();
    return 0;
}

} // namespace Tessaline
