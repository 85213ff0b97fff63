#pragma once
// The user's preferences in the native settings store: every settings object is opened
// with the organisation set to the product name and the application set to the settings
// file ("preference", "Login Info", or the caller's own). Missing keys read as empty, 0 or
// false unless a function says otherwise.
//
// A function that opens the store and writes into it hands the writes to the store
// (SyncSettings) and tells its caller whether they were taken. Functions given a caller's
// QSettings only set values in it: the caller syncs and checks it.

#include <QtCore/QSettings>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QVariant>
#include <QtGui/QKeySequence>

#include <type_traits>

class TSSingleApplication;

namespace Tessaline {

// Writes the settings' changes to their file (QSettings::sync) and tells whether the store
// took them: false when the file could not be written (QSettings::AccessError) or is
// malformed (FormatError).
bool SyncSettings(QSettings& settings);

// --- Language and font (settings positioned in the groups "menu_Setting", "menuLanguage",
// "check" of "preference", unless a function says otherwise) ---

// Language codes: 5000 Korean, 5001 Arabic, 5002 Chinese, 5003 Japanese, 5004 French,
// 5005 Russian, 5006 Turkish, 5007 English, 5008 Portuguese(Brazil), 5009 Spanish,
// 5010 Italian, 5011 Taiwan, 5012 Vietnam.
// Opens "preference" of the organisation, enters the language group and reads it there.
// The language's name written there is only a record: a store that cannot take it does
// not change the answer.
int GetLanguageSettings(const QString& organisation);
// The first language whose menu key holds 2 (checked), in the menu's order (Korean,
// Arabic, Chinese, Japanese, French, Russian, Turkish, Spanish, Italian,
// Portuguese_Brazil, Taiwan, Vietnam), else English. Writes the language's name under
// "type" on every call.
int GetLanguageSettings(QSettings& settings);
void SetLanguageToRegistry(QSettings& settings, QString language);
QString GetLanguageFromRegistry(QSettings& settings);

QString GetFontNameFromRegistry(QSettings& settings);
void SetFontNameToRegistry(QSettings& settings, QString family);
int GetFontSizeFromRegistry(QSettings& settings);
void SetFontSizeToRegistry(QSettings& settings, int pixelSize);
bool GetFontChangedByUser(QSettings& settings);
void SetFontChangedByUser(QSettings& settings, bool changed);

// The first installed of "Nanum Gothic", "Tahoma", "Arial" (the same for every language),
// or empty when none is.
QString GetInitFontNameForEachLanguage(QSettings& settings);
// The user's "Font_Family" when "Font_Changed_By_User" is set; failing that the first
// installed candidate; failing that the toolkit's default family (empty without a GUI
// application).
QString GetUsedDefaultFontName(QSettings& settings);
// Whether a font family of exactly that name is installed. The font database needs a GUI
// application: without one, false.
bool IsExistFont(QString family);
// Applies the preferred font (pixel size 11 when none is stored) as the application's
// font, and records it in "default_Font_Settings" and in the language group. The argument
// is not used. Without a GUI application only the records are written. False when the
// store could not take the records (the font is applied all the same).
bool SetFont(TSSingleApplication* application = nullptr);

// --- Proxy server of the online services (settings file "Login Info") ---
//
// The password is never written into the settings. It is kept in the credential store
// of platform/credentials/CredentialStore.h, entry "proxy" under the product name: the
// desktop keyring (Secret Service) when one answers, otherwise the user-only file
// $XDG_CONFIG_HOME/<product>/Credentials/secrets.json (mode 0600 in a folder of mode
// 0700, not encrypted). The host, port, kind and user name are in the settings file
// "Login Info"; the user name is stored scrambled, which hides it from a casual look but
// protects nothing. Kinds by name: "PROXY_HTTP", "PROXY_HTTP_1_0", "PROXY_SOCKS4",
// "PROXY_SOCKS5", "PROXY_SOCKS4A", "PROXY_SOCKS5_HOSTNAME".

// Saves the proxy settings and puts the password into the credential store (an empty
// password removes the entry; the user name is saved either way). Passwords that earlier
// versions kept in the settings are removed. False when the credential store could not
// take the password or the settings file could not be written; what could be saved is
// saved all the same.
bool SetUserProxyServer(QString host, int port, QString user, QString password, QString kind);
// False, with the outputs untouched, unless proxy settings were saved. The user name is
// the stored one, also when there is no password; the older plain user key is read only
// when the stored name is empty. The password comes from the credential store; a
// password that an earlier version left in the settings is read instead when the store
// has none, and is then moved into the store: the settings key is removed only once the
// store holds it (should the settings file then refuse the removal, the key stays and is
// removed at a later reading).
bool GetUserProxyServer(QString& host, int& port, QString& user, QString& password, QString& kind);

// --- Typed values and registry-style access ---

// Stores the value under the key in the current group, as a QVariant of the value's type;
// enumerations are stored as ints and text literals as strings.
template <typename T> void SetValue(QSettings& settings, const QString& key, const T& value)
{
    if constexpr (std::is_enum_v<T>)
        settings.setValue(key, static_cast<int>(value));
    else if constexpr (std::is_array_v<T> || std::is_same_v<std::decay_t<T>, const char*> ||
                       std::is_same_v<std::decay_t<T>, char*>)
        settings.setValue(key, QString::fromUtf8(value));
    else if constexpr (std::is_same_v<T, QVariant>)
        settings.setValue(key, value);
    else
        settings.setValue(key, QVariant::fromValue(value));
}
// A float is stored widened to a double.
void SetValue(QSettings& settings, const QString& key, const float& value);

// The key's value as a double: true and out written when it converts, else false and out
// unchanged (also for a missing key).
bool GetValueToDoubleForQSettings(const QSettings& settings, const QString& key, double& out);

// Paths name groups and a key separated by "/" ("Others/Use_New_Tooltip"); a path without
// "/" names a key at the top of the file. An empty application or path gives false, an
// invalid QVariant, or no write. SetDataToRegistry is false then, and when the store
// could not take the value.
bool IsExistKeyInRegistry(const QString& application, const QString& keyPath);
bool IsExistGroupInRegistry(const QString& application, const QString& groupPath);
QVariant GetDataFromRegistry(const QString& application, const QString& key);
bool SetDataToRegistry(const QString& application, const QString& key, const QVariant& value);

// "Others/Use_New_Tooltip" of "preference"; true when it is absent.
bool IsUsedNewTooltip();
// "DefaultThreadThickness" of group "Etc" in "preference": 0 "Tex", 1 "Ticket (Tkt)",
// 2 "Metric (Nm)", 3 "Denier (Den)", 4 "System Unit"; any other text, or none, gives 0.
int GetDefaultThreadThicknessUnit();

// The shortcut of the text. With the divided gizmo (the registry's gizmo-type preference,
// Library::GetCurrentGizmoTypePreference, is 1) the keys "Q", "W" and "E" belong to the
// gizmo and give an empty sequence.
QKeySequence GetKeySequence(QString text);

// The video codecs that the system registers. The codec list lives in the Windows
// registry, which this platform does not have: the list is empty.
QStringList ReadVideoCodecRegistry();
// Whether the name is among the system's codecs, ignoring case.
bool ExistVideoCodec(QString name);

enum QOR_REGISTRY_TYPE {
    QOR_REGISTRY_WRITABLE = 0, // ask whether the system-scope settings are writable
    QOR_REGISTRY_READ_ALL = 1, // read all keys of the system-scope settings
};
// Opens the application's system-scope settings and queries them by type; 0 in every case.
int GetValidScope(QOR_REGISTRY_TYPE type, QString application);

} // namespace Tessaline
