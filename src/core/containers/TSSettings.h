#pragma once
// A small XML settings file: one root element "Element", under it one element per group,
// under a group one element per key whose text is the value. Written in one pass
// (SaveInitialize, then SaveGroupInit and SetValue calls, then SaveXml) and read back by
// group and key (LoadInitialize, then LoadGroupInit and the getters). Every operation
// reports a result code; the object shows no message.
//
// Result codes follow the classic tinyxml2 numbering, whatever the installed library
// numbers its errors: 0 success, 3 file not found, 4 file cannot be opened, 5 file read
// error, 7 element parsing error, 8 attribute parsing error, 10 to 17 other parsing errors
// (15 empty document), 18 text cannot be converted, 19 no text node. This class adds:
// -1 no file (LoadInitialize), 1 no such key (GetText), 5 no element in the file
// (LoadInitialize), 7 no such group (LoadGroupInit) or key (GetValue, GetBoolValue),
// 50 empty key, 51 null parent, 52 a group or key name that is not an XML name, or a file
// holding an element of such a name (LoadInitialize).
//
// Group and key names are element names, so they must be XML 1.0 names (IsValidName):
// a letter, "_" or another name-start character first, then those, digits, "-", "." and
// the combining characters; no spaces, no markup characters and, since the file has no
// namespaces, no ":".

#include <QtCore/QByteArray>
#include <QtCore/QString>

class QObject;

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
} // namespace tinyxml2

class TSSettings {
  public:
    // Only the path is used; the other two arguments have no effect.
    explicit TSSettings(const QString& filePath, const QString& unused = QString(),
                        QObject* unusedParent = nullptr);
    ~TSSettings();

    TSSettings(const TSSettings&) = delete;
    TSSettings& operator=(const TSSettings&) = delete;

    // Whether name is an XML 1.0 name without ":", as group and key names must be.
    static bool IsValidName(const QString& name);

    // Writing. Call SaveInitialize once on a fresh object.
    void SaveInitialize();
    // Begins a group under the root (groups never nest) and makes it the current element:
    // 0, 51 before SaveInitialize, or 52 for a group name that is not an XML name (the
    // group and current elements are then null, so that its keys are dropped and not
    // written into another group).
    int SaveGroupInit(QString group);
    // Appends one key element under parent: 0, or (writing nothing) 50 for an empty key,
    // 51 for a null parent, 52 for a key that is not an XML name.
    int SetValue(tinyxml2::XMLElement* parent, QString key, int value);
    int SetValue(tinyxml2::XMLElement* parent, QString key, unsigned int value);
    int SetValue(tinyxml2::XMLElement* parent, QString key, float value);
    int SetValue(tinyxml2::XMLElement* parent, QString key, double value);
    int SetValue(tinyxml2::XMLElement* parent, QString key, bool value);
    int SetValue(tinyxml2::XMLElement* parent, QString key, QString value);
    // Writes only the first maxLength characters of the value.
    int SetValue(tinyxml2::XMLElement* parent, QString key, QString value, int maxLength);
    // Prints the document, indented, into the file, which is replaced whole or not at all
    // (AtomicFileSave): 0, 4 when the file cannot be opened or the text cannot be written
    // completely (the old file then stays), or the library's error.
    int SaveXml();
    // Does nothing: callers decide what to tell the user.
    void ShowResult(int result);

    // Reading. Only after LoadInitialize returned 0 may groups and keys be read. A file
    // in which any element's name is not an XML name is refused with 52.
    int LoadInitialize();
    // Makes the first group of that name the current element: 0, 7, or 52 for a name that
    // is not an XML name (the current element is then left as it was).
    int LoadGroupInit(QString group);
    // The first key element of that name under parent, read as the type; 52 for a key
    // that is not an XML name. A failure leaves out unchanged.
    int GetValue(tinyxml2::XMLElement* parent, QString key, int* out);
    int GetValue(tinyxml2::XMLElement* parent, QString key, unsigned int* out);
    int GetValue(tinyxml2::XMLElement* parent, QString key, float* out);
    int GetValue(tinyxml2::XMLElement* parent, QString key, double* out);
    // An integer (non-zero is true) or the words "true" and "false".
    int GetBoolValue(tinyxml2::XMLElement* parent, QString key, bool* out);
    // The key's text (empty when it has none); 1 when there is no such key.
    int GetText(tinyxml2::XMLElement* parent, QString key, QString& out);
    // As above, cut to the first maxLength characters.
    int GetText(tinyxml2::XMLElement* parent, QString key, QString& out, int maxLength);

    // Callers use the document (its element factory) and the current element directly,
    // to nest elements of their own under the current one.
    tinyxml2::XMLDocument* m_pXmlDocument;
    tinyxml2::XMLElement* m_pRootElement = nullptr;
    tinyxml2::XMLElement* m_pGroupElement = nullptr;
    tinyxml2::XMLElement* m_pCurrentElement = nullptr;
    QString m_groupName;
    QString m_filePath;

  private:
    int AppendKey(tinyxml2::XMLElement* parent, const QString& key, const QByteArray& text);
    // 0 with the key's element in element, or 50, 51, 52, or missingCode.
    int FindKey(tinyxml2::XMLElement* parent, const QString& key, int missingCode,
                tinyxml2::XMLElement*& element) const;
};
