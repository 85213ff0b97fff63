#include "exchange/MtlMapStatement.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QStringList>

#include <algorithm>
#include <vector>

namespace Tessaline {

namespace {

// The options of map statements and the number of arguments each takes; the offset,
// scale and turbulence options take one to three numbers.
struct MapOption {
    const char* name;
    int minArguments;
    int maxArguments;
};

constexpr MapOption kMapOptions[] = {
    {"-blendu", 1, 1}, {"-blendv", 1, 1},  {"-bm", 1, 1},   {"-boost", 1, 1}, {"-cc", 1, 1},
    {"-clamp", 1, 1},  {"-imfchan", 1, 1}, {"-mm", 2, 2},   {"-o", 1, 3},     {"-s", 1, 3},
    {"-t", 1, 3},      {"-texres", 1, 1},  {"-type", 1, 1},
};

const MapOption* FindOption(const QString& word)
{
    for (const MapOption& option : kMapOptions) {
        if (word == QLatin1String(option.name))
            return &option;
    }
    return nullptr;
}

bool IsNumber(const QString& word)
{
    bool ok = false;
    word.toDouble(&ok);
    return ok;
}

// The words of the text with where each begins.
struct Word {
    QString text;
    int start;
};

std::vector<Word> Words(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("\\S+"));
    std::vector<Word> words;
    QRegularExpressionMatchIterator it = word.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        words.push_back({match.captured(), match.capturedStart()});
    }
    return words;
}

// How many words the option at words[at] spans with its arguments; 0 when the word is no
// option or lacks its arguments (it is then the start of the file's path). The last word
// is always left for the file.
size_t OptionLength(const std::vector<Word>& words, size_t at)
{
    const MapOption* option = FindOption(words[at].text);
    const size_t after = words.size() - at - 1;
    if (!option || after <= size_t(option->minArguments))
        return 0;
    // Variable arguments are numbers; fixed ones are taken whatever they are.
    const bool numeric = option->minArguments != option->maxArguments;
    const size_t limit = std::min(size_t(option->maxArguments), after - 1);
    size_t arguments = 0;
    while (arguments < limit && (!numeric || IsNumber(words[at + 1 + arguments].text)))
        ++arguments;
    return arguments >= size_t(option->minArguments) ? arguments + 1 : 0;
}

// The name of the file at path, whatever system wrote the path.
QString FileNameOf(const QString& path)
{
    QString name = path.mid(
        std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\'))) + 1);
    // A drive-relative Windows path, "C:x.png".
    if (name.size() > 2 && name[1] == QLatin1Char(':') && name[0].isLetter() &&
        name[0].unicode() < 128)
        name = name.mid(2);
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    return name;
}

} // namespace

MtlMapStatement MtlMapStatement::Read(const QString& text)
{
    const std::vector<Word> words = Words(text);
    MtlMapStatement statement;
    QStringList options;
    size_t at = 0;
    while (at < words.size()) {
        const size_t length = OptionLength(words, at);
        if (length == 0)
            break;
        for (size_t i = at; i < at + length; ++i)
            options << words[i].text;
        at += length;
    }
    statement.options = options.join(QLatin1Char(' '));
    if (at < words.size())
        statement.fileName = FileNameOf(text.mid(words[at].start).trimmed());
    return statement;
}

QString MtlMapStatement::Text() const
{
    if (fileName.isEmpty())
        return QString();
    return options.isEmpty() ? fileName : options + QLatin1Char(' ') + fileName;
}

} // namespace Tessaline
