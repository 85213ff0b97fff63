#include "core/ui/ZipperSliderPresetTool.h"

#include "material/Material.h"
#include "mathsim/vec4.h"
#include "registry/Library.h"
#include "support/DialogDriver.h"
#include "support/FileFixtures.h"
#include "support/PreferencesSandbox.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QFileDialog>

#include <string>
#include <vector>

using QorTestSupport::DialogDriver;
using Tessaline::ZipperSliderPresetJob;
using Tessaline::ZipperSliderPresetWriteResult;

namespace {

constexpr char kTriangleOBJ[] = "mtllib model.mtl\nv 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n";
constexpr char kMaterialMTL[] = "newmtl slider\nKd 0.8 0.8 0.8\n";

} // namespace

// A folder of tiny models of the test's own, preferences of its own, and a writer that
// records each preset it is asked for and writes a small file in its place (the content's
// file names, one a line).
struct ZipperSliderPresetToolTest : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(m_Folder.isValid());
        ASSERT_TRUE(m_Preferences.isValid());
        Tessaline::Library::GetInstance()->SetAutoSaveFlag(true);
    }
    void TearDown() override { Tessaline::Library::GetInstance()->SetAutoSaveFlag(true); }

    QString Folder() const { return m_Folder.path() + "/"; }

    // The files of one model in the sub-folder; extensions such as "png", "obj", "mtl".
    void PutModel(const char* subFolder, const char* base, std::vector<const char*> extensions)
    {
        const QString model = Folder() + subFolder + base;
        for (const char* extension : extensions) {
            const QString path = model + "." + extension;
            const QString kind = QString(extension).toLower();
            if (kind == "png") {
                ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
                QImage image(4, 4, QImage::Format_ARGB32);
                image.fill(Qt::gray);
                ASSERT_TRUE(image.save(path, "PNG"));
            } else {
                const QByteArray bytes = kind == "obj"   ? QByteArray(kTriangleOBJ)
                                         : kind == "mtl" ? QByteArray(kMaterialMTL)
                                                         : QByteArray("image bytes");
                ASSERT_TRUE(QorTestSupport::WriteFileBytes(path, bytes));
            }
        }
    }

    Tessaline::ZipperSliderPresetWriter Writer()
    {
        return [this](const ZipperSliderPresetJob& job) {
            m_Jobs.push_back(job);
            m_AutoSaveDuringRun.push_back(Tessaline::Library::GetInstance()->IsAutoSaveAvailable());
            if (m_Result != Tessaline::ZIPPER_PRESET_WRITTEN)
                return m_Result;
            QByteArray names;
            for (const QString& file : job.files)
                names += QFileInfo(file).fileName().toUtf8() + "\n";
            EXPECT_TRUE(QorTestSupport::WriteFileBytes(job.presetPath, names));
            return m_Result;
        };
    }

    // The names of the presets in the chosen folder.
    QStringList PresetsOnDisk() const
    {
        return QDir(Folder()).entryList({"*.zsd", "*.zpl"}, QDir::Files, QDir::Name);
    }

    static std::vector<std::string> Messages(const DialogDriver& driver)
    {
        std::vector<std::string> messages;
        for (const DialogDriver::Seen& seen : driver.SeenDialogs())
            messages.push_back(seen.message.toStdString());
        return messages;
    }

    static QString LastFolderSetting()
    {
        return QSettings(PreferencesSandbox::productName, "Path")
            .value("LastZipperPresetSaveFolderPath")
            .toString();
    }

    QTemporaryDir m_Folder;
    PreferencesSandbox m_Preferences;
    std::vector<ZipperSliderPresetJob> m_Jobs;
    std::vector<bool> m_AutoSaveDuringRun;
    ZipperSliderPresetWriteResult m_Result = Tessaline::ZIPPER_PRESET_WRITTEN;
};

TEST_F(ZipperSliderPresetToolTest, EveryModelBecomesAPresetInTheChosenFolderInListingOrder)
{
    PutModel("Slider/", "b", {"png", "obj", "mtl", "jpg"});
    PutModel("Slider/", "a", {"png", "obj", "mtl", "jpg"});
    PutModel("Puller/", "Pull", {"png", "obj", "mtl", "jpg"});
    // Neither names a model: the extension must be exactly "png".
    PutModel("Slider/", "C", {"PNG", "obj"});
    PutModel("Slider/", "notes", {"txt"});
    DialogDriver driver("OK");

    EXPECT_TRUE(Tessaline::MakeZipperSliderPresetFiles(Folder(), Writer()));

    EXPECT_TRUE(Messages(driver).empty());
    ASSERT_EQ(m_Jobs.size(), 3u);
    const struct {
        const char* preset;
        unsigned int kind;
        const char* model;
    } expected[] = {
        {"a.zsd", 29, "Slider/a"},
        {"b.zsd", 29, "Slider/b"},
        {"Pull.zpl", 30, "Puller/Pull"},
    };
    for (size_t i = 0; i < m_Jobs.size(); ++i) {
        const ZipperSliderPresetJob& job = m_Jobs[i];
        const QString model = Folder() + expected[i].model;
        EXPECT_EQ(job.presetPath.toStdString(), (Folder() + expected[i].preset).toStdString());
        EXPECT_EQ(job.kind, expected[i].kind) << expected[i].preset;
        EXPECT_EQ(job.thumbnailPath.toStdString(), (model + ".png").toStdString());
        const std::set<QString> files = {model + ".png", model + ".obj", model + ".mtl",
                                         model + ".jpg"};
        EXPECT_EQ(job.files, files) << expected[i].preset;
    }
    EXPECT_EQ(PresetsOnDisk(), QStringList({"Pull.zpl", "a.zsd", "b.zsd"}));
}

