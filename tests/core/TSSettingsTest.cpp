#include "core/containers/TSSettings.h"

#include "support/FileFixtures.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include <tinyxml2.h>

struct TSSettingsTest : ::testing::Test {
    QTemporaryDir folder;
    QString path;

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        path = folder.filePath("settings.xml");
    }

    // Writes text as the file and loads it into settings; the load's result.
    int LoadText(TSSettings& settings, const QByteArray& text)
    {
        EXPECT_TRUE(QorTestSupport::WriteFileBytes(settings.m_filePath, text));
        return settings.LoadInitialize();
    }
};

TEST_F(TSSettingsTest, TypedValuesRoundTripThroughTheFile)
{
    const QString text = QString::fromUtf8("a < b && \"c\" > d \xC3\xA9\xE6\x97\xA5");
    const double sum = 0.1 + 0.2;
    const float third = 1.0f / 3.0f;
    {
        TSSettings settings(path);
        settings.SaveInitialize();
        settings.SaveGroupInit("Header");
        settings.SetValue(settings.m_pCurrentElement, "iVersion", -42);
        settings.SetValue(settings.m_pCurrentElement, "uiCount", 4000000000u);
        settings.SetValue(settings.m_pCurrentElement, "bOn", true);
        settings.SetValue(settings.m_pCurrentElement, "bOff", false);
        settings.SaveGroupInit("Medium");
        settings.SetValue(settings.m_pCurrentElement, "dSum", sum);
        settings.SetValue(settings.m_pCurrentElement, "fThird", third);
        settings.SetValue(settings.m_pCurrentElement, "qsName", text);
        settings.SetValue(settings.m_pCurrentElement, "qsShort", QString("abcdefgh"), 5);
        // A nested element of the caller's own, under the current group.
        tinyxml2::XMLElement* light = settings.m_pXmlDocument->NewElement("Light");
        settings.m_pCurrentElement->InsertEndChild(light);
        settings.SetValue(light, "iIndex", 7);
        ASSERT_EQ(settings.SaveXml(), 0);
    }

    const QByteArray file = QorTestSupport::ReadFileBytes(path);
    EXPECT_TRUE(file.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Element>\n"));
    EXPECT_TRUE(file.contains("\n    <Header>\n        <iVersion>-42</iVersion>\n"));
    EXPECT_TRUE(file.contains("<uiCount>4000000000</uiCount>"));
    EXPECT_TRUE(file.contains("<bOn>true</bOn>"));
    EXPECT_TRUE(file.contains("<fThird>0.33333334</fThird>"));
    EXPECT_TRUE(file.contains("<qsShort>abcde</qsShort>"));
    EXPECT_TRUE(file.contains("&lt;"));
    EXPECT_LT(file.indexOf("<Header>"), file.indexOf("<Medium>"));

    TSSettings settings(path);
    ASSERT_EQ(settings.LoadInitialize(), 0);
    ASSERT_EQ(settings.LoadGroupInit("Header"), 0);
    int version = 0;
    unsigned int count = 0;
    bool on = false;
    bool off = true;
    EXPECT_EQ(settings.GetValue(settings.m_pCurrentElement, "iVersion", &version), 0);
    EXPECT_EQ(settings.GetValue(settings.m_pCurrentElement, "uiCount", &count), 0);
    EXPECT_EQ(settings.GetBoolValue(settings.m_pCurrentElement, "bOn", &on), 0);
    EXPECT_EQ(settings.GetBoolValue(settings.m_pCurrentElement, "bOff", &off), 0);
    EXPECT_EQ(version, -42);
    EXPECT_EQ(count, 4000000000u);
    EXPECT_TRUE(on);
    EXPECT_FALSE(off);

    ASSERT_EQ(settings.LoadGroupInit("Medium"), 0);
    double readSum = 0;
    float readThird = 0;
    QString name, shortText, cut;
    EXPECT_EQ(settings.GetValue(settings.m_pCurrentElement, "dSum", &readSum), 0);
    EXPECT_EQ(settings.GetValue(settings.m_pCurrentElement, "fThird", &readThird), 0);
    EXPECT_EQ(settings.GetText(settings.m_pCurrentElement, "qsName", name), 0);
    EXPECT_EQ(settings.GetText(settings.m_pCurrentElement, "qsShort", shortText), 0);
    EXPECT_EQ(settings.GetText(settings.m_pCurrentElement, "qsShort", cut, 3), 0);
    EXPECT_EQ(readSum, sum);
    EXPECT_EQ(readThird, third);
    EXPECT_EQ(name, text);
    EXPECT_EQ(shortText, QString("abcde"));
    EXPECT_EQ(cut, QString("abc"));

    int index = 0;
    tinyxml2::XMLElement* light = settings.m_pCurrentElement->FirstChildElement("Light");
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(settings.GetValue(light, "iIndex", &index), 0);
    EXPECT_EQ(index, 7);
}

TEST_F(TSSettingsTest, LoadRefusesMissingUnreadableAndMalformedFiles)
{
    // A malformed file gives one of the library's parsing errors (7, 8, 10 to 17).
    constexpr int kParseError = 100;
    struct Case {
        const char* name;
        const char* text; // null: no file is written
        int result;
    };
    const Case cases[] = {
        {"missing", nullptr, -1},
        {"empty", "", 15},
        {"blank", "  \n\t", 15},
        {"declaration only", "<?xml version=\"1.0\"?>\n", 5},
        {"mismatched end tag", "<Element><Header>1</Element>", kParseError},
        {"unclosed element", "<Element><Header", kParseError},
        {"unclosed root", "<Element><Header>1</Header>", kParseError},
        {"bad attribute", "<Element a=1></Element>", kParseError},
    };
    for (const Case& c : cases) {
        TSSettings settings(folder.filePath(QString("%1.xml").arg(c.name)));
        const int result = c.text ? LoadText(settings, c.text) : settings.LoadInitialize();
        if (c.result == kParseError) {
            EXPECT_TRUE(result == 7 || result == 8 || (result >= 10 && result <= 17))
                << c.name << " " << result;
        } else {
            EXPECT_EQ(result, c.result) << c.name;
        }
        // A refused file leaves nothing to read, and reading it fails cleanly.
        EXPECT_EQ(settings.m_pCurrentElement, nullptr) << c.name;
        EXPECT_EQ(settings.LoadGroupInit("Header"), 7) << c.name;
        int value = 3;
        EXPECT_EQ(settings.GetValue(settings.m_pCurrentElement, "iValue", &value), 51) << c.name;
        EXPECT_EQ(value, 3) << c.name;
    }

    TSSettings onFolder(folder.path());
    EXPECT_EQ(onFolder.LoadInitialize(), 5);
}

TEST_F(TSSettingsTest, RootNameDoesNotMatterAndFirstGroupOfANameIsFound)
{
    TSSettings settings(path);
    ASSERT_EQ(LoadText(settings, "<Other><G><i>1</i></G><G><i>2</i></G><H><i>3</i></H></Other>"),
              0);
    ASSERT_EQ(settings.LoadGroupInit("G"), 0);
    int value = 0;
    EXPECT_EQ(settings.GetValue(settings.m_pCurrentElement, "i", &value), 0);
    EXPECT_EQ(value, 1);

    // A missing group keeps the previous current element.
    EXPECT_EQ(settings.LoadGroupInit("Missing"), 7);
    value = 0;
    EXPECT_EQ(settings.GetValue(settings.m_pCurrentElement, "i", &value), 0);
    EXPECT_EQ(value, 1);
}

TEST_F(TSSettingsTest, GettersReportTheirFailuresAndLeaveTheOutputAlone)
{
    TSSettings settings(path);
    ASSERT_EQ(LoadText(settings, "<Element><G><word>abc</word><none/><one>1</one>"
                                 "<zero>0</zero><yes>true</yes><no>false</no><ten>10</ten>"
                                 "</G></Element>"),
              0);
    ASSERT_EQ(settings.LoadGroupInit("G"), 0);
    tinyxml2::XMLElement* group = settings.m_pCurrentElement;

    struct Case {
        const char* key;
        int intResult;
        int boolResult;
        int textResult;
    };
    const Case cases[] = {
        {"missing", 7, 7, 1},
        {"word", 18, 18, 0},
        {"none", 19, 19, 0},
        {"", 50, 50, 50},
    };
    for (const Case& c : cases) {
        int number = 5;
        unsigned int unsignedNumber = 5;
        float real = 5;
        double precise = 5;
        bool flag = true;
        QString text = "kept";
        EXPECT_EQ(settings.GetValue(group, c.key, &number), c.intResult) << c.key;
        EXPECT_EQ(settings.GetValue(group, c.key, &unsignedNumber), c.intResult) << c.key;
        EXPECT_EQ(settings.GetValue(group, c.key, &real), c.intResult) << c.key;
        EXPECT_EQ(settings.GetValue(group, c.key, &precise), c.intResult) << c.key;
        EXPECT_EQ(settings.GetBoolValue(group, c.key, &flag), c.boolResult) << c.key;
        EXPECT_EQ(number, 5) << c.key;
        EXPECT_EQ(unsignedNumber, 5u) << c.key;
        EXPECT_EQ(real, 5.0f) << c.key;
        EXPECT_EQ(precise, 5.0) << c.key;
        EXPECT_TRUE(flag) << c.key;
        EXPECT_EQ(settings.GetText(group, c.key, text), c.textResult) << c.key;
        if (c.textResult != 0) {
            EXPECT_EQ(text, QString("kept")) << c.key;
        }
    }
    QString text = "kept";
    int number = 5;
    EXPECT_EQ(settings.GetText(group, "none", text), 0);
    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(settings.GetText(nullptr, "word", text), 51);
    EXPECT_EQ(settings.GetValue(nullptr, "one", &number), 51);
    EXPECT_EQ(settings.GetValue(group, QString(), &number), 50);

    const struct {
        const char* key;
        bool value;
    } bools[] = {{"one", true}, {"yes", true}, {"ten", true}, {"zero", false}, {"no", false}};
    for (const auto& b : bools) {
        bool flag = !b.value;
        EXPECT_EQ(settings.GetBoolValue(group, b.key, &flag), 0) << b.key;
        EXPECT_EQ(flag, b.value) << b.key;
    }
}

TEST_F(TSSettingsTest, SettersDropEmptyKeysAndNullParentsAndRepeatDuplicates)
{
    {
        TSSettings settings(path);
        settings.SaveInitialize();
        settings.SaveGroupInit("G");
        settings.SaveGroupInit("G");
        settings.SetValue(settings.m_pCurrentElement, "", 1);
        settings.SetValue(settings.m_pCurrentElement, QString(), QString("x"));
        settings.SetValue(nullptr, "i", 1);
        settings.SetValue(settings.m_pCurrentElement, "i", 1);
        settings.SetValue(settings.m_pCurrentElement, "i", 2);
        ASSERT_EQ(settings.SaveXml(), 0);
    }
    const QByteArray file = QorTestSupport::ReadFileBytes(path);
    EXPECT_EQ(file.count("<G>"), 1);
    EXPECT_EQ(file.count("<G/>"), 1);
    EXPECT_EQ(file.count("<i>"), 2);
    EXPECT_EQ(file.count("<x"), 0);
    EXPECT_LT(file.indexOf("<G/>"), file.indexOf("<G>"));
}

TEST_F(TSSettingsTest, SaveThatCannotOpenOrWriteTheFileFails)
{
    struct Case {
        const char* name;
        QString target;
    };
    const Case cases[] = {
        {"missing folder", folder.filePath("missing/settings.xml")},
        {"full device", QStringLiteral("/dev/full")},
    };
    for (const Case& c : cases) {
        TSSettings settings(c.target);
        settings.SaveInitialize();
        settings.SaveGroupInit("Header");
        settings.SetValue(settings.m_pCurrentElement, "qsText", QString(8192, QChar('x')));
        EXPECT_EQ(settings.SaveXml(), 4) << c.name;
    }
}

// Integer getters take a text only when it is one number in the type's range: "-1" is no
// unsigned value and a number past the range does not wrap. A refused text reports 18
// (text cannot be converted) and leaves the output alone.
TEST_F(TSSettingsTest, IntegerGettersRefuseValuesThatOverflowOrWrap)
{
    TSSettings settings(path);
    ASSERT_EQ(LoadText(settings, "<Element><G><minus>-1</minus><big>4294967296</big>"
                                 "<intMax>2147483647</intMax><past>2147483648</past>"
                                 "<uintMax>4294967295</uintMax><hex>0x10</hex>"
                                 "<spaced> 42 </spaced><tail>42abc</tail></G></Element>"),
              0);
    ASSERT_EQ(settings.LoadGroupInit("G"), 0);
    tinyxml2::XMLElement* group = settings.m_pCurrentElement;

    const struct {
        const char* key;
        int intResult;
        int intValue;
        int unsignedResult;
        unsigned int unsignedValue;
    } cases[] = {
        {"minus", 0, -1, 18, 5u},
        {"big", 18, 5, 18, 5u},
        {"intMax", 0, 2147483647, 0, 2147483647u},
        {"past", 18, 5, 0, 2147483648u},
        {"uintMax", 18, 5, 0, 4294967295u},
        {"hex", 0, 16, 0, 16u},
        {"spaced", 0, 42, 0, 42u},
        {"tail", 18, 5, 18, 5u},
    };
    for (const auto& c : cases) {
        int number = 5;
        unsigned int unsignedNumber = 5;
        EXPECT_EQ(settings.GetValue(group, c.key, &number), c.intResult) << c.key;
        EXPECT_EQ(number, c.intValue) << c.key;
        EXPECT_EQ(settings.GetValue(group, c.key, &unsignedNumber), c.unsignedResult) << c.key;
        EXPECT_EQ(unsignedNumber, c.unsignedValue) << c.key;
    }
}

TEST_F(TSSettingsTest, GroupAndKeyNamesMustBeXmlNames)
{
    struct Case {
        QString name;
        bool valid;
    };
    const Case cases[] = {
        {"Header", true},
        {"_hidden", true},
        {"a1", true},
        {"a-b.c", true},
        {QString::fromUtf8("Gr\xC3\xB6\xC3\x9F"
                           "e"),
         true},
        {QString::fromUtf8("\xE5\x90\x8D\xE5\x89\x8D"), true},
        {QString::fromUtf8("a\xC2\xB7"
                           "b"),
         true},
        {QString::fromUtf8("\xF0\x90\x80\x80"), true}, // beyond the 16-bit plane
        {"", false},
        {"1a", false},
        {"-a", false},
        {".a", false},
        {"a b", false},
        {"a\tb", false},
        {"a<b", false},
        {"a&b", false},
        {"a>b", false},
        {"a\"b", false},
        {"a/b", false},
        {"a:b", false},
        {QString::fromUtf8("a\xC3\x97"
                           "b"),
         false}, // multiplication sign
        {QString::fromUtf8("\xCC\x80"
                           "a"),
         false}, // combining mark first
        {QString::fromUtf8("\xC2\xB7"
                           "a"),
         false},                               // middle dot first
        {QString(QChar(0xD800)) + "a", false}, // lone surrogate
        {QString("a") + QChar(0), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(TSSettings::IsValidName(c.name), c.valid);
        if (c.name.isEmpty())
            continue;
        TSSettings writer(path);
        writer.SaveInitialize();
        EXPECT_EQ(writer.SaveGroupInit(c.name), c.valid ? 0 : 52);
        EXPECT_EQ(writer.m_pCurrentElement != nullptr, c.valid);
        writer.SaveGroupInit("G");
        EXPECT_EQ(writer.SetValue(writer.m_pCurrentElement, c.name, 1), c.valid ? 0 : 52);
        ASSERT_EQ(writer.SaveXml(), 0);

        TSSettings reader(path);
        ASSERT_EQ(reader.LoadInitialize(), 0);
        EXPECT_EQ(reader.LoadGroupInit(c.name), c.valid ? 0 : 52);
        ASSERT_EQ(reader.LoadGroupInit("G"), 0);
        int value = 0;
        EXPECT_EQ(reader.GetValue(reader.m_pCurrentElement, c.name, &value), c.valid ? 0 : 52);
        EXPECT_EQ(value, c.valid ? 1 : 0);
    }
}

TEST_F(TSSettingsTest, AFileWithAnElementThatIsNoXmlNameIsRefused)
{
    const QByteArray texts[] = {
        "<Element><G><a:b>1</a:b></G></Element>",
        "<Element><G><a\xC3\x97"
        "b>1</a\xC3\x97"
        "b></G></Element>",
        "<Element><G><k>1</k></G><H><i><a\xFF>1</a\xFF></i></H></Element>",
        "<x:Element><G/></x:Element>",
    };
    for (const QByteArray& text : texts) {
        SCOPED_TRACE(text.toStdString());
        TSSettings settings(path);
        EXPECT_EQ(LoadText(settings, text), 52);
        EXPECT_EQ(settings.m_pCurrentElement, nullptr);
        EXPECT_EQ(settings.LoadGroupInit("G"), 7);
    }
    TSSettings settings(path);
    EXPECT_EQ(LoadText(settings, "<Element><G><k_1.x>1</k_1.x></G></Element>"), 0);
}
