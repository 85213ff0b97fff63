#include "core/containers/TSSettings.h"

#include "core/files/AtomicFileSave.h"
#include "core/files/FileOperations.h"

#include <QtCore/QFileInfo>

#include <tinyxml2.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <type_traits>
#include <vector>

namespace {

using tinyxml2::XMLError;

// The classic tinyxml2 error numbers that the result codes keep.
constexpr int kCodeFileCouldNotBeOpened = 4;
constexpr int kCodeParsing = 17;
// The codes this class adds.
constexpr int kCodeNoFile = -1;
constexpr int kCodeNoTextKey = 1;
constexpr int kCodeNoElement = 5;
constexpr int kCodeNoGroupOrKey = 7;
constexpr int kCodeEmptyKey = 50;
constexpr int kCodeNullParent = 51;
constexpr int kCodeNotAName = 52;

// XML 1.0 (fifth edition) name characters, as ranges of code points. The ":" of the
// rule is left out: it would make the name a namespace prefix, and these files have none.
struct CodeRange {
    char32_t first;
    char32_t last;
};
constexpr CodeRange kNameStartRanges[] = {
    {'A', 'Z'},       {'_', '_'},       {'a', 'z'},       {0xC0, 0xD6},     {0xD8, 0xF6},
    {0xF8, 0x2FF},    {0x370, 0x37D},   {0x37F, 0x1FFF},  {0x200C, 0x200D}, {0x2070, 0x218F},
    {0x2C00, 0x2FEF}, {0x3001, 0xD7FF}, {0xF900, 0xFDCF}, {0xFDF0, 0xFFFD}, {0x10000, 0xEFFFF},
};
// The characters that may follow the first beyond the name-start ones.
constexpr CodeRange kNameRanges[] = {
    {'-', '-'}, {'.', '.'}, {'0', '9'}, {0xB7, 0xB7}, {0x300, 0x36F}, {0x203F, 0x2040},
};

template <size_t N> bool IsInRanges(char32_t code, const CodeRange (&ranges)[N])
{
    for (const CodeRange& range : ranges) {
        if (code >= range.first && code <= range.last)
            return true;
    }
    return false;
}

// The code points of text; false for a lone surrogate, which names no character.
bool CodePoints(const QString& text, std::vector<char32_t>& codes)
{
    for (int i = 0; i < text.size(); ++i) {
        const QChar unit = text[i];
        if (!unit.isSurrogate()) {
            codes.push_back(unit.unicode());
            continue;
        }
        if (!unit.isHighSurrogate() || i + 1 == text.size() || !text[i + 1].isLowSurrogate())
            return false;
        codes.push_back(QChar::surrogateToUcs4(unit, text[i + 1]));
        ++i;
    }
    return true;
}

// Whether an element name read from a file is valid UTF-8 that makes an XML name.
bool IsValidElementName(const char* name)
{
    const QByteArray bytes(name);
    const QString text = QString::fromUtf8(bytes);
    return text.toUtf8() == bytes && TSSettings::IsValidName(text);
}

// Whether every element of the document has a valid name; walked without recursion, so
// that a deeply nested file cannot exhaust the stack.
bool HasOnlyValidNames(const tinyxml2::XMLDocument& document)
{
    const tinyxml2::XMLElement* element = document.FirstChildElement();
    while (element) {
        if (!IsValidElementName(element->Name()))
            return false;
        if (const tinyxml2::XMLElement* child = element->FirstChildElement()) {
            element = child;
            continue;
        }
        while (element && !element->NextSiblingElement())
            element = element->Parent() ? element->Parent()->ToElement() : nullptr;
        if (element)
            element = element->NextSiblingElement();
    }
    return true;
}

// The installed library's XMLError values, in its order, as classic numbers. Newer
// releases dropped two old errors and renumbered the rest; callers rely on the classic
// numbers, so they are kept whatever the library's version.
struct ErrorCode {
    XMLError error;
    int code;
};
constexpr ErrorCode kErrorCodes[] = {
    {tinyxml2::XML_SUCCESS, 0},
    {tinyxml2::XML_NO_ATTRIBUTE, 1},
    {tinyxml2::XML_WRONG_ATTRIBUTE_TYPE, 2},
    {tinyxml2::XML_ERROR_FILE_NOT_FOUND, 3},
    {tinyxml2::XML_ERROR_FILE_COULD_NOT_BE_OPENED, 4},
    {tinyxml2::XML_ERROR_FILE_READ_ERROR, 5},
    {tinyxml2::XML_ERROR_PARSING_ELEMENT, 7},
    {tinyxml2::XML_ERROR_PARSING_ATTRIBUTE, 8},
    {tinyxml2::XML_ERROR_PARSING_TEXT, 10},
    {tinyxml2::XML_ERROR_PARSING_CDATA, 11},
    {tinyxml2::XML_ERROR_PARSING_COMMENT, 12},
    {tinyxml2::XML_ERROR_PARSING_DECLARATION, 13},
    {tinyxml2::XML_ERROR_PARSING_UNKNOWN, 14},
    {tinyxml2::XML_ERROR_EMPTY_DOCUMENT, 15},
    {tinyxml2::XML_ERROR_MISMATCHED_ELEMENT, 16},
    {tinyxml2::XML_ERROR_PARSING, 17},
    {tinyxml2::XML_CAN_NOT_CONVERT_TEXT, 18},
    {tinyxml2::XML_NO_TEXT_NODE, 19},
};

// Errors without a classic number (such as a nesting too deep) are parsing errors.
int ResultCode(XMLError error)
{
    for (const ErrorCode& entry : kErrorCodes) {
        if (entry.error == error)
            return entry.code;
    }
    return kCodeParsing;
}

void PrintError(int code)
{
    std::printf("Error: %i\n", code);
}

QByteArray Formatted(const char* format, double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return QByteArray(buffer);
}

// The first size characters of text (all of it when it is shorter or size is negative).
QString Cut(const QString& text, int size)
{
    return size < 0 ? text : text.left(size);
}

// Whether an integer text (decimal, or hexadecimal after "0x") names a value of T: the
// parser of the XML library wraps "-1" to 4294967295 and numbers past the range, so a
// text is only taken when it is one number, whole and in range.
template <typename T> bool IsIntegerTextOf(const char* text)
{
    while (std::isspace(static_cast<unsigned char>(*text)))
        ++text;
    const bool hex = text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, hex ? 16 : 10);
    if (end == text || errno == ERANGE)
        return false;
    while (std::isspace(static_cast<unsigned char>(*end)))
        ++end;
    if (*end != '\0')
        return false;
    if (value < 0)
        return value >= static_cast<long long>(std::numeric_limits<T>::min());
    return static_cast<unsigned long long>(value) <=
           static_cast<unsigned long long>(std::numeric_limits<T>::max());
}

