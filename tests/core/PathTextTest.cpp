#include "core/files/PathText.h"

#include <QtCore/QDir>

#include <gtest/gtest.h>

namespace {

using OneArgument = QString (*)(const QString&);

struct OneArgumentCase {
    const char* function;
    OneArgument call;
    const char* input;
    const char* expected;
};

const OneArgumentCase kOneArgumentCases[] = {
    {"GetOnlyFileName", Tessaline::GetOnlyFileName, "/a/b/c.txt", "c.txt"},
    {"GetOnlyFileName", Tessaline::GetOnlyFileName, "abc", "abc"},
    {"GetOnlyFileName", Tessaline::GetOnlyFileName, "/a/b/", ""},
    {"GetOnlyFileName", Tessaline::GetOnlyFileName, "", ""},
    {"GetOnlyPath", Tessaline::GetOnlyPath, "/a/b/c.txt", "/a/b/"},
    {"GetOnlyPath", Tessaline::GetOnlyPath, "/a/b/", "/a/b/"},
    {"GetOnlyPath", Tessaline::GetOnlyPath, "abc", ""},
    {"GetOnlyPath", Tessaline::GetOnlyPath, "", ""},
    {"GetCompleteBaseName", Tessaline::GetCompleteBaseName, "/x/y.tar.gz", "y.tar"},
    {"GetCompleteBaseName", Tessaline::GetCompleteBaseName, "/a.b/c", "c"},
    {"GetCompleteBaseName", Tessaline::GetCompleteBaseName, "abc", "abc"},
    {"GetCompleteBaseName", Tessaline::GetCompleteBaseName, "", ""},
    {"GetFileExtension", Tessaline::GetFileExtension, "/x/y.tar.gz", "gz"},
    {"GetFileExtension", Tessaline::GetFileExtension, "/a.b/c", ""},
    {"GetFileExtension", Tessaline::GetFileExtension, "abc", ""},
    {"GetFileExtensionWithoutFileName", Tessaline::GetFileExtensionWithoutFileName, "/a.b/c",
     "b/c"},
    {"GetFileExtensionWithoutFileName", Tessaline::GetFileExtensionWithoutFileName, "/x/y", ""},
    {"GetFilePathWithOutFileExtension", Tessaline::GetFilePathWithOutFileExtension, "/a.b/c", "/a"},
    {"GetFilePathWithOutFileExtension", Tessaline::GetFilePathWithOutFileExtension, "/x/y.tar.gz",
     "/x/y.tar"},
    {"GetFilePathWithOutFileExtension", Tessaline::GetFilePathWithOutFileExtension, "/x/y", "/x/y"},
    {"GetParentFolderPath", Tessaline::GetParentFolderPath, "/a/b/c/", "/a/b"},
    {"GetParentFolderPath", Tessaline::GetParentFolderPath, "/a/b/c", "/a/b"},
    {"GetParentFolderPath", Tessaline::GetParentFolderPath, "/a.b/c.d", "/a.b"},
    {"GetParentFolderPath", Tessaline::GetParentFolderPath, "/a", ""},
    {"GetParentFolderPath", Tessaline::GetParentFolderPath, "abc", "abc"},
    {"GetParentFolderPath", Tessaline::GetParentFolderPath, "", ""},
    {"GetSlashAddedFolderPath", Tessaline::GetSlashAddedFolderPath, "/a", "/a/"},
    {"GetSlashAddedFolderPath", Tessaline::GetSlashAddedFolderPath, "/a/", "/a/"},
    {"GetFolderDelimeterRemovedFromString", Tessaline::GetFolderDelimeterRemovedFromString,
     "/a\\b/c\\", "abc"},
    {"GetPathWithoutQuotation", Tessaline::GetPathWithoutQuotation, "\"/a b/c\"", "/a b/c"},
    {"GetPathWithoutQuotation", Tessaline::GetPathWithoutQuotation, "x \"/a/\"b\" y", "/a/\"b"},
    {"GetPathWithoutQuotation", Tessaline::GetPathWithoutQuotation, "open \"/a/b", "/a/b"},
    {"GetPathWithoutQuotation", Tessaline::GetPathWithoutQuotation, "/a/b", "/a/b"},
    {"ConvertWindowsPathCharacterToLinux", Tessaline::ConvertWindowsPathCharacterToLinux,
     "C:\\a\\b.txt", "C:\\a\\b.txt"},
    {"GetFirstFilter", Tessaline::GetFirstFilter, "Images (*.png)\nAll files (*)",
     "Images (*.png)"},
    {"GetFirstFilter", Tessaline::GetFirstFilter, "\nAll files (*)", ""},
    {"GetHostNameFromQString", Tessaline::GetHostNameFromQString, "//server/share/a.zprj",
     "server"},
    {"GetHostNameFromQString", Tessaline::GetHostNameFromQString, "//ab/share", "ab"},
    {"GetHostNameFromQString", Tessaline::GetHostNameFromQString, "//a/share", "LocalHost"},
    {"GetHostNameFromQString", Tessaline::GetHostNameFromQString, "///share", "LocalHost"},
    {"GetHostNameFromQString", Tessaline::GetHostNameFromQString, "//server", "LocalHost"},
    {"GetHostNameFromQString", Tessaline::GetHostNameFromQString, "", "LocalHost"},
};

struct TwoArgumentCase {
    const char* path;
    const char* argument;
    const char* expected;
};

} // namespace

