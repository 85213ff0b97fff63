#include "fileformat/TSJson.h"

#include <QtCore/QStringList>
#include <QtCore/QVariantHash>
#include <QtCore/QVariantList>
#include <QtCore/QVariantMap>

#include <cmath>
#include <limits>

namespace Tessaline {

namespace {

const QString kNumberCharacters = QStringLiteral("0123456789+-.eE");

bool IsJsonSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
           c == QLatin1Char('\r');
}

// The character a backslash escape stands for; a null character drops the escape.
QChar EscapedCharacter(QChar c)
{
    switch (c.unicode()) {
    case '"':
        return QLatin1Char('"');
    case '\\':
        return QLatin1Char('\\');
    case '/':
        return QLatin1Char('/');
    case 'b':
        return QChar(8);
    case 'f':
        return QChar(12);
    case 'n':
        return QLatin1Char('\n');
    case 'r':
        return QLatin1Char('\r');
    case 't':
        return QLatin1Char('\t');
    default:
        return QChar();
    }
}

// A number run typed by its form: with "." a double, with a leading "-" a signed integer,
// otherwise an unsigned one; a run that fits none stays text.
QVariant TypedNumber(const QString& run)
{
    if (run.contains(QLatin1Char('.')))
        return run.toDouble();
    bool fits = false;
    if (run.startsWith(QLatin1Char('-'))) {
        const int small = run.toInt(&fits);
        if (fits)
            return small;
        const qlonglong large = run.toLongLong(&fits);
        if (fits)
            return large;
        return run;
    }
    const uint small = run.toUInt(&fits);
    if (fits)
        return small;
    const qulonglong large = run.toULongLong(&fits);
    if (fits)
        return large;
    return run;
}

// 'g' with 6 significant digits; a double always shows that it is one.
QByteArray DoubleText(double value, bool& ok)
{
    if (!std::isfinite(value)) {
        ok = false;
        return QByteArray();
    }
    QByteArray text = QByteArray::number(value, 'g', 6);
    if (!text.contains('.') && !text.contains('e'))
        text += ".0";
    return text;
}

} // namespace

QVariant TSJson::parse(const QString& text)
{
    bool ok = true;
    return parse(text, ok);
}

QVariant TSJson::parse(const QString& text, bool& ok)
{
    ok = true;
    if (text.isEmpty())
        return QVariant();
    Cursor cursor{text, 0, true, 0};
    const QVariant value = parseToken(cursor);
    ok = cursor.ok;
    return value;
}

QVariant TSJson::parseToken(Cursor& cursor)
{
    switch (getNextToken(cursor.text, cursor.index)) {
    case JsonTokenNull:
        moveToNext(cursor.text, cursor.index);
        return QVariant();
    case JsonTokenTrue:
        moveToNext(cursor.text, cursor.index);
        return true;
    case JsonTokenFalse:
        moveToNext(cursor.text, cursor.index);
        return false;
    case JsonTokenNumber:
        return parseNumber(cursor);
    case JsonTokenString:
        return parseString(cursor);
    case JsonTokenCurlyOpen:
        return parseObject(cursor);
    case JsonTokenSquaredOpen:
        return parseArray(cursor);
    default:
        cursor.ok = false;
        return QVariant();
    }
}

// The items between an opening bracket and its close, each read by readItem, with the
// commas between them; false when the text ends early, nesting is too deep or an item fails.
template <typename ReadItem>
bool TSJson::parseItems(Cursor& cursor, Token close, ReadItem&& readItem)
{
    if (++cursor.depth > kMaxNestingDepth) {
        cursor.ok = false;
        return false;
    }
    moveToNext(cursor.text, cursor.index);
    for (;;) {
        const Token token = getNextToken(cursor.text, cursor.index);
        if (token == JsonTokenComma) {
            moveToNext(cursor.text, cursor.index);
            continue;
        }
        if (token == close) {
            moveToNext(cursor.text, cursor.index);
            --cursor.depth;
            return true;
        }
        if (token == JsonTokenNone) {
            cursor.ok = false;
            return false;
        }
        if (!readItem())
            return false;
    }
}

