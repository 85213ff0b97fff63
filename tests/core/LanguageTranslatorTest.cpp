#include "core/text/LanguageTranslator.h"

#include "core/files/ApplicationBundle.h"
#include "core/system/Preferences.h"
#include "macos/MacBundle.h"
#include "support/FileFixtures.h"
#include "support/PreferencesSandbox.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDataStream>
#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>

#include <string>
#include <vector>

namespace {

// The hash under which a translation file files a source text (with an empty comment).
quint32 ElfHash(const QByteArray& text)
{
    quint32 h = 0;
    for (const char c : text) {
        h = (h << 4) + static_cast<uchar>(c);
        const quint32 g = h & 0xf0000000;
        if (g != 0)
            h ^= g >> 24;
        h &= ~g;
    }
    return h ? h : 1;
}

// A translation file holding one message: source text "Hello" in the context, translated
// as translation.
QByteArray OneMessageFile(const QByteArray& context, const QString& translation)
{
    const QByteArray source = "Hello";
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::BigEndian);
    const auto putTagged = [&out](quint8 tag, const QByteArray& bytes) {
        out << tag << quint32(bytes.size());
        out.writeRawData(bytes.constData(), bytes.size());
    };
    QByteArray utf16;
    for (const QChar c : translation)
        utf16.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xff));
    putTagged(3, utf16);   // translation
    putTagged(6, source);  // source text
    putTagged(7, context); // context
    out << quint8(1);      // end of message

    QByteArray file;
    QDataStream qm(&file, QIODevice::WriteOnly);
    qm.setByteOrder(QDataStream::BigEndian);
    const uchar magic[] = {0x3c, 0xb8, 0x64, 0x18, 0xca, 0xef, 0x9c, 0x95,
                           0xcd, 0x21, 0x1c, 0xbf, 0x60, 0xa1, 0xbd, 0xdd};
    qm.writeRawData(reinterpret_cast<const char*>(magic), sizeof(magic));
    qm << quint8(0x42) << quint32(8) << ElfHash(source) << quint32(0); // hashes
    qm << quint8(0x69) << quint32(message.size());                     // messages
    qm.writeRawData(message.constData(), message.size());
    return file;
}

} // namespace

// A bundle and preferences of the test's own. The application's messages use the context
// "App", the library's the context "Scene"; each file translates "Hello" into its own
// name, so a translation tells which file was installed.
struct LanguageTranslatorTest : ::testing::Test {
    void SetUp() override
    {
        ASSERT_TRUE(m_Bundle.isValid());
        ASSERT_TRUE(m_Preferences.isValid());
        setMacAppBundlePath(m_Bundle.path());
    }
    void TearDown() override
    {
        Tessaline::LanguageTranslator::DestroyInstance();
        setMacAppBundlePath(QString());
    }

    static QString LanguageFolder()
    {
        return Tessaline::GetBundleResourcesFolderPath() + "Language/";
    }
    static void PutTranslation(const QString& name, const char* context)
    {
        ASSERT_TRUE(QorTestSupport::WriteFileBytes(LanguageFolder() + name + ".qm",
                                                   OneMessageFile(context, name)));
    }
    static void CheckLanguage(const char* menuKey)
    {
        QSettings preference(PreferencesSandbox::productName, "preference");
        preference.beginGroup("menu_Setting/menuLanguage/check");
        preference.remove("");
        if (menuKey)
            preference.setValue(menuKey, 2);
    }
    static std::string AppText()
    {
        return QCoreApplication::translate("App", "Hello").toStdString();
    }
    static std::string SceneText()
    {
        return QCoreApplication::translate("Scene", "Hello").toStdString();
    }

    QTemporaryDir m_Bundle;
    PreferencesSandbox m_Preferences;
};

