#include "core/files/FileDialog.h"

#include "gui/MainFrameBase.h"
#include "registry/Library.h"
#include "support/FileFixtures.h"

#include <gtest/gtest.h>

#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>

TEST(FileDialogParts, SidebarVolumesAreReadyFoldersOfRealFileSystems)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath("mounted-file");
    ASSERT_TRUE(QorTestSupport::WriteFileBytes(file, "x"));
    struct Case {
        QString root;
        const char* type;
        bool valid;
        bool ready;
        bool shown;
    };
    const Case cases[] = {
        {"/", "ext4", true, true, true},
        {"/", "overlay", true, true, true},
        {folder.path(), "vfat", true, true, true},
        {folder.path(), "vfat", false, true, false},
        {folder.path(), "vfat", true, false, false},
        {folder.path(), "tmpfs", true, true, false},
        {folder.path(), "proc", true, true, false},
        {folder.path(), "cgroup2", true, true, false},
        {folder.path(), "devpts", true, true, false},
        {"/sys/fs/cgroup", "ext4", true, true, false},
        {"/dev", "ext4", true, true, false},
        {"/proc", "ext4", true, true, false},
        {file, "ext4", true, true, false},
        {folder.filePath("absent"), "ext4", true, true, false},
        {"", "ext4", true, true, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tessaline::IsFileDialogSidebarVolume(c.root, c.type, c.valid, c.ready), c.shown)
            << c.root.toStdString() << " " << c.type;
    }
}

