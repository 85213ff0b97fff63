#include "core/files/FileSearch.h"

#include "core/files/PresetPathConstants.h"
#include "core/text/StringDigest.h"
#include "macos/MacBundle.h"
#include "support/FileFixtures.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

// A moved file: the document names <root>/old/textures/a.png, which no longer exists; the
// candidate folder is <root>/new/ and the bundle is a temporary folder of its own.
class FileSearchTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ASSERT_TRUE(temporary.isValid());
        root = temporary.path();
        missing = root + "/old/textures/a.png";
        candidate = root + "/new/";
        ASSERT_TRUE(QDir().mkpath(candidate));
        setMacAppBundlePath(root + "/Bundle.app");
        presetFolder = root + "/Bundle.app/Contents/Resources/" + Tessaline::STP_PRESET_PATH;
        ASSERT_TRUE(QDir().mkpath(presetFolder));
    }
    void TearDown() override { setMacAppBundlePath(QString()); }

    // Every try of the search, in the order it must make them.
    QStringList ExpectedTries(const QString& given) const
    {
        const QString digestFolder = candidate + Tessaline::strToMD5(given) + "/";
        return {candidate + "a.png",    candidate + "/textures/a.png",
                digestFolder + "a.png", digestFolder + "/textures/a.png",
                presetFolder + "a.png", presetFolder + "/textures/a.png"};
    }

    QTemporaryDir temporary;
    QString root;
    QString missing;
    QString candidate;
    QString presetFolder;
};

TEST_F(FileSearchTest, CandidatesAreTriedInOrder)
{
    const QStringList tries = ExpectedTries(missing);
    ASSERT_TRUE(QDir().mkpath(candidate + Tessaline::strToMD5(missing)));
    // Creating the tries from the last to the first, each new one must win.
    for (int i = tries.size() - 1; i >= 0; --i) {
        ASSERT_TRUE(QorTestSupport::WriteFileBytes(tries[i], "png"));
        QString path = missing;
        Tessaline::GetAvailableFileName(path, candidate);
        EXPECT_EQ(path, tries[i]) << "try " << i;
    }
}

TEST_F(FileSearchTest, OverloadsChooseTheirCandidates)
{
    const QStringList tries = ExpectedTries(missing);
    ASSERT_TRUE(QorTestSupport::WriteFileBytes(tries[5], "png"));
    QString path = missing;
    Tessaline::GetAvailableFileName(path);
    EXPECT_EQ(path, tries[5]) << "without folders only the preset folder is searched";

    const QString second = root + "/second/";
    ASSERT_TRUE(QorTestSupport::WriteFileBytes(second + "a.png", "png"));
    path = missing;
    Tessaline::GetAvailableFileName(path, std::vector<QString>{candidate, second});
    EXPECT_EQ(path, second + "a.png");
}

TEST_F(FileSearchTest, ExistingOrUnfoundPaths)
{
    const QString existing = root + "/old/here.png";
    ASSERT_TRUE(QorTestSupport::WriteFileBytes(existing, "png"));
    QString path = "\"" + existing + "\"";
    Tessaline::GetAvailableFileName(path, candidate);
    EXPECT_EQ(path, existing) << "an existing file loses its quotes";

    path = missing;
    Tessaline::GetAvailableFileName(path, candidate);
    EXPECT_EQ(path, missing) << "nothing found: the text stays";
}

TEST_F(FileSearchTest, QuotedPathsAndFileCandidates)
{
    // The digest is of the text as given, quotes included.
    const QString quoted = "\"" + missing + "\"";
    const QString digestFolder = candidate + Tessaline::strToMD5(quoted) + "/";
    ASSERT_TRUE(QorTestSupport::WriteFileBytes(digestFolder + "a.png", "png"));
    QString path = quoted;
    Tessaline::GetAvailableFileName(path, candidate);
    EXPECT_EQ(path, digestFolder + "a.png");

    const QString fileCandidate = root + "/replacement.png";
    ASSERT_TRUE(QorTestSupport::WriteFileBytes(fileCandidate, "png"));
    path = missing;
    Tessaline::GetAvailableFileName(path, fileCandidate);
    EXPECT_EQ(path, fileCandidate) << "an existing file as candidate is the answer";
}
