#include "core/ui/ModeNames.h"
#include "core/system/ProductInfo.h"
#include "fileformat/TSFile.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"
#include "support/FileFixtures.h"
#include "support/PreferencesSandbox.h"

#include <gtest/gtest.h>

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QtEndian>
#include <QtCore/QFile>
#include <QtCore/QMimeData>
#include <QtCore/QRegExp>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>

#include <vector>

using Tessaline::ClothLabelData;
using Tessaline::Library;

namespace {

const char* const kCategories[] = {"blouses",  "coat",          "dresses", "hoodies", "jacket",
                                   "jumper",   "paddingwear",   "pants",   "shirt",   "skirts",
                                   "sweaters", "sweatershirts", "tshirts", "vest"};

} // namespace

struct LibraryServicesTest : ::testing::Test {
    PreferencesSandbox sandbox;
    QTemporaryDir folder;
    Library* library = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(sandbox.isValid());
        ASSERT_TRUE(folder.isValid());
        Library::DestroyInstance();
        library = Library::GetInstance();
        library->SetShowMessageBox(false);
    }
    void TearDown() override
    {
        QGuiApplication::clipboard()->clear();
        Library::DestroyInstance();
    }

    QString Path(const QString& name) const { return folder.filePath(name); }
    static void StoreSetting(const char* key, const QString& value)
    {
        QSettings settings(PreferencesSandbox::productName, "preference");
        settings.setValue(QStringLiteral("Garment Search/") + key, value);
    }
    // A categorizer that records its arguments, one a line, and prints noise, the fourteen
    // categories (coat scored `coat`) and one word that is no category.
    QString WriteCategorizer(const QString& coat = "0.83")
    {
        QByteArray script = "#!/bin/sh\n"
                            "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" +
                            QFile::encodeName(Path("arguments.txt")) +
                            "'\n"
                            "echo 'loading the model'\n";
        int label = 0;
        for (const char* word : kCategories) {
            const QString score = label == 1 ? coat : QString::number(0.01 * label, 'f', 2);
            script +=
                "echo '  label: " + QByteArray(word) + "   score: " + score.toLatin1() + "'\n";
            ++label;
        }
        script += "echo 'label: socks score: 0.99'\n";
        const QString path = Path("tool/ImageCategorization.bat");
        EXPECT_TRUE(QorTestSupport::WriteFileBytes(path, script));
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        StoreSetting("CategorizerPath", path);
        return path;
    }
    QImage Preview() const
    {
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::darkBlue);
        return image;
    }
    // A container of the kind with a small content; with a preview, a PNG appended to the
    // file and named by the header's front preview pair.
    void WriteContainer(const QString& path, unsigned int kind, bool withPreview)
    {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        {
            Tessaline::TSFile container(path, Tessaline::TSFILE_USING_FILEPOINTER, kind, "w");
            FILE* file = nullptr;
            ASSERT_TRUE(container.GetFilePointer(&file));
            ASSERT_EQ(std::fwrite("content", 1, 7, file), 7u);
            ASSERT_TRUE(container.SaveFile(file));
        }
        if (!withPreview)
            return;
        QByteArray bytes = QorTestSupport::ReadFileBytes(path);
        // The five header strings from byte 64, then four version numbers, then the pair.
        int at = 64;
        for (int i = 0; i < 5; ++i)
            at += 4 + int(qFromLittleEndian<quint32>(bytes.constData() + at));
        at += 16;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(Preview().save(&buffer, "PNG"));
        const quint32 offset = quint32(bytes.size());
        qToLittleEndian(offset, bytes.data() + at);
        qToLittleEndian(quint32(png.size()), bytes.data() + at + 4);
        bytes += png;
        ASSERT_TRUE(QorTestSupport::WriteFileBytes(path, bytes));
    }
    void PutOnClipboard(const TSVariantMap& map)
    {
        std::vector<char> bytes;
        ASSERT_TRUE(map.writeToMemory(bytes));
        auto* data = new QMimeData;
        data->setData(QString::number(ProductInfo::GetInstance()->getID()) + "_copy",
                      QByteArray(bytes.data(), int(bytes.size())));
        QGuiApplication::clipboard()->setMimeData(data);
    }
};