// Queries the element's text as T into a local; out changes only on success.
template <typename T>
int Query(const tinyxml2::XMLElement* element,
          tinyxml2::XMLError (tinyxml2::XMLElement::*query)(T*) const, T* out)
{
    T value{};
    int code = ResultCode((element->*query)(&value));
    if (code == 0 && std::is_integral<T>::value && !std::is_same<T, bool>::value &&
        !IsIntegerTextOf<T>(element->GetText()))
        code = ResultCode(tinyxml2::XML_CAN_NOT_CONVERT_TEXT);
    if (code != 0) {
        PrintError(code);
        return code;
    }
    if (out)
        *out = value;
    return 0;
}

} // namespace

TSSettings::TSSettings(const QString& filePath, const QString&, QObject*)
    : m_pXmlDocument(new tinyxml2::XMLDocument(true, tinyxml2::PRESERVE_WHITESPACE)),
      m_filePath(filePath)
{
}

TSSettings::~TSSettings()
{
    delete m_pXmlDocument;
}

bool TSSettings::IsValidName(const QString& name)
{
    std::vector<char32_t> codes;
    if (name.isEmpty() || !CodePoints(name, codes))
        return false;
    if (!IsInRanges(codes.front(), kNameStartRanges))
        return false;
    for (const char32_t code : codes) {
        if (!IsInRanges(code, kNameStartRanges) && !IsInRanges(code, kNameRanges))
            return false;
    }
    return true;
}

