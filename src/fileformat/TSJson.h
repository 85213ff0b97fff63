#pragma once
// JSON text to a tree of QVariant values and back. The reader is forgiving: commas may be
// missing or repeated, text after the first value is ignored, and numbers are typed by
// their form. The writer has one layout: one member per line in objects, ", " between
// array items and a space inside the brackets, no indentation. All operations are static
// and keep no state.
//
// Objects and arrays nested deeper than kMaxNestingDepth are refused, so that crafted
// input cannot exhaust the stack.

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QVariant>

namespace Tessaline {

class TSJson {
  public:
    static constexpr int kMaxNestingDepth = 256;

    // The first value of text; an empty text gives an invalid value and ok stays true. A
    // failed read gives an invalid value, or an empty map or list when the failure lay
    // inside an object or array, with ok false.
    static QVariant parse(const QString& text);
    static QVariant parse(const QString& text, bool& ok);
    // UTF-8 JSON text of value; on failure (NaN, infinity, an unsupported value) an empty
    // byte array with ok false.
    static QByteArray serialize(const QVariant& value);
    static QByteArray serialize(const QVariant& value, bool& ok);
    static QString serializeToQString(const QVariant& value);
    static QString serializeToQString(const QVariant& value, bool& ok);

  private:
    enum Token {
        JsonTokenNone,
        JsonTokenNull,
        JsonTokenTrue,
        JsonTokenFalse,
        JsonTokenNumber,
        JsonTokenString,
        JsonTokenComma,
        JsonTokenColon,
        JsonTokenCurlyOpen,
        JsonTokenCurlyClose,
        JsonTokenSquaredOpen,
        JsonTokenSquaredClose,
    };
    // The reader's place in the text.
    struct Cursor {
        const QString& text;
        int index;
        bool ok;
        int depth;
    };

    static QVariant parseToken(Cursor& cursor);
    static QVariant parseObject(Cursor& cursor);
    static QVariant parseArray(Cursor& cursor);
    template <typename ReadItem>
    static bool parseItems(Cursor& cursor, Token close, ReadItem&& readItem);
    static QVariant parseString(Cursor& cursor);
    static QVariant parseNumber(Cursor& cursor);
    static Token getNextToken(const QString& text, int index);
    static Token moveToNext(const QString& text, int& index);
    static void removeSpace(const QString& text, int& index);
    static int indexOfNumber(const QString& text, int index);
    static QByteArray mapToData(const QVariant& value, bool& ok);
    static QByteArray insertToList(const QList<QByteArray>& parts, const QByteArray& separator);
    static QString replaceForJSP(const QString& text);
};

} // namespace Tessaline
