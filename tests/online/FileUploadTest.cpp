#include "online/FileUpload.h"

#include "core/system/ProductInfo.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtTest/QSignalSpy>

struct FileUploadTest : ::testing::Test {
    void SetUp() override
    {
        ProductInfo::DestroyInstance();
        ProductInfo::GetInstance()->setInfo(7, 5, 2, 10, 3, "QorTestProduct", 4242);
        FileUpload::SetReportAddress(QString());
    }
    void TearDown() override
    {
        FileUpload::SetReportAddress(QString());
        ProductInfo::DestroyInstance();
    }

    QString MakeFile(const QString& name)
    {
        QFile file(m_folder.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write("report");
        return file.fileName();
    }

    static QStringList Names(const std::vector<FileUpload::FormPart>& parts)
    {
        QStringList names;
        for (const FileUpload::FormPart& part : parts)
            names << part.name;
        return names;
    }

    QTemporaryDir m_folder;
};

TEST_F(FileUploadTest, ReportAddressMustBeHttpsWithAHost)
{
    struct Case {
        const char* url;
        bool taken;
    };
    const Case cases[] = {
        {"https://reports.example.com/errorlog", true},
        {"http://reports.example.com/errorlog", false},
        {"file:///tmp/errorlog", false},
        {"ftp://reports.example.com/", false},
        {"https:///errorlog", false},
        {"reports.example.com/errorlog", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        FileUpload::SetReportAddress("https://before.example.com/errorlog");
        EXPECT_EQ(FileUpload::SetReportAddress(c.url), c.taken);
        EXPECT_EQ(FileUpload::GetReportAddress(), c.taken ? QString(c.url) : QString());
    }
}

TEST_F(FileUploadTest, WithoutAnAddressNothingIsSent)
{
    FileUpload upload(0);
    QSignalSpy finished(&upload, &FileUpload::SendDataFinished);
    QStringList files{MakeFile("BugReport_2020_05_01_10_20_30.txt")};
    upload.SendFormDataToServerWithFile("failed", false, true, "E11000", files, "what I did");
    EXPECT_EQ(finished.count(), 0);
}

TEST_F(FileUploadTest, ReportFormHoldsTheFilesThenTheFieldsInOrder)
{
    const QString report = MakeFile("BugReport_2020_05_01_10_20_30.txt");
    const QString other = MakeFile("other.zip");
    // The list ends at the first file that cannot be sent.
    const QStringList files{report, m_folder.filePath("missing.txt"), other};
    const std::vector<FileUpload::FormPart> parts =
        FileUpload::BuildReportForm("the message", false, true, "E11000", files, "what I did");

    EXPECT_EQ(Names(parts),
              QStringList({"BugReport_2020_05_01_10_20_30.txt", "ProductFullName", "Version",
                           "ErrorCode", "ErrorMessage", "Section", "Contents", "IsOk"}));
    EXPECT_EQ(parts[0].filePath, report);
    const QStringList values = {parts[1].value, parts[2].value, parts[3].value, parts[4].value,
                                parts[5].value, parts[6].value, parts[7].value};
    EXPECT_EQ(values, QStringList({"QorTestProduct", "5.2.10.3", "E11000", "the message",
                                   "QOR3D-CRASH", "what I did", "1"}));
    for (size_t i = 1; i < parts.size(); ++i)
        EXPECT_TRUE(parts[i].filePath.isEmpty());
}

TEST_F(FileUploadTest, SectionContentsAndConsentFields)
{
    struct Case {
        bool appReport;
        bool ok;
        const char* code;
        const char* contents;
        const char* section;
        const char* sentContents;
        const char* isOk;
    };
    const Case cases[] = {
        {false, true, "E11000", "x", "QOR3D-CRASH", "x", "1"},
        {false, false, "E110001", "x", "QOR3D-CRASH", "x", "0"},
        {false, false, "W10001", "", "QOR3D-WARNING", "Crash Report by Application!!", "0"},
        {true, false, "E11000", nullptr, "QOR3D-APP", "Crash Report by Application!!", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const std::vector<FileUpload::FormPart> parts = FileUpload::BuildReportForm(
            "m", c.appReport, c.ok, c.code, QStringList{QString()}, QString(c.contents));
        ASSERT_EQ(parts.size(), 7u);
        EXPECT_EQ(parts[4].value, QString(c.section));
        EXPECT_EQ(parts[5].value, QString(c.sentContents));
        EXPECT_EQ(parts[6].value, QString(c.isOk));
    }
}

TEST_F(FileUploadTest, FilePartNamesAreCleaned)
{
    struct Case {
        const char* path;
        const char* name;
    };
    const Case cases[] = {
        {"/var/log/report.log", "report.log"},
        {"/data/README", "Crash_Report.README"},
        {"/data/\xEB\xB3\xB4\xEA\xB3\xA0\xEC\x84\x9C", "Crash_Report."},
        {"/data/.txt", "Crash_Report.txt"},
        {"/data/my file.zip", "myfile.zip"},
        {"/data/archive.tar.gz", "archive.tar.gz"},
        {"C:\\Reports\\BugReport_1.txt", "BugReport_1.txt"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileUpload::GetFilePartName(QString::fromUtf8(c.path)), QString(c.name))
            << c.path;
}