QVariant TSJson::parseObject(Cursor& cursor)
{
    QVariantMap map;
    const bool read = parseItems(cursor, JsonTokenCurlyClose, [&cursor, &map] {
        const QString key = parseString(cursor).toString();
        if (!cursor.ok)
            return false;
        if (moveToNext(cursor.text, cursor.index) != JsonTokenColon) {
            cursor.ok = false;
            return false;
        }
        const QVariant value = parseToken(cursor);
        if (cursor.ok)
            map.insert(key, value);
        return cursor.ok;
    });
    return read ? map : QVariantMap();
}

QVariant TSJson::parseArray(Cursor& cursor)
{
    QVariantList list;
    const bool read = parseItems(cursor, JsonTokenSquaredClose, [&cursor, &list] {
        const QVariant value = parseToken(cursor);
        if (cursor.ok)
            list.append(value);
        return cursor.ok;
    });
    return read ? list : QVariantList();
}

QVariant TSJson::parseString(Cursor& cursor)
{
    const QString& text = cursor.text;
    removeSpace(text, cursor.index);
    int& index = cursor.index;
    ++index; // the opening quote
    QString result;
    while (index < text.size()) {
        const QChar c = text.at(index++);
        if (c == QLatin1Char('"'))
            return result;
        if (c != QLatin1Char('\\')) {
            result.append(c);
            continue;
        }
        if (index >= text.size())
            break;
        const QChar escaped = text.at(index++);
        if (escaped == QLatin1Char('u')) {
            if (text.size() - index < 4)
                break;
            bool hex = false;
            const ushort code = text.mid(index, 4).toUShort(&hex, 16);
            result.append(QChar(hex ? code : ushort(0)));
            index += 4;
            continue;
        }
        const QChar plain = EscapedCharacter(escaped);
        if (!plain.isNull())
            result.append(plain);
    }
    cursor.ok = false;
    return QVariant();
}

QVariant TSJson::parseNumber(Cursor& cursor)
{
    removeSpace(cursor.text, cursor.index);
    const int end = indexOfNumber(cursor.text, cursor.index);
    const QString run = cursor.text.mid(cursor.index, end - cursor.index);
    cursor.index = end;
    return TypedNumber(run);
}

TSJson::Token TSJson::getNextToken(const QString& text, int index)
{
    return moveToNext(text, index);
}

TSJson::Token TSJson::moveToNext(const QString& text, int& index)
{
    removeSpace(text, index);
    if (index >= text.size())
        return JsonTokenNone;
    const QChar c = text.at(index++);
    switch (c.unicode()) {
    case '"':
        return JsonTokenString;
    case ',':
        return JsonTokenComma;
    case ':':
        return JsonTokenColon;
    case '[':
        return JsonTokenSquaredOpen;
    case ']':
        return JsonTokenSquaredClose;
    case '{':
        return JsonTokenCurlyOpen;
    case '}':
        return JsonTokenCurlyClose;
    default:
        break;
    }
    if (c == QLatin1Char('-') || (c.isDigit() && c.unicode() < 128))
        return JsonTokenNumber;
    --index;
    const int left = text.size() - index;
    if (left < 4)
        return JsonTokenNone;
    if (text.midRef(index, 4) == QLatin1String("true")) {
        index += 4;
        return JsonTokenTrue;
    }
    if (left >= 5 && text.midRef(index, 5) == QLatin1String("false")) {
        index += 5;
        return JsonTokenFalse;
    }
    if (text.midRef(index, 4) == QLatin1String("null")) {
        index += 4;
        return JsonTokenNull;
    }
    return JsonTokenNone;
}

void TSJson::removeSpace(const QString& text, int& index)
{
    while (index < text.size() && IsJsonSpace(text.at(index)))
        ++index;
}

