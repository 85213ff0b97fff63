#include "exchange/MtlMapStatement.h"

#include "support/QStringPrinter.h"

#include <gtest/gtest.h>

using Tessaline::MtlMapStatement;

// A map statement keeps its options and only the name of its file, whatever path the
// file was given with.
TEST(MtlMapStatementTest, OptionsStayAndPathsBecomeNames)
{
    struct Case {
        const char* text;
        const char* options;
        const char* fileName;
    };
    const Case cases[] = {
        {" tex.png", "", "tex.png"},
        {"../../etc/passwd", "", "passwd"},
        {"/abs/path/tex.png", "", "tex.png"},
        {"C:\\dir\\tex.png", "", "tex.png"},
        {"C:tex.png", "", "tex.png"},
        {"sub dir/my tex.png ", "", "my tex.png"},
        {"-s 1 1 1 ../tex.png", "-s 1 1 1", "tex.png"},
        {"-o 0.5 tex.png", "-o 0.5", "tex.png"},
        {"-s 2 2 -o 0.1 0.2 0.3 /t/tex.png", "-s 2 2 -o 0.1 0.2 0.3", "tex.png"},
        {"-bm 0.3 -clamp on  bump.png", "-bm 0.3 -clamp on", "bump.png"},
        {"-mm 0 1 -imfchan r a.tga", "-mm 0 1 -imfchan r", "a.tga"},
        {"-s 1 1 5", "-s 1 1", "5"}, // the last word is always the file
        {"-unknown x.png", "", "-unknown x.png"},
        {"-clamp x.png", "", "-clamp x.png"}, // no argument left for the option
        {"dir/", "", ""},
        {"..", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const MtlMapStatement statement = MtlMapStatement::Read(QString::fromUtf8(c.text));
        EXPECT_EQ(statement.options, QString(c.options));
        EXPECT_EQ(statement.fileName, QString(c.fileName));
        const QString text =
            statement.fileName.isEmpty()
                ? QString()
                : (QString(c.options).isEmpty() ? QString() : QString(c.options) + " ") +
                      c.fileName;
        EXPECT_EQ(statement.Text(), text);
    }
}