void TSSettings::SaveInitialize()
{
    m_pXmlDocument->InsertEndChild(m_pXmlDocument->NewDeclaration());
    m_pRootElement = m_pXmlDocument->NewElement("Element");
    m_pXmlDocument->InsertEndChild(m_pRootElement);
    m_pCurrentElement = m_pRootElement;
}

int TSSettings::SaveGroupInit(QString group)
{
    m_groupName = group;
    if (!m_pRootElement)
        return kCodeNullParent; // SaveInitialize was not called: nothing to hang the group on
    if (!IsValidName(group)) {
        PrintError(kCodeNotAName);
        m_pGroupElement = nullptr;
        m_pCurrentElement = nullptr;
        return kCodeNotAName;
    }
    m_pGroupElement = m_pXmlDocument->NewElement(group.toUtf8().constData());
    m_pRootElement->InsertEndChild(m_pGroupElement);
    m_pCurrentElement = m_pGroupElement;
    return 0;
}

int TSSettings::AppendKey(tinyxml2::XMLElement* parent, const QString& key, const QByteArray& text)
{
    if (key.isEmpty())
        return kCodeEmptyKey;
    if (!parent)
        return kCodeNullParent;
    if (!IsValidName(key)) {
        PrintError(kCodeNotAName);
        return kCodeNotAName;
    }
    tinyxml2::XMLElement* element = m_pXmlDocument->NewElement(key.toUtf8().constData());
    element->SetText(text.constData());
    parent->InsertEndChild(element);
    return 0;
}

int TSSettings::SetValue(tinyxml2::XMLElement* parent, QString key, int value)
{
    return AppendKey(parent, key, QByteArray::number(value));
}

int TSSettings::SetValue(tinyxml2::XMLElement* parent, QString key, unsigned int value)
{
    return AppendKey(parent, key, QByteArray::number(value));
}

int TSSettings::SetValue(tinyxml2::XMLElement* parent, QString key, float value)
{
    return AppendKey(parent, key, Formatted("%.8g", double(value)));
}

int TSSettings::SetValue(tinyxml2::XMLElement* parent, QString key, double value)
{
    return AppendKey(parent, key, Formatted("%.17g", value));
}

int TSSettings::SetValue(tinyxml2::XMLElement* parent, QString key, bool value)
{
    return AppendKey(parent, key, value ? QByteArray("true") : QByteArray("false"));
}

int TSSettings::SetValue(tinyxml2::XMLElement* parent, QString key, QString value)
{
    return AppendKey(parent, key, value.toUtf8());
}

int TSSettings::SetValue(tinyxml2::XMLElement* parent, QString key, QString value, int maxLength)
{
    return AppendKey(parent, key, Cut(value, maxLength).toUtf8());
}

int TSSettings::SaveXml()
{
    Tessaline::AtomicFileSave file(m_filePath);
    if (!file.IsOpen())
        return kCodeFileCouldNotBeOpened;
    // Printed into memory first: the library's file printer does not notice a failed
    // write, and a full disk must not pass for a saved file.
    tinyxml2::XMLPrinter printer(nullptr, false);
    m_pXmlDocument->Print(&printer);
    const size_t size = printer.CStrSize() > 0 ? size_t(printer.CStrSize() - 1) : 0;
    int result = ResultCode(m_pXmlDocument->ErrorID());
    const bool written = file.Write(printer.CStr(), size) && file.Commit();
    if (result == 0 && !written)
        result = kCodeFileCouldNotBeOpened;
    if (result != 0)
        PrintError(result);
    return result;
}

void TSSettings::ShowResult(int) {}