TEST_F(LibraryServicesTest, CategorizerLinesOfFourPiecesNamingACategory)
{
    struct Case {
        const char* line;
        bool parsed;
        int label;
        float score;
    };
    const Case cases[] = {
        {"label: coat score: 0.83", true, 1, 0.83f},
        {"  LABEL:   Dresses  SCORE: 0.5", true, 2, 0.5f},
        {"label: vest score: 1e-2", true, 13, 0.01f},
        {"label coat", false, -1, 0.0f},
        {"label: socks score: 0.9", false, -1, 0.0f},
        {"label: coat score: high", false, -1, 0.0f},
        {"label: coat score: 0.8 extra", false, -1, 0.0f},
        {"name: coat value: 0.8", false, -1, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ClothLabelData data;
        EXPECT_EQ(Library::ParseClothLabelLine(c.line, data), c.parsed);
        if (c.parsed) {
            EXPECT_EQ(data.label, c.label);
            EXPECT_FLOAT_EQ(data.score, c.score);
        }
    }
}

TEST_F(LibraryServicesTest, CategorizerRunsWithoutAShellAndGivesFourteenScores)
{
    WriteCategorizer();
    // Quotes, a command substitution and a separator stay part of the one argument.
    const QString image = Path("my 'image'; $(touch pwned) `touch pwned2`.jpg");
    ASSERT_TRUE(QorTestSupport::WriteFileBytes(image, "jpeg"));

    std::vector<ClothLabelData> scores;
    ASSERT_TRUE(library->GetClothLabelData(image, scores));
    ASSERT_EQ(scores.size(), 14u);
    EXPECT_EQ(scores[1].label, 1);
    EXPECT_FLOAT_EQ(scores[1].score, 0.83f);
    EXPECT_EQ(QorTestSupport::ReadFileBytes(Path("arguments.txt")),
              QFile::encodeName(image) + "\n");
    EXPECT_FALSE(QFile::exists(Path("pwned")));
    EXPECT_FALSE(QFile::exists("pwned"));
    EXPECT_FALSE(QFile::exists("pwned2"));

    // Entries already in the list count: a second run gives 28, which is not fourteen.
    EXPECT_FALSE(library->GetClothLabelData(image, scores));
}

TEST_F(LibraryServicesTest, DatabaseEntriesScorePreviewsInAFolderOfTheirOwn)
{
    WriteCategorizer();
    const QString garment = Path("garments/shirt.zprj");
    ASSERT_TRUE(QorTestSupport::WriteFileBytes(garment, "garment"));
    const QString userImage = Path("garments/previewFrontImage.png");
    ASSERT_TRUE(QorTestSupport::WriteFileBytes(userImage, "the user's own file"));

    ASSERT_TRUE(library->AddGarmentSearchEntry(garment, Preview()));
    ASSERT_EQ(library->GetGarmentSearchScoreList().size(), 1u);
    EXPECT_EQ(library->GetGarmentSearchFilePathList()[0], garment);
    // The scores are ordered by label and the categorizer saw a JPEG of its own folder.
    const auto& entry = library->GetGarmentSearchScoreList()[0];
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(entry[std::size_t(i)].label, i);
    const QString seen =
        QString::fromLocal8Bit(QorTestSupport::ReadFileBytes(Path("arguments.txt")).trimmed());
    EXPECT_TRUE(seen.endsWith("/previewFrontImage.jpg"));
    EXPECT_FALSE(seen.startsWith(Path("garments")));
    EXPECT_FALSE(QFile::exists(seen));
    EXPECT_EQ(QorTestSupport::ReadFileBytes(userImage), "the user's own file");
    EXPECT_FALSE(QFile::exists(Path("garments/previewFrontImage.jpg")));

    EXPECT_FALSE(library->AddGarmentSearchEntry(garment, QImage()));
}

TEST_F(LibraryServicesTest, DatabaseIsRewrittenWhole)
{
    WriteCategorizer();
    const QString database = Path("database.txt");
    ASSERT_TRUE(QorTestSupport::WriteFileBytes(database, QByteArray(4000, '#')));
    StoreSetting("DatabasePath", database);

    ASSERT_TRUE(library->AddGarmentSearchEntry(Path("a.zpac"), Preview()));
    ASSERT_TRUE(library->SaveGarmentSearchDatabase());
    const QByteArray text = QorTestSupport::ReadFileBytes(database);
    EXPECT_FALSE(text.contains('#'));
    EXPECT_TRUE(text.startsWith("0 0.00000 1 0.83000 2 0.02000 "));
    EXPECT_TRUE(text.endsWith(QFile::encodeName(Path("a.zpac")) + "\n"));
    EXPECT_EQ(text.count('\n'), 1);

    library->ClearGarmentSearchDatabase();
    ASSERT_TRUE(library->SaveGarmentSearchDatabase());
    EXPECT_TRUE(QorTestSupport::ReadFileBytes(database).isEmpty());
}

TEST_F(LibraryServicesTest, DatabaseIsBuiltFromTheGarmentsThatCarryAFrontPreview)
{
    WriteCategorizer();
    const QString garments = Path("garments");
    WriteContainer(garments + "/b/shirt.zprj", 1, true);
    WriteContainer(garments + "/a.Zpac", 0, true);
    WriteContainer(garments + "/bare.zpac", 0, false);
    WriteContainer(garments + "/fabric.zprj", 9, true); // a kind without previews
    WriteContainer(garments + "/upper.ZPRJ", 1, true);  // not one of the four patterns
    ASSERT_TRUE(QorTestSupport::WriteFileBytes(garments + "/old.zprj", "no header"));
    StoreSetting("GarmentFolder", garments);
    const QString database = Path("database.txt");
    StoreSetting("DatabasePath", database);

    library->GarmentSearchTest();
    EXPECT_EQ(library->GetGarmentSearchFilePathList(),
              std::vector<QString>({garments + "/a.Zpac", garments + "/b/shirt.zprj"}));
    EXPECT_EQ(QorTestSupport::ReadFileBytes(database).count('\n'), 2);
    // No preview file is left beside the garments.
    EXPECT_EQ(QDir(garments).entryList(QStringList{"preview*"}, QDir::Files).size(), 0);
    EXPECT_EQ(QDir(garments + "/b").entryList(QDir::Files), QStringList({"shirt.zprj"}));
}

TEST_F(LibraryServicesTest, RankingOrdersTheDatabaseByDistance)
{
    WriteCategorizer("0.90");
    ASSERT_TRUE(library->AddGarmentSearchEntry(Path("far.zpac"), Preview()));
    WriteCategorizer("0.10");
    ASSERT_TRUE(library->AddGarmentSearchEntry(Path("near.zpac"), Preview()));

    // The image differs from "near" only in its coat score.
    std::vector<ClothLabelData> image =
        Library::OrderByLabel(library->GetGarmentSearchScoreList()[1]);
    image[1].score = 0.20f;
    const auto ranking = library->RankGarmentSearch(image);
    ASSERT_EQ(ranking.size(), 2u);
    EXPECT_EQ(ranking[0].filePath, Path("near.zpac"));
    EXPECT_NEAR(ranking[0].distance, 0.10f, 1e-5f);
    EXPECT_EQ(ranking[1].filePath, Path("far.zpac"));
    EXPECT_NEAR(ranking[1].distance, 0.70f, 1e-5f);
}

TEST_F(LibraryServicesTest, ClipboardFromAnotherWindowMayBeRefused)
{
    const unsigned int ownPid = ProductInfo::GetInstance()->getPID();
    struct Case {
        const char* name;
        unsigned int pid;
        Tessaline::MODE_3D mode;
        const char* flag;
        bool fromOthers;
        bool canPaste;
    };
    const Case cases[] = {
        {"own window", ownPid, Tessaline::MOVE_OBJECT, "bOnlyButton", false, true},
        {"other window", ownPid + 1, Tessaline::MOVE_OBJECT, nullptr, true, true},
        {"other window, buttons only", ownPid + 1, Tessaline::MOVE_OBJECT, "bOnlyButton", true,
         false},
        {"other window, internal lines", ownPid + 1, Tessaline::MOVE_OBJECT,
         "bOnlyInnerShapeOrPrintTexture", true, false},
        {"button mode, buttons", ownPid + 1, Tessaline::TRIM_EDIT_BUTTON, "bButton", true, false},
        {"button mode, internal lines", ownPid + 1, Tessaline::TRIM_EDIT_BUTTON,
         "bOnlyInnerShapeOrPrintTexture", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TSVariantMap map;
        map.addKeyVal("uiPID", uint32_t(c.pid));
        if (c.flag)
            map.addKeyVal(c.flag, true);
        PutOnClipboard(map);
        library->SetMainMode3D(c.mode);
        bool canPaste = false;
        EXPECT_EQ(library->IsExistCopiedFromOthers(canPaste), c.fromOthers);
        EXPECT_EQ(canPaste, c.canPaste);
    }

    QGuiApplication::clipboard()->clear();
    bool canPaste = false;
    EXPECT_FALSE(library->IsExistCopiedFromOthers(canPaste));
    EXPECT_TRUE(canPaste);
}

TEST_F(LibraryServicesTest, TimingRecordOpensAndClosesInTurn)
{
    const QString path = Path("timing.txt");
    library->RecordTimeTick();
    library->RecordTimeGlintpane(path);
    ASSERT_TRUE(library->IsTimeRecordOpen());
    library->RecordTimeTick();
    library->RecordTimeTick();
    library->RecordTimeGlintpane(path);
    EXPECT_FALSE(library->IsTimeRecordOpen());
    const QList<QByteArray> lines = QorTestSupport::ReadFileBytes(path).split('\n');
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(QRegExp("Timer: \\d\\d:\\d\\d:\\d\\d:\\d\\d\\d").exactMatch(lines[0]));

    // A third call opens a new, empty record.
    library->RecordTimeGlintpane(path);
    EXPECT_TRUE(library->IsTimeRecordOpen());
    library->RecordTimeGlintpane(path);
    EXPECT_TRUE(QorTestSupport::ReadFileBytes(path).isEmpty());

    library->RecordTimeGlintpane(Path("missing/folder/timing.txt"));
    EXPECT_FALSE(library->IsTimeRecordOpen());
}
