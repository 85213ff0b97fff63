#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"
#include "support/RegistryFixture.h"
#include "trim/ButtonHeadStyle.h"
#include "trim/ButtonHoleStyle.h"
#include "trim/ButtonStyleListFile.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>

#include <cstdio>
#include <memory>

using Tessaline::ButtonHeadStyle;
using Tessaline::ButtonHeadStyleLibrary;
using Tessaline::ButtonHoleStyle;
using Tessaline::ButtonHoleStyleLibrary;
using Tessaline::ButtonStyleListFile;

namespace {

struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};
using ScopedFile = std::unique_ptr<FILE, FileCloser>;

class LibraryButtonStylePersistenceTest : public QorTestSupport::RegistryFixture {
  protected:
    void SetUp() override
    {
        RegistryFixture::SetUp();
        library->SetShowMessageBox(false);
    }

    // A head style of the width, written to the work folder under the name.
    void WriteHeadStyle(const QString& name, float width)
    {
        ButtonHeadStyle style;
        style.SetWidth(width);
        QString log;
        ASSERT_TRUE(style.Save(WorkFolder() + name, log, false)) << log.toStdString();
    }

    static TSVariantList NameList(const std::vector<QString>& names)
    {
        TSVariantList list;
        ButtonStyleListFile::AppendNameMaps(list, names);
        return list;
    }

    ButtonHeadStyle* AddDocumentStyle(float width)
    {
        auto* style = new ButtonHeadStyle();
        style->SetWidth(width);
        library->AddButtonHeadStyle(style, false, false, nullptr);
        return style;
    }
};

TEST_F(LibraryButtonStylePersistenceTest, StyleFilesAreNamedAfterTheTarget)
{
    EXPECT_EQ(ButtonStyleListFile::StyleFilePath("/a/b/garment.v2.zpac", 3, "btn"),
              QString("/a/b/garment_3.btn"));
    EXPECT_EQ(ButtonStyleListFile::StyleFileStem("/a/b/garment.zpac"), QString("/a/b/garment"));
}

TEST_F(LibraryButtonStylePersistenceTest, NamesFromADocumentStayInsideTheStyleFolder)
{
    const QString folder = "/styles/";
    const struct {
        const char* name;
        const char* path;
    } cases[] = {
        {"a.btn", "/styles/a.btn"},
        {"../../etc/a.btn", "/styles/a.btn"},
        {"/etc/passwd", "/styles/passwd"},
        {"..\\..\\a.btn", "/styles/a.btn"},
        {"..", ""},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ButtonStyleListFile::StylePathInFolder(folder, c.name), QString(c.path))
            << c.name;
}

TEST_F(LibraryButtonStylePersistenceTest, TheStreamFormCountsOnlyTheStylesWritten)
{
    ButtonHeadStyle first, unwritable, last;
    last.SetWidth(3.0f);
    const QString target = WorkFolder() + "garment.zpac";
    const std::vector<QString> paths{
        ButtonStyleListFile::StyleFilePath(target, 0, "btn"),
        WorkFolder() + "missing/folder/garment_1.btn",
        ButtonStyleListFile::StyleFilePath(target, 2, "btn"),
    };
    std::set<QString> written;
    const std::vector<QString> names = ButtonStyleListFile::SaveStyles<ButtonHeadStyle>(
        {&first, &unwritable, &last}, paths, {"a", "b", "c"}, &written, "Failed: ", "E12017");
    EXPECT_EQ(names, (std::vector<QString>{"garment_0.btn", "", "garment_2.btn"}));
    EXPECT_EQ(written, (std::set<QString>{paths[0], paths[2]}));

    ScopedFile file(std::tmpfile());
    ASSERT_TRUE(ButtonStyleListFile::WriteNames(file.get(), names));
    std::fputs("next record", file.get());
    std::rewind(file.get());
    EXPECT_EQ(ButtonStyleListFile::ReadNames(file.get()),
              (std::vector<QString>{"garment_0.btn", "garment_2.btn"}));
    // The reader stopped where the list ends: what follows is the next record.
    char next[12] = {};
    ASSERT_EQ(std::fread(next, 1, 11, file.get()), 11u);
    EXPECT_STREQ(next, "next record");

    // The name form keeps one entry per style.
    EXPECT_EQ(NameList(names).size(), 3u);
    EXPECT_EQ(ButtonStyleListFile::ReadNames(NameList(names)),
              (std::vector<QString>{"garment_0.btn", "", "garment_2.btn"}));
}

TEST_F(LibraryButtonStylePersistenceTest, NameFormRoundTripDropsTheDocumentsDefaultStyle)
{
    WriteHeadStyle("g_0.btn", 15.0f);
    WriteHeadStyle("g_1.btn", 22.0f);
    AddDocumentStyle(15.0f); // equal to the first style of the file

    ButtonHeadStyleLibrary out(false);
    unsigned int offset = 7;
    library->LoadButtonHeadStyleList(NameList({"g_0.btn", "g_1.btn"}), WorkFolder(), 0, out, offset,
                                     false);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_FLOAT_EQ(out[0]->GetWidth(), 22.0f);
    EXPECT_EQ(offset, 7u); // left as the caller set it
    EXPECT_EQ(library->GetButtonHeadStyleLibrary().size(), 2u);
}