TEST(PathTextTest, OneArgumentHelpersOnEdgeInputs)
{
    for (const OneArgumentCase& c : kOneArgumentCases)
        EXPECT_EQ(c.call(QString::fromUtf8(c.input)), QString::fromUtf8(c.expected))
            << c.function << "(\"" << c.input << "\")";
}

TEST(PathTextTest, EmptyInputsGiveEmptyOrNullTexts)
{
    EXPECT_TRUE(Tessaline::GetFirstFilter(QString()).isNull());
    EXPECT_TRUE(Tessaline::GetFirstFilter(QStringLiteral("")).isNull());
    EXPECT_TRUE(Tessaline::ChangeFileExtension(QString(), QStringLiteral("zip")).isEmpty());
    EXPECT_TRUE(Tessaline::ConvertWindowsPathCharacterToLinux(QString()).isEmpty());
}

TEST(PathTextTest, ChangeFileExtensionReplacesTextAfterTheLastDot)
{
    const TwoArgumentCase cases[] = {
        {"/x/y.tar.gz", "zip", "/x/y.tar.zip"}, {"/x/y", "zip", "zip"}, {"/a.b/c", "zip", "/a.zip"},
        {"/x/y.", "png", "/x/y.png"},           {"", "zip", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tessaline::ChangeFileExtension(QString::fromUtf8(c.path),
                                                 QString::fromUtf8(c.argument)),
                  QString::fromUtf8(c.expected))
            << c.path;
}

TEST(PathTextTest, ParentFolderPathAppliedCountTimes)
{
    struct Case {
        const char* path;
        int count;
        const char* expected;
    };
    const Case cases[] = {
        {"/a/b/c/d", 2, "/a/b"}, {"/a/b/c/", 1, "/a/b"}, {"/a/b", 0, "/a/b"},
        {"/a/b", 5, ""},         {"abc", 3, "abc"},      {"", 4, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tessaline::GetParentFolderPath(QString::fromUtf8(c.path), c.count),
                  QString::fromUtf8(c.expected))
            << c.path << " x" << c.count;
}

TEST(PathTextTest, FileInfoHelpersUseTheAbsoluteFolder)
{
    EXPECT_EQ(
        Tessaline::GetFileNameWithPostfix(QStringLiteral("/x/y.tar.gz"), QStringLiteral("_copy")),
        QStringLiteral("/x/y.tar_copy.gz"));
    EXPECT_EQ(Tessaline::GetFileNameWithPostfix(QStringLiteral("rel.txt"), QStringLiteral("_1")),
              QDir::currentPath() + QStringLiteral("/rel_1.txt"));

    QString out = QStringLiteral("earlier");
    Tessaline::ExtractFileName(QStringLiteral("/x/y/z.png"), out);
    EXPECT_EQ(out, QStringLiteral("z.png"));
    Tessaline::ExtractFolderPath(QStringLiteral("/x/y/z.png"), out);
    EXPECT_EQ(out, QStringLiteral("/x/y/"));
}

TEST(PathTextTest, NetworkPathsBeginWithTwoSlashes)
{
    EXPECT_TRUE(Tessaline::IsLikelyNetworkFile(QStringLiteral("//server/share")));
    EXPECT_TRUE(Tessaline::IsLikelyNetworkFile(QStringLiteral("//")));
    EXPECT_FALSE(Tessaline::IsLikelyNetworkFile(QStringLiteral("/server/share")));
    EXPECT_FALSE(Tessaline::IsLikelyNetworkFile(QStringLiteral("server//share")));
    EXPECT_FALSE(Tessaline::IsLikelyNetworkFile(QString()));
}
