#include "macos/MacUnicode.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QTextCodec>

#include <limits>

std::string NormalizeUTF8ToNFC(const std::string& utf8)
{
    if (utf8.empty())
        return utf8;
    // QString holds fewer than 2^31 UTF-16 units; a longer text cannot be converted.
    if (utf8.size() > std::size_t(std::numeric_limits<int>::max() / 2))
        return utf8;
    QTextCodec* codec = QTextCodec::codecForName("UTF-8");
    // A leading byte-order mark is text to keep, not a header to drop.
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    const QString text = codec->toUnicode(utf8.data(), int(utf8.size()), &state);
    if (state.invalidChars > 0 || state.remainingChars > 0)
        return utf8;
    const QByteArray normalized = text.normalized(QString::NormalizationForm_C).toUtf8();
    return std::string(normalized.constData(), std::size_t(normalized.size()));
}
