// Extension tables, the host file type of each container kind, and the stream wrappers.
#include "fileformat/FileKindTables.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

using namespace Tessaline;

namespace {

TEST(FileKindTablesTest, ContainerKindsMapToHostFileTypes)
{
    const struct {
        unsigned kind;
        int type;
    } cases[] = {{TSFILE_ZPAC, 34},
                 {TSFILE_ZPRJ, 29},
                 {TSFILE_AVT, 4},
                 {TSFILE_FAB, 50},
                 {TSFILE_SEW, 55},
                 {TSFILE_ZBLC, 68},
                 {TSFILE_SAMD, 76},
                 {TSFILE_TRM, 79},
                 // Kinds without a file type of their own, and an unknown kind.
                 {TSFILE_MSTP, 82},
                 {TSFILE_TAP, 82},
                 {TSFILE_ZCMR, 82},
                 {TSFILE_ZMDR, 82},
                 {TSFILE_ZREST, 82},
                 {999, 82}};
    for (const auto& c : cases)
        EXPECT_EQ(int(GetFileTypeFromTSFileType(c.kind)), c.type) << c.kind;
}

TEST(FileKindTablesTest, ExtensionTests)
{
    const struct {
        const char* extension;
        bool readable, thumbnail, texture, open, add;
    } cases[] = {
        {"PNG", true, false, true, false, true},      {"tga", false, false, true, false, true},
        {"xtex", true, false, false, false, false},   {"stl", false, false, false, false, true},
        {"zfab", false, true, false, true, true},     {"ZPAC", false, true, false, true, true},
        {"zrest", false, false, false, false, false}, {"", false, false, false, false, false},
    };
    for (const auto& c : cases) {
        const QString extension = QLatin1String(c.extension);
        EXPECT_EQ(ReadableImgExtention(extension), c.readable) << c.extension;
        EXPECT_EQ(HasThumbnailExtention(extension), c.thumbnail) << c.extension;
        EXPECT_EQ(UsableTextureImageExtention(extension), c.texture) << c.extension;
        EXPECT_EQ(AbleToOpenExtension(extension), c.open) << c.extension;
        EXPECT_EQ(AbleToAddExtension(extension), c.add) << c.extension;
        EXPECT_FALSE(IsCadFileExtension(extension)) << c.extension;
    }
    EXPECT_TRUE(PreviewImgExtention(QStringLiteral("Zprj")));
    EXPECT_FALSE(PreviewImgExtention(QStringLiteral("avt")));
}

TEST(FileKindTablesTest, IconNamesRespectLetterCase)
{
    EXPECT_EQ(GetIconImageName(QStringLiteral("zpac")),
              QStringLiteral("library_img_file_zpac.svg"));
    EXPECT_EQ(GetIconImageName(QStringLiteral("stl")), QStringLiteral("library_img_file_stl.svg"));
    EXPECT_EQ(GetIconImageName(QStringLiteral("ZPAC")),
              QStringLiteral("library_img_file_other.svg"));
    EXPECT_EQ(GetIconImageName(QStringLiteral("PNG")),
              QStringLiteral("library_img_file_other.svg"));
}

TEST(FileKindTablesTest, StreamsOpenOnlyByTheKnownModes)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("stream.bin"));
    EXPECT_EQ(ts_fopen(path, "a"), nullptr);
    EXPECT_EQ(ts_fopen(path, 4), nullptr);
    EXPECT_EQ(ts_fopen(path, "r"), nullptr); // nothing there yet
    FILE* written = ts_fopen(path, 0);
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(std::fputs("bytes", written) >= 0, true);
    EXPECT_EQ(ts_fclose(written), 0);
    FILE* read = ts_fopen(path, "rb");
    ASSERT_NE(read, nullptr);
    char text[6] = {};
    EXPECT_EQ(std::fread(text, 1, 5, read), 5u);
    EXPECT_STREQ(text, "bytes");
    EXPECT_EQ(ts_fclose(read), 0);
    EXPECT_EQ(ts_fclose(nullptr), -1);
}

} // namespace