TEST_F(LanguageTranslatorTest, FilesAreChosenByTheirExactNamesWithTheToolkitsFallBacks)
{
    struct File {
        const char* name;
        const char* context;
    };
    struct Case {
        const char* menuKey;
        std::vector<File> files;
        // What "Hello" reads as in each context afterwards.
        const char* app;
        const char* scene;
    } const cases[] = {
        {"actionVietnam",
         {{"tessalinedesigner_vi", "App"}, {"qorscene_vi", "Scene"}},
         "tessalinedesigner_vi",
         "qorscene_vi"},
        // The library's Vietnamese and Italian files are looked up in lower case only.
        {"actionVietnam", {{"QorScene_vi", "Scene"}}, "Hello", "Hello"},
        {"actionItalian",
         {{"tessalinedesigner_it", "App"}, {"QorScene_it", "Scene"}},
         "tessalinedesigner_it",
         "Hello"},
        {"actionItalian", {{"qorscene_it", "Scene"}}, "Hello", "qorscene_it"},
        {"actionKorean",
         {{"tessalinedesigner_ko", "App"}, {"QorScene_ko", "Scene"}},
         "tessalinedesigner_ko",
         "QorScene_ko"},
        {"actionKorean", {{"qorscene_ko", "Scene"}}, "Hello", "Hello"},
        // Missing names fall back to shorter ones cut at the last "_".
        {"actionPortuguese_Brazil",
         {{"tessalinedesigner_pt", "App"}, {"QorScene", "Scene"}},
         "tessalinedesigner_pt",
         "QorScene"},
        {"actionPortuguese_Brazil",
         {{"tessalinedesigner_pt_br", "App"}, {"tessalinedesigner_pt", "App"}},
         "tessalinedesigner_pt_br",
         "Hello"},
        {"actionJapanese", {{"tessalinedesigner", "App"}}, "tessalinedesigner", "Hello"},
        // No files at all: everything stays in English.
        {"actionRussian", {}, "Hello", "Hello"},
        // English, and no language checked, load nothing.
        {nullptr, {{"tessalinedesigner", "App"}, {"QorScene", "Scene"}}, "Hello", "Hello"},
    };
    for (const Case& c : cases) {
        QDir(LanguageFolder()).removeRecursively();
        for (const File& file : c.files)
            PutTranslation(file.name, file.context);
        CheckLanguage(c.menuKey);
        Tessaline::LanguageTranslator::GetInstance()->LoadLanguage();
        const char* label = c.menuKey ? c.menuKey : "none";
        EXPECT_EQ(AppText(), std::string(c.app)) << label;
        EXPECT_EQ(SceneText(), std::string(c.scene)) << label;
        Tessaline::LanguageTranslator::DestroyInstance();
        EXPECT_EQ(AppText(), "Hello") << label;
        EXPECT_EQ(SceneText(), "Hello") << label;
    }
}

TEST_F(LanguageTranslatorTest, TheChosenLanguageIsRecordedInThePreferences)
{
    PutTranslation("tessalinedesigner_es", "App");
    struct Case {
        const char* menuKey;
        const char* type;
    } const cases[] = {{nullptr, "English"}, {"actionSpanish", "Spanish"}};
    for (const Case& c : cases) {
        CheckLanguage(c.menuKey);
        Tessaline::LanguageTranslator::GetInstance()->LoadLanguage();
        QSettings preference(PreferencesSandbox::productName, "preference");
        preference.beginGroup("menu_Setting/menuLanguage/check");
        EXPECT_EQ(Tessaline::GetLanguageFromRegistry(preference).toStdString(), c.type);
        Tessaline::LanguageTranslator::DestroyInstance();
    }
}

TEST_F(LanguageTranslatorTest, LoadingAgainKeepsTheTranslationsAndDestroyingTwiceIsHarmless)
{
    PutTranslation("tessalinedesigner_fr", "App");
    PutTranslation("QorScene_fr", "Scene");
    CheckLanguage("actionFrench");
    Tessaline::LanguageTranslator* translator = Tessaline::LanguageTranslator::GetInstance();
    EXPECT_EQ(Tessaline::LanguageTranslator::GetInstance(), translator);
    translator->LoadLanguage();
    translator->LoadLanguage();
    EXPECT_EQ(AppText(), "tessalinedesigner_fr");
    EXPECT_EQ(SceneText(), "QorScene_fr");

    Tessaline::LanguageTranslator::DestroyInstance();
    Tessaline::LanguageTranslator::DestroyInstance();
    EXPECT_EQ(AppText(), "Hello");
    EXPECT_EQ(SceneText(), "Hello");
}

TEST_F(LanguageTranslatorTest, AnUnreadableFileIsNotInstalled)
{
    ASSERT_TRUE(QorTestSupport::WriteFileBytes(LanguageFolder() + "tessalinedesigner_tr.qm",
                                               "not a translation file"));
    PutTranslation("QorScene_tr", "Scene");
    CheckLanguage("actionTurkish");
    Tessaline::LanguageTranslator::GetInstance()->LoadLanguage();
    EXPECT_EQ(AppText(), "Hello");
    EXPECT_EQ(SceneText(), "QorScene_tr");
}