int TSSettings::LoadInitialize()
{
    if (!QFileInfo::exists(m_filePath))
        return kCodeNoFile;
    FILE* stream = Tessaline::FileOpen(&m_filePath, "r");
    if (!stream)
        return kCodeFileCouldNotBeOpened;
    const tinyxml2::XMLError error = m_pXmlDocument->LoadFile(stream);
    std::fclose(stream);
    if (error != tinyxml2::XML_SUCCESS)
        return ResultCode(error);
    if (!HasOnlyValidNames(*m_pXmlDocument)) {
        m_pXmlDocument->Clear();
        PrintError(kCodeNotAName);
        return kCodeNotAName;
    }
    tinyxml2::XMLElement* root = m_pXmlDocument->FirstChildElement();
    if (!root)
        return kCodeNoElement;
    m_pRootElement = root;
    m_pCurrentElement = root;
    return 0;
}

int TSSettings::LoadGroupInit(QString group)
{
    m_groupName = group;
    if (!IsValidName(group))
        return kCodeNotAName;
    tinyxml2::XMLElement* element =
        m_pRootElement ? m_pRootElement->FirstChildElement(group.toUtf8().constData()) : nullptr;
    if (!element)
        return kCodeNoGroupOrKey;
    m_pGroupElement = element;
    m_pCurrentElement = element;
    return 0;
}

int TSSettings::FindKey(tinyxml2::XMLElement* parent, const QString& key, int missingCode,
                        tinyxml2::XMLElement*& element) const
{
    if (key.isEmpty())
        return kCodeEmptyKey;
    if (!parent)
        return kCodeNullParent;
    if (!IsValidName(key))
        return kCodeNotAName;
    element = parent->FirstChildElement(key.toUtf8().constData());
    return element ? 0 : missingCode;
}

int TSSettings::GetValue(tinyxml2::XMLElement* parent, QString key, int* out)
{
    tinyxml2::XMLElement* element = nullptr;
    const int found = FindKey(parent, key, kCodeNoGroupOrKey, element);
    if (found != 0)
        return found;
    return Query(element, &tinyxml2::XMLElement::QueryIntText, out);
}

int TSSettings::GetValue(tinyxml2::XMLElement* parent, QString key, unsigned int* out)
{
    tinyxml2::XMLElement* element = nullptr;
    const int found = FindKey(parent, key, kCodeNoGroupOrKey, element);
    if (found != 0)
        return found;
    return Query(element, &tinyxml2::XMLElement::QueryUnsignedText, out);
}

int TSSettings::GetValue(tinyxml2::XMLElement* parent, QString key, float* out)
{
    tinyxml2::XMLElement* element = nullptr;
    const int found = FindKey(parent, key, kCodeNoGroupOrKey, element);
    if (found != 0)
        return found;
    return Query(element, &tinyxml2::XMLElement::QueryFloatText, out);
}

int TSSettings::GetValue(tinyxml2::XMLElement* parent, QString key, double* out)
{
    tinyxml2::XMLElement* element = nullptr;
    const int found = FindKey(parent, key, kCodeNoGroupOrKey, element);
    if (found != 0)
        return found;
    return Query(element, &tinyxml2::XMLElement::QueryDoubleText, out);
}

int TSSettings::GetBoolValue(tinyxml2::XMLElement* parent, QString key, bool* out)
{
    tinyxml2::XMLElement* element = nullptr;
    const int found = FindKey(parent, key, kCodeNoGroupOrKey, element);
    if (found != 0)
        return found;
    return Query(element, &tinyxml2::XMLElement::QueryBoolText, out);
}

int TSSettings::GetText(tinyxml2::XMLElement* parent, QString key, QString& out)
{
    tinyxml2::XMLElement* element = nullptr;
    const int found = FindKey(parent, key, kCodeNoTextKey, element);
    if (found != 0)
        return found;
    out = QString::fromUtf8(element->GetText());
    return 0;
}

int TSSettings::GetText(tinyxml2::XMLElement* parent, QString key, QString& out, int maxLength)
{
    const int result = GetText(parent, key, out);
    if (result == 0)
        out = Cut(out, maxLength);
    return result;
}