TEST_F(ZipperSliderPresetToolTest, MissingCompanionsAndSubFoldersAreReportedAndPassedOver)
{
    PutModel("Slider/", "noJpg", {"png", "obj", "mtl"});
    PutModel("Slider/", "plain", {"png", "obj"});
    DialogDriver driver("OK");

    EXPECT_TRUE(Tessaline::MakeZipperSliderPresetFiles(Folder(), Writer()));

    const std::string slider = (Folder() + "Slider/").toStdString();
    EXPECT_EQ(Messages(driver), std::vector<std::string>({
                                    slider + "noJpg.jpg does not exist.",
                                    slider + "plain.mtl does not exist.",
                                    slider + "plain.jpg does not exist.",
                                    (Folder() + "Puller/").toStdString() + " does not exist.",
                                }));
    ASSERT_EQ(m_Jobs.size(), 2u);
    EXPECT_EQ(m_Jobs[0].files.size(), 3u);
    EXPECT_EQ(m_Jobs[0].files.count(Folder() + "Slider/noJpg.mtl"), 1u);
    EXPECT_EQ(m_Jobs[1].files,
              std::set<QString>({Folder() + "Slider/plain.png", Folder() + "Slider/plain.obj"}));
}

TEST_F(ZipperSliderPresetToolTest, AMissingObjOrAFailedContainerEndsTheRun)
{
    struct Case {
        const char* name;
        bool objOfFirst;
        ZipperSliderPresetWriteResult result;
        size_t jobs;
        std::vector<std::string> messages;
    } const cases[] = {
        {"missing OBJ",
         false,
         Tessaline::ZIPPER_PRESET_WRITTEN,
         0,
         {"Slider/a.obj does not exist."}},
        {"failed packing", true, Tessaline::ZIPPER_PRESET_PACKING_FAILED, 1, {}},
        {"failed write",
         true,
         Tessaline::ZIPPER_PRESET_SAVING_FAILED,
         1,
         {"Failed to making zsd, zpl"}},
    };
    for (const Case& c : cases) {
        QDir(Folder()).removeRecursively();
        m_Jobs.clear();
        m_Result = c.result;
        if (c.objOfFirst)
            PutModel("Slider/", "a", {"png", "obj", "mtl", "jpg"});
        else
            PutModel("Slider/", "a", {"png", "mtl", "jpg"});
        PutModel("Slider/", "b", {"png", "obj", "mtl", "jpg"});
        PutModel("Puller/", "c", {"png", "obj", "mtl", "jpg"});
        DialogDriver driver("OK");

        EXPECT_FALSE(Tessaline::MakeZipperSliderPresetFiles(Folder(), Writer())) << c.name;

        EXPECT_EQ(m_Jobs.size(), c.jobs) << c.name;
        std::vector<std::string> messages;
        for (const std::string& message : c.messages)
            messages.push_back(message[0] == 'S' ? Folder().toStdString() + message : message);
        EXPECT_EQ(Messages(driver), messages) << c.name;
    }
}

// The whole command, with the folder dialog answered by the test.
struct ZipperSliderPresetCommandTest : ZipperSliderPresetToolTest {
    // Answers the next folder dialog with the folder (or cancels it when empty) and
    // records what it was opened with.
    void AnswerFolderDialog(const QString& folder)
    {
        QObject::disconnect(&m_Poll, &QTimer::timeout, nullptr, nullptr);
        QObject::connect(&m_Poll, &QTimer::timeout, [this, folder] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            m_Poll.stop();
            m_DialogCaption = dialog->windowTitle();
            m_DialogFolder = dialog->directory().path();
            m_DirectoriesOnly = dialog->fileMode() == QFileDialog::Directory &&
                                dialog->testOption(QFileDialog::ShowDirsOnly);
            m_AutoSaveInDialog = Tessaline::Library::GetInstance()->IsAutoSaveAvailable();
            if (folder.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->setDirectory(folder);
            static_cast<QDialog*>(dialog)->accept();
        });
        m_Poll.start(10);
    }