int TSJson::indexOfNumber(const QString& text, int index)
{
    while (index < text.size() && kNumberCharacters.contains(text.at(index)))
        ++index;
    return index;
}

QByteArray TSJson::serialize(const QVariant& value)
{
    bool ok = true;
    return serialize(value, ok);
}

QByteArray TSJson::serialize(const QVariant& value, bool& ok)
{
    ok = true;
    const QByteArray text = mapToData(value, ok);
    return ok ? text : QByteArray();
}

QString TSJson::serializeToQString(const QVariant& value)
{
    bool ok = true;
    return serializeToQString(value, ok);
}

QString TSJson::serializeToQString(const QVariant& value, bool& ok)
{
    return QString::fromUtf8(serialize(value, ok));
}

QByteArray TSJson::mapToData(const QVariant& value, bool& ok)
{
    if (!value.isValid())
        return "null";
    const int type = value.userType();
    if (type == QMetaType::QVariantList || type == QMetaType::QStringList) {
        QList<QByteArray> parts;
        for (const QVariant& item : value.toList()) {
            parts.append(mapToData(item, ok));
            if (!ok)
                return QByteArray();
        }
        return "[ " + insertToList(parts, ", ") + " ]";
    }
    if (type == QMetaType::QVariantHash || type == QMetaType::QVariantMap) {
        QList<QByteArray> parts;
        const auto member = [&](const QString& key, const QVariant& item) {
            parts.append(replaceForJSP(key).toUtf8() + " : " + mapToData(item, ok));
            return ok;
        };
        if (type == QMetaType::QVariantHash) {
            const QVariantHash hash = value.toHash();
            for (auto it = hash.cbegin(); it != hash.cend(); ++it) {
                if (!member(it.key(), it.value()))
                    return QByteArray();
            }
        } else {
            const QVariantMap map = value.toMap();
            for (auto it = map.cbegin(); it != map.cend(); ++it) {
                if (!member(it.key(), it.value()))
                    return QByteArray();
            }
        }
        return "{\n" + insertToList(parts, ",\n") + "\n}";
    }
    switch (type) {
    case QMetaType::QString:
    case QMetaType::QByteArray:
        return replaceForJSP(value.toString()).toUtf8();
    case QMetaType::Double:
        return DoubleText(value.toDouble(), ok);
    case QMetaType::Float:
        return QByteArray::number(double(value.toFloat()), 'g', 6);
    case QMetaType::Bool:
        return value.toBool() ? "true" : "false";
    case QMetaType::ULongLong:
        return QByteArray::number(value.toULongLong());
    default:
        break;
    }
    bool integer = false;
    const qlonglong number = value.toLongLong(&integer);
    if (integer)
        return QByteArray::number(number);
    if (value.canConvert<QString>())
        return replaceForJSP(value.toString()).toUtf8();
    ok = false;
    return QByteArray();
}

QByteArray TSJson::insertToList(const QList<QByteArray>& parts, const QByteArray& separator)
{
    QByteArray joined;
    for (int i = 0; i < parts.size(); ++i) {
        if (i > 0)
            joined += separator;
        joined += parts.at(i);
    }
    return joined;
}

QString TSJson::replaceForJSP(const QString& text)
{
    QString escaped = text;
    escaped.replace(QLatin1String("\\"), QLatin1String("\\\\"))
        .replace(QLatin1String("\""), QLatin1String("\\\""))
        .replace(QChar(8), QLatin1String("\\b"))
        .replace(QChar(12), QLatin1String("\\f"))
        .replace(QLatin1Char('\n'), QLatin1String("\\n"))
        .replace(QLatin1Char('\r'), QLatin1String("\\r"))
        .replace(QLatin1Char('\t'), QLatin1String("\\t"));
    return QStringLiteral("\"%1\"").arg(escaped);
}

} // namespace Tessaline