TEST(FileDialogParts, SidebarListsVolumesThenTheStandardPlacesInOrder)
{
    QList<QUrl> places;
    for (const auto location :
         {QStandardPaths::DesktopLocation, QStandardPaths::ApplicationsLocation,
          QStandardPaths::MusicLocation, QStandardPaths::MoviesLocation,
          QStandardPaths::HomeLocation, QStandardPaths::AppLocalDataLocation,
          QStandardPaths::PicturesLocation}) {
        const QString folder = QStandardPaths::writableLocation(location);
        if (!folder.isEmpty())
            places.append(QUrl::fromLocalFile(folder));
    }
    const QList<QUrl> urls = Tessaline::GetFileDialogSidebarUrls();
    ASSERT_GE(urls.size(), places.size());
    const int volumes = urls.size() - places.size();
    EXPECT_EQ(urls.mid(volumes), places);
    for (int i = 0; i < volumes; ++i) {
        EXPECT_TRUE(QFileInfo(urls[i].toLocalFile()).isDir()) << urls[i].toString().toStdString();
        EXPECT_FALSE(urls[i].toLocalFile().startsWith("/proc")) << urls[i].toString().toStdString();
    }
    const QUrl documents =
        QUrl::fromLocalFile(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    if (!places.contains(documents)) {
        EXPECT_FALSE(urls.contains(documents));
    }
}

TEST(FileDialogParts, FilterTextsBecomeNameFilters)
{
    struct Case {
        const char* filter;
        QStringList entries;
    };
    const Case cases[] = {
        {"Garment File (*.zpac *.pac)", {"Garment File (*.zpac *.pac)"}},
        {"Pose File (*.pos)\nMotion File (*.mtn)", {"Pose File (*.pos)", "Motion File (*.mtn)"}},
        {"Pose File (*.pos);;Motion File (*.mtn)", {"Pose File (*.pos)", "Motion File (*.mtn)"}},
        {"A (*.a)\n\n  B   (*.b) \n", {"A (*.a)", "B (*.b)"}},
        {"LXO File(*.lxo)", {"LXO File(*.lxo)"}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tessaline::GetFileDialogNameFilters(c.filter), c.entries) << c.filter;
}

TEST(FileDialogParts, StartPathOpensAFolderWithAnyFileNamePreselected)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString file = folder.filePath("Default_Garment_Information.json");
    ASSERT_TRUE(QorTestSupport::WriteFileBytes(file, "{}"));
    struct Case {
        QString path;
        QString folder;
        QString file;
    };
    const Case cases[] = {
        {folder.path(), folder.path(), ""},
        {folder.path() + "/", folder.path() + "/", ""},
        {file, folder.path(), "Default_Garment_Information.json"},
        {folder.filePath("new.zpac"), folder.path(), "new.zpac"},
        {folder.filePath("Gone/"), folder.filePath("Gone/"), ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        const Tessaline::FileDialogStart start = Tessaline::GetFileDialogStart(c.path);
        EXPECT_EQ(start.folder, c.folder) << c.path.toStdString();
        EXPECT_EQ(start.file, c.file) << c.path.toStdString();
    }
}

TEST(FileDialogParts, SavedNamesGetTheFirstFiltersExtensionWhileItIsChosen)
{
    const QString filter = "Garment File (*.zpac *.pac)\nPNG File (*.png)";
    struct Case {
        const char* name;
        QString chosen;
        const char* expected;
    };
    const Case cases[] = {
        {"/f/coat", "Garment File (*.zpac *.pac)", "/f/coat.zpac"},
        {"/f/coat.PAC", "Garment File (*.zpac *.pac)", "/f/coat.PAC"},
        {"/f/coat.Zpac", QString(), "/f/coat.Zpac"},
        {"/f/coat", QString(), "/f/coat.zpac"},
        {"/f/coat.png", QString(), "/f/coat.png.zpac"},
        {"/f/coat", "PNG File (*.png)", "/f/coat"},
        {"/f.d/coat", "Garment File (*.zpac *.pac)", "/f.d/coat.zpac"},
        {"", QString(), ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tessaline::GetFilterGuaranteedFileName(c.name, filter, c.chosen),
                  QString(c.expected))
            << c.name << " " << c.chosen.toStdString();
    }
    EXPECT_EQ(Tessaline::GetFilterGuaranteedFileName("/f/coat", "All Files (*)", QString()),
              QString("/f/coat"));
    EXPECT_EQ(Tessaline::GetFilterGuaranteedFileName("/f/coat", "", QString()), QString("/f/coat"));
}

// A main frame that records the hooks around the wrapped dialogs.
struct RecordingMainFrame : Tessaline::MainFrameBase {
    int before = 0;
    int after = 0;
    unsigned int stateSeenAfter = 0;

    void DoBeforeFileDialog(unsigned int& state) override
    {
        ++before;
        EXPECT_EQ(state, 0u);
        state = 7;
    }
    void DoAfterFileDialog(unsigned int& state) override
    {
        ++after;
        stateSeenAfter = state;
    }
};

// One dialog, rejected by a timer as soon as it is up: it is built with the caller's settings, the
// main frame hears of it before and after, and a cancel returns nothing.
TEST(FileDialogRun, CancelledSaveDialogTellsTheMainFrameAndReturnsNothing)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    RecordingMainFrame frame;
    Tessaline::Library::GetInstance()->SetMainFrameBase(&frame);

    bool seen = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll.stop();
        seen = true;
        EXPECT_EQ(frame.before, 1);
        EXPECT_EQ(frame.after, 0);
        EXPECT_EQ(dialog->windowTitle(), QString("Save Garment"));
        EXPECT_TRUE(dialog->windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_EQ(dialog->fileMode(), QFileDialog::AnyFile);
        EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_EQ(dialog->viewMode(), QFileDialog::Detail);
        EXPECT_EQ(dialog->nameFilters(),
                  QStringList({"Garment File (*.zpac *.pac)", "Pac file (*.pac)"}));
        EXPECT_EQ(QFileInfo(dialog->directory().path()).canonicalFilePath(),
                  QFileInfo(folder.path()).canonicalFilePath());
        EXPECT_EQ(dialog->sidebarUrls(), Tessaline::GetFileDialogSidebarUrls());
        dialog->reject();
    });
    poll.start(10);

    QString selectedFilter = "unchanged";
    const QString path =
        Tessaline::TSFileDialogGetSaveFileName(nullptr, "Save Garment", folder.path() + "/",
                                               "Garment File (*.zpac *.pac)\nPac file (*.pac)",
                                               &selectedFilter, QFileDialog::DontUseNativeDialog);
    Tessaline::Library::GetInstance()->SetMainFrameBase(nullptr);

    EXPECT_TRUE(seen);
    EXPECT_TRUE(path.isEmpty());
    EXPECT_EQ(selectedFilter, QString("unchanged"));
    EXPECT_EQ(frame.before, 1);
    EXPECT_EQ(frame.after, 1);
    EXPECT_EQ(frame.stateSeenAfter, 7u);
}