    static void RememberFolder(const QString& folder)
    {
        QSettings(PreferencesSandbox::productName, "Path")
            .setValue("LastZipperPresetSaveFolderPath", folder);
    }

    QTimer m_Poll;
    QString m_DialogCaption;
    QString m_DialogFolder;
    bool m_DirectoriesOnly = false;
    bool m_AutoSaveInDialog = true;
};

TEST_F(ZipperSliderPresetCommandTest, ACompletedRunRemembersTheFolderAndReportsSuccess)
{
    PutModel("Slider/", "a", {"png", "obj", "mtl", "jpg"});
    PutModel("Puller/", "p", {"png", "obj", "mtl", "jpg"});
    QTemporaryDir previous;
    ASSERT_TRUE(previous.isValid());
    RememberFolder(previous.path());
    AnswerFolderDialog(m_Folder.path());
    DialogDriver driver("OK");

    Tessaline::SaveZipperSliderPresetFile(Writer());

    EXPECT_EQ(m_DialogCaption.toStdString(), "Zipper Slider Preset Save Folder");
    EXPECT_EQ(QFileInfo(m_DialogFolder).canonicalFilePath(),
              QFileInfo(previous.path()).canonicalFilePath());
    EXPECT_TRUE(m_DirectoriesOnly);
    EXPECT_EQ(Messages(driver), std::vector<std::string>({"Making zsd, zpl succeeded."}));
    EXPECT_EQ(PresetsOnDisk(), QStringList({"a.zsd", "p.zpl"}));
    EXPECT_EQ(LastFolderSetting().toStdString(), Folder().toStdString());
    // Autosave is off for the run, and back afterwards.
    EXPECT_FALSE(m_AutoSaveInDialog);
    EXPECT_EQ(m_AutoSaveDuringRun, std::vector<bool>({false, false}));
    EXPECT_TRUE(Tessaline::Library::GetInstance()->IsAutoSaveAvailable());
}

TEST_F(ZipperSliderPresetCommandTest, ARunThatEndsEarlyKeepsTheFolderAndTheAutosaveState)
{
    PutModel("Slider/", "a", {"png", "mtl", "jpg"});
    RememberFolder("/remembered/");
    for (const bool autoSave : {true, false}) {
        Tessaline::Library::GetInstance()->SetAutoSaveFlag(autoSave);
        AnswerFolderDialog(m_Folder.path());
        DialogDriver driver("OK");

        Tessaline::SaveZipperSliderPresetFile(Writer());

        EXPECT_EQ(
            Messages(driver),
            std::vector<std::string>({(Folder() + "Slider/a.obj does not exist.").toStdString()}));
        EXPECT_EQ(LastFolderSetting().toStdString(), "/remembered/");
        EXPECT_EQ(Tessaline::Library::GetInstance()->IsAutoSaveAvailable(), autoSave);
    }
    EXPECT_TRUE(m_Jobs.empty());
}

TEST_F(ZipperSliderPresetCommandTest, ACancelledFolderDialogDoesNothing)
{
    PutModel("Slider/", "a", {"png", "obj", "mtl", "jpg"});
    RememberFolder("/remembered/");
    AnswerFolderDialog(QString());
    DialogDriver driver("OK");

    Tessaline::SaveZipperSliderPresetFile(Writer());

    EXPECT_FALSE(m_DialogCaption.isEmpty());
    EXPECT_TRUE(Messages(driver).empty());
    EXPECT_TRUE(m_Jobs.empty());
    EXPECT_EQ(LastFolderSetting().toStdString(), "/remembered/");
    EXPECT_TRUE(Tessaline::Library::GetInstance()->IsAutoSaveAvailable());
}

TEST_F(ZipperSliderPresetCommandTest, WithoutAContainerThatCanWriteNoPresetIsClaimed)
{
    PutModel("Slider/", "a", {"png", "obj", "mtl", "jpg"});
    AnswerFolderDialog(m_Folder.path());
    DialogDriver driver("OK");

    Tessaline::SaveZipperSliderPresetFile();

    EXPECT_EQ(Messages(driver), std::vector<std::string>({"Failed to making zsd, zpl"}));
    EXPECT_TRUE(PresetsOnDisk().isEmpty());
    EXPECT_TRUE(LastFolderSetting().isEmpty());
}

TEST(ZipperSliderDefaultColorTest, TheSliderMaterialBecomesOpaqueShinyWhite)
{
    Tessaline::SetMaterialToZipperSliderDefaultColor(nullptr);
    Tessaline::Material material;
    material.SetBaseColor(vec4(0.2f, 0.3f, 0.4f, 0.5f));
    Tessaline::SetMaterialToZipperSliderDefaultColor(&material);
    EXPECT_EQ(material.GetBaseColor(), vec4(1.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_FLOAT_EQ(material.GetShininess(), 51.0f);
    EXPECT_EQ(material.GetIlluminationMode(), 1);
}