TEST_F(LibraryButtonStylePersistenceTest, AppendingAddsEveryStyleAfterThoseThere)
{
    WriteHeadStyle("g_0.btn", 15.0f);
    AddDocumentStyle(15.0f);
    AddDocumentStyle(30.0f);
    ButtonHeadStyleLibrary out(false);
    unsigned int offset = 0;
    library->LoadButtonHeadStyleList(NameList({"g_0.btn"}), WorkFolder(), 0, out, offset, true);
    EXPECT_EQ(out.size(), 1u);
    EXPECT_EQ(offset, 2u);
    EXPECT_EQ(library->GetButtonHeadStyleLibrary().size(), 3u);
}

TEST_F(LibraryButtonStylePersistenceTest, AnUnreadableFirstEntryMovesTheOffsetInTheNameFormOnly)
{
    WriteHeadStyle("g_1.btn", 22.0f);
    AddDocumentStyle(15.0f);
    {
        ButtonHeadStyleLibrary out(false);
        unsigned int offset = 9;
        library->LoadButtonHeadStyleList(NameList({"missing.btn", "g_1.btn"}), WorkFolder(), 0, out,
                                         offset, false);
        EXPECT_EQ(out.size(), 1u);
        EXPECT_EQ(offset, 1u);
    }
    {
        ScopedFile file(std::tmpfile());
        ButtonStyleListFile::WriteNames(file.get(), {"missing.btn", "g_1.btn"});
        std::rewind(file.get());
        ButtonHeadStyleLibrary out(false);
        unsigned int offset = 9;
        library->LoadButtonHeadStyleList(file.get(), WorkFolder(), 0, out, offset, false);
        EXPECT_EQ(out.size(), 1u);
        EXPECT_EQ(offset, 9u);
    }
}

TEST_F(LibraryButtonStylePersistenceTest, ADocumentNameCannotReadAStyleOutsideTheFolder)
{
    // A style file one folder above the style folder.
    const QString styles = WorkFolder() + "styles/";
    ASSERT_TRUE(QDir().mkpath(styles));
    WriteHeadStyle("outside.btn", 40.0f);
    ButtonHeadStyleLibrary out(false);
    unsigned int offset = 0;
    library->LoadButtonHeadStyleList(NameList({"../outside.btn"}), styles, 0, out, offset, true);
    EXPECT_TRUE(out.empty());
    EXPECT_TRUE(library->GetButtonHeadStyleLibrary().empty());
}

TEST_F(LibraryButtonStylePersistenceTest, MapFormRoundTrip)
{
    ButtonHeadStyle first, second;
    first.SetName("Round");
    first.SetWidth(12.0f);
    first.SetButtonType(2);
    second.SetName("Square");
    second.SetWidth(18.0f);
    TSVariantList list;
    std::set<QString> files;
    for (ButtonHeadStyle* style : {&first, &second}) {
        TSVariantMap map;
        style->SaveMap(map, files);
        list.appendVal(TSVariant(std::move(map)));
    }
    // The packed files of each entry, as the garment writer leaves them.
    QString log;
    ASSERT_TRUE(first.Save(WorkFolder() + "garment_0.btn", log, false));
    ASSERT_TRUE(second.Save(WorkFolder() + "garment_1.btn", log, false));

    ButtonHeadStyleLibrary out(false);
    unsigned int offset = 0;
    library->LoadButtonHeadStyleMapList(list, "/elsewhere/garment.zpac", WorkFolder(), 0, out,
                                        offset, true);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0]->GetName(), QString("Round"));
    EXPECT_EQ(out[0]->GetButtonType(), 2);
    EXPECT_FLOAT_EQ(out[1]->GetWidth(), 18.0f);
    EXPECT_TRUE(out[1]->IsEqual(&second));
}

TEST_F(LibraryButtonStylePersistenceTest, ButtonholeStylesRoundTripThroughTheirFiles)
{
    ButtonHoleStyle style;
    style.SetWidth(21.0f);
    QString log;
    ASSERT_TRUE(style.Save(WorkFolder() + "g_0.bth", log, false)) << log.toStdString();
    ButtonHoleStyleLibrary out(false);
    unsigned int offset = 0;
    library->LoadButtonHoleStyleList(NameList({"g_0.bth"}), WorkFolder(), 0, out, offset, false);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_FLOAT_EQ(out[0]->GetWidth(), 21.0f);
    EXPECT_FALSE(out[0]->IsHeadStyle());
    EXPECT_EQ(offset, 0u);
}

TEST_F(LibraryButtonStylePersistenceTest, WritersTakeOnlyTheStylesInUse)
{
    AddDocumentStyle(15.0f); // no button uses it
    TSVariantList list;
    std::set<QString> written;
    library->SaveButtonHeadStyleList(list, WorkFolder() + "garment.zpac", written);
    library->SaveButtonHeadStyleMapList(list, written);
    EXPECT_TRUE(list.empty());
    EXPECT_TRUE(written.empty());
    ScopedFile file(std::tmpfile());
    library->SaveButtonHoleStyleList(file.get(), WorkFolder() + "garment.zpac", written);
    EXPECT_EQ(std::ftell(file.get()), 4L); // a count of 0
}

} // namespace
