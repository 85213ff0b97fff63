#include "theme/ColorAndStyle.h"

#include "support/FileFixtures.h"
#include "support/RepositoryRoot.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>
#include <QtXml/QDomDocument>

#include <functional>
#include <set>
#include <string>
#include <vector>

using Tessaline::ColorAndStyle;
using Tessaline::ThemeEntryKind;
using Tessaline::ThemeEntryValue;

namespace {

// A copy of every member, laid out from the same table as the theme itself, so that a
// test sees exactly which members a load changed.
struct ThemeSnapshot {
#define QOR_THEME_ENTRY(key, kind, phase, value) ThemeEntryValue<ThemeEntryKind::kind> key;
#define QOR_THEME_LIST(member) std::vector<vec4> member;
#define QOR_THEME_LIST_ELEMENT(member, key, index, value)
#include "theme/ColorAndStyleEntries.def"
};

ThemeSnapshot TakeThemeSnapshot(const ColorAndStyle& theme)
{
    ThemeSnapshot snapshot;
#define QOR_THEME_ENTRY(key, kind, phase, value) snapshot.key = theme.key;
#define QOR_THEME_LIST(member) snapshot.member = theme.member;
#define QOR_THEME_LIST_ELEMENT(member, key, index, value)
#include "theme/ColorAndStyleEntries.def"
    return snapshot;
}

// The names of the members whose value differs from the snapshot.
std::set<std::string> ChangedThemeMembers(const ThemeSnapshot& before, const ColorAndStyle& now)
{
    std::set<std::string> changed;
#define QOR_THEME_ENTRY(key, kind, phase, value)                                                   \
    if (!(before.key == now.key))                                                                  \
        changed.insert(#key);
#define QOR_THEME_LIST(member)                                                                     \
    if (!(before.member == now.member))                                                            \
        changed.insert(#member);
#define QOR_THEME_LIST_ELEMENT(member, key, index, value)
#include "theme/ColorAndStyleEntries.def"
    return changed;
}

// Every key of the table with the member it names and its kind.
struct ThemeKeyRow {
    const char* key;
    const char* member;
    ThemeEntryKind kind;
    bool hasKey;
};

const ThemeKeyRow kThemeKeyRows[] = {
#define QOR_THEME_ENTRY(key, kind, phase, value)                                                   \
    {#key, #key, ThemeEntryKind::kind, std::string(#phase) != "NoKey"},
#define QOR_THEME_LIST(member)
#define QOR_THEME_LIST_ELEMENT(member, key, index, value)                                          \
    {#key, #member, ThemeEntryKind::ColorInt, true},
#include "theme/ColorAndStyleEntries.def"
};

constexpr int kThemeMemberCount = 0
#define QOR_THEME_ENTRY(key, kind, phase, value) +1
#define QOR_THEME_LIST(member) +1
#define QOR_THEME_LIST_ELEMENT(member, key, index, value)
#include "theme/ColorAndStyleEntries.def"
    ;

// Attributes that give an entry of the kind a value no default has.
QString DistinctAttributes(ThemeEntryKind kind)
{
    switch (kind) {
    case ThemeEntryKind::ColorInt:
    case ThemeEntryKind::ColorReal:
    case ThemeEntryKind::ColorMixedG:
    case ThemeEntryKind::ColorMixedB:
    case ThemeEntryKind::ColorFraction:
        return QStringLiteral("R=\"1\" G=\"2\" B=\"3\" A=\"4\"");
    case ThemeEntryKind::RgbTriple:
        return QStringLiteral("R=\"1\" G=\"2\" B=\"3\"");
    case ThemeEntryKind::Size:
        return QStringLiteral("Width=\"77\" Height=\"78\"");
    case ThemeEntryKind::Flag:
        return QStringLiteral("Value=\"0\"");
    default:
        return QStringLiteral("Value=\"77\"");
    }
}

vec4 Rgba255(float r, float g, float b, float a)
{
    return vec4(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}

// One member against the value it should hold.
template <typename T> struct ExpectedThemeValue {
    const char* what;
    T actual;
    T expected;
};

void ExpectColour(const vec4& actual, const vec4& expected, const char* what)
{
    for (int channel = 0; channel < 4; ++channel)
        EXPECT_FLOAT_EQ(actual[channel], expected[channel]) << what << " channel " << channel;
}

class ColorAndStyleTest : public ::testing::Test {
  protected:
    void SetUp() override
    {
        ColorAndStyle::DestroyInstance();
        ASSERT_TRUE(m_folder.isValid());
    }
    void TearDown() override { ColorAndStyle::DestroyInstance(); }

    // Writes a theme file with the given children under a root element and returns its path.
    QString WriteTheme(const QString& children, const QString& name = QStringLiteral("style.xml"))
    {
        const QString path = m_folder.filePath(name);
        const QString text = QStringLiteral("<?xml version=\"1.0\"?>\n<Theme Version=\"1\">\n") +
                             children + QStringLiteral("\n</Theme>\n");
        EXPECT_TRUE(QorTestSupport::WriteFileBytes(path, text.toUtf8()));
        return path;
    }
    QString WriteRaw(const QByteArray& bytes, const QString& name)
    {
        const QString path = m_folder.filePath(name);
        EXPECT_TRUE(QorTestSupport::WriteFileBytes(path, bytes));
        return path;
    }

    static ColorAndStyle& Theme() { return *ColorAndStyle::GetInstance(); }

    QTemporaryDir m_folder;
};

TEST_F(ColorAndStyleTest, TableHoldsEveryMemberAndUniqueKeys)
{
    EXPECT_EQ(kThemeMemberCount, 509);
    std::set<std::string> keys;
    int keyless = 0;
    for (const ThemeKeyRow& row : kThemeKeyRows) {
        EXPECT_TRUE(keys.insert(row.key).second) << row.key << " appears twice";
        keyless += row.hasKey ? 0 : 1;
    }
    // 508 members with a key of their own, five keys for the grading list, one without.
    EXPECT_EQ(keys.size(), 513u);
    EXPECT_EQ(keyless, 1);
}

// A sample of every kind against the built-in defaults.
TEST_F(ColorAndStyleTest, DefaultsOfEveryKind)
{
    const ColorAndStyle& theme = Theme();
    const ExpectedThemeValue<vec4> colours[] = {
        {"PatternEditorColor", theme.PatternEditorColor, Rgba255(199, 199, 199, 255)},
        {"SelectingColor", theme.SelectingColor, Rgba255(69, 187, 255, 255)},
        {"AttachedPinColor (written as fractions)", theme.AttachedPinColor,
         vec4(0.5f, 0.0f, 0.0f, 1.0f)},
        {"PatternSyncColor", theme.PatternSyncColor, Rgba255(255, 255, 255, 0)},
        {"DeactivatedPinColor (real channels)", theme.DeactivatedPinColor,
         Rgba255(148, 150, 232, 153)},
        {"PipingUIBasicPointColor", theme.PipingUIBasicPointColor,
         vec4(0.18f, 0.667f, 0.945f, 1.0f)},
        {"TS_LIGHT_SHADOW_COLOR", theme.TS_LIGHT_SHADOW_COLOR, vec4(0, 0, 0, 0)},
        {"SEAMTAPE_LINE_COLOR", theme.SEAMTAPE_LINE_COLOR, vec4(1.0f, 0.3490196f, 1.0f, 1.0f)},
        {"CHALK_DRAWING_COLOR", theme.CHALK_DRAWING_COLOR, vec4(1, 1, 1, 1)},
        {"Texture_Gizmo_RotationArrow_Guide_BaseLine_Color",
         theme.Texture_Gizmo_RotationArrow_Guide_BaseLine_Color, vec4(0.5f, 0.5f, 0.5f, 1.0f)},
        {"BlockBox_Color (B integer)", theme.BlockBox_Color, Rgba255(59, 59, 61, 110)},
        {"BlockBox_Outline_Color (G integer)", theme.BlockBox_Outline_Color,
         Rgba255(70, 70, 70, 255)},
        {"Measure_Guide_Line_Color_XY", theme.Measure_Guide_Line_Color_XY,
         vec4(0.37f, 0.06f, 0.74f, 1.0f)},
        {"Pattern_Symbol_Mouse_Over_Color", theme.Pattern_Symbol_Mouse_Over_Color,
         theme.SelectingColor},
        {"Pattern_Symbol_Line_Selected_Color", theme.Pattern_Symbol_Line_Selected_Color,
         Rgba255(255, 255, 0, 255)},
        {"Locked_Point_Color", theme.Locked_Point_Color, Rgba255(147, 161, 153, 255)},
    };
    for (const auto& c : colours)
        ExpectColour(c.actual, c.expected, c.what);

    const ExpectedThemeValue<float> reals[] = {
        {"TackPointSize", theme.TackPointSize, 2.0f},
        {"UVGuideLineWidth", theme.UVGuideLineWidth, 1.2f},
        {"PatternWindowZoomThresholdForPicking", theme.PatternWindowZoomThresholdForPicking,
         2000.0f},
        {"SeamLinePointTransparent (percentage)", theme.SeamLinePointTransparent, 0.5f},
        {"PrintLayoutOutsideAlpha (integer percentage)", theme.PrintLayoutOutsideAlpha, 0.25f},
        {"TextureEdit_Pattern_Transparency (alpha 0..255)", theme.TextureEdit_Pattern_Transparency,
         0.6509804f},
        {"Freeze_Instance_Transparency", theme.Freeze_Instance_Transparency, 0.39215687f},
        {"Pattern_Symbol_Line_Selected_Thickness (integer as real)",
         theme.Pattern_Symbol_Line_Selected_Thickness, 3.0f},
        {"Puckering_Point_Highlight_Size (no key)", theme.Puckering_Point_Highlight_Size, 8.0f},
        {"Surface_Circumference_Round_Plane_Radius", theme.Surface_Circumference_Round_Plane_Radius,
         350.0f},
        {"Locked_Point_Size", theme.Locked_Point_Size, 6.0f},
    };
    for (const auto& r : reals)
        EXPECT_FLOAT_EQ(r.actual, r.expected) << r.what;

    const ExpectedThemeValue<int> integers[] = {
        {"TS_SMART_PANNING_SPEED", theme.TS_SMART_PANNING_SPEED, 100},
        {"Annotation_Default_Size", theme.Annotation_Default_Size, 10},
        {"Snapshot_2Dpattern_Line_Length_text_Size", theme.Snapshot_2Dpattern_Line_Length_text_Size,
         30},
        {"Interactive_Editing_Max_Vertex", theme.Interactive_Editing_Max_Vertex, 0},
        {"Seam_Allowance_Outline_Thickness (truncated)", theme.Seam_Allowance_Outline_Thickness, 1},
    };
    for (const auto& i : integers)
        EXPECT_EQ(i.actual, i.expected) << i.what;

    EXPECT_TRUE(theme.PipingUITransparent);
    EXPECT_EQ(theme.ColorwaySnapShotSize, vec2(300.0f, 400.0f));
    EXPECT_EQ(theme.Annotation_Color, vec3(38.0f, 0.0f, 253.0f));

    const vec4 grading[] = {Rgba255(182, 182, 68, 255), Rgba255(119, 182, 68, 255),
                            Rgba255(68, 182, 129, 255), Rgba255(68, 150, 182, 255),
                            Rgba255(68, 94, 182, 255)};
    ASSERT_EQ(theme.Grading_Pattern_Outline_Color_List.size(), 5u);
    for (int i = 0; i < 5; ++i)
        ExpectColour(theme.Grading_Pattern_Outline_Color_List[i], grading[i], "grading colour");
}

// Each key sets its own member (or list element) and nothing else; the member without a
// key is never set.
TEST_F(ColorAndStyleTest, EveryKeySetsExactlyItsMember)
{
    for (const ThemeKeyRow& row : kThemeKeyRows) {
        ColorAndStyle::DestroyInstance();
        const ThemeSnapshot before = TakeThemeSnapshot(Theme());
        const QString path = WriteTheme(QStringLiteral("<%1 %2/>")
                                            .arg(QLatin1String(row.key))
                                            .arg(DistinctAttributes(row.kind)));
        ASSERT_TRUE(Theme().Load(path)) << row.key;
        const std::set<std::string> expected =
            row.hasKey ? std::set<std::string>{row.member} : std::set<std::string>{};
        EXPECT_EQ(ChangedThemeMembers(before, Theme()), expected) << row.key;
    }
    EXPECT_EQ(Theme().Grading_Pattern_Outline_Color_List.size(), 5u);
}

// The fixture overrides colours, reals, integers and the grading list.
TEST_F(ColorAndStyleTest, FixtureOverridesConvertByKind)
{
    const QString fixture = QorTestSupport::FindRepositoryRoot() + "tests/theme/data/style.xml";
    ASSERT_TRUE(Theme().Load(fixture));
    const ColorAndStyle& theme = Theme();

    const ExpectedThemeValue<vec4> colours[] = {
        {"SelectingColor", theme.SelectingColor, vec4(0.27058825f, 0.73333335f, 1.0f, 1.0f)},
        {"SelectedColor without A", theme.SelectedColor, Rgba255(255, 128, 0, 0)},
        {"PinColor unclamped", theme.PinColor, vec4(2.0f, 0.0f, 0.0f, 1.0f)},
        {"DeactivatedPinColor real channels", theme.DeactivatedPinColor,
         vec4(0.5f, 0.0f, 1.0f, 0.2f)},
        {"BlockBox_Outline_Color, G integer", theme.BlockBox_Outline_Color,
         vec4(0.5f, 0.0f, 0.0f, 1.0f)},
        {"BlockBox_Color, B integer", theme.BlockBox_Color, vec4(0.0f, 0.2f, 0.0f, 1.0f)},
        {"TS_LIGHT_SHADOW_COLOR as read", theme.TS_LIGHT_SHADOW_COLOR,
         vec4(255.0f, 0.25f, 0.0f, 1.0f)},
        // Copied from the default of SelectingColor, not from the file's SelectingColor.
        {"Pattern_Symbol_Mouse_Over_Color", theme.Pattern_Symbol_Mouse_Over_Color,
         Rgba255(69, 187, 255, 255)},
        // The lower-case and nested elements are ignored.
        {"PatternColor", theme.PatternColor, Rgba255(51, 51, 51, 255)},
    };
    for (const auto& c : colours)
        ExpectColour(c.actual, c.expected, c.what);
    EXPECT_EQ(theme.Annotation_Color, vec3(255.0f, 128.0f, 0.0f));

    EXPECT_FLOAT_EQ(theme.TackPointSize, 4.5f);
    EXPECT_FLOAT_EQ(theme.SeamLinePointTransparent, 0.5f);
    EXPECT_FLOAT_EQ(theme.TextureEdit_Pattern_Transparency, 0.6509804f);
    EXPECT_FLOAT_EQ(theme.PrintLayoutInsideAlpha, 0.5f);
    EXPECT_FLOAT_EQ(theme.PrintLayoutOutsideAlpha, 0.0f); // a fraction for an integer
    EXPECT_FLOAT_EQ(theme.Pattern_Symbol_Line_Thickness, 4.0f);
    EXPECT_EQ(theme.Seam_Allowance_Outline_Thickness, -1); // truncated toward zero

    EXPECT_EQ(theme.TS_SMART_PANNING_SPEED, 0);
    EXPECT_EQ(theme.Annotation_Default_Size, 14);
    EXPECT_EQ(theme.LineTack_Point_Size, 9);
    EXPECT_FALSE(theme.PipingUITransparent);
    EXPECT_EQ(theme.ColorwaySnapShotSize, vec2(640.0f, 480.0f));

    const auto& grading = theme.Grading_Pattern_Outline_Color_List;
    ASSERT_EQ(grading.size(), 5u);
    ExpectColour(grading[0], vec4(1, 0, 0, 1), "grading 1");
    ExpectColour(grading[1], Rgba255(119, 182, 68, 255), "grading 2 kept");
    ExpectColour(grading[2], Rgba255(0, 0, 255, 128), "grading 3");
    ExpectColour(grading[4], Rgba255(68, 94, 182, 255), "grading 5 kept");
}

// Single elements whose conversion the kinds table fixes.
TEST_F(ColorAndStyleTest, ConversionCases)
{
    const struct {
        const char* element;
        std::function<void(const ColorAndStyle&)> check;
    } cases[] = {
        {"<SelectingColor R=\"127.5\" G=\"0\" B=\"0\" A=\"255\"/>",
         [](const ColorAndStyle& t) { EXPECT_FLOAT_EQ(t.SelectingColor.x, 0.0f); }},
        {"<Point_1_Color R=\"0\" G=\"127.5\" B=\"0\" A=\"255\"/>",
         [](const ColorAndStyle& t) { EXPECT_FLOAT_EQ(t.Point_1_Color.y, 0.5f); }},
        {"<MToN_Enter_Color R=\"127.5\"/>",
         [](const ColorAndStyle& t) { ExpectColour(t.MToN_Enter_Color, vec4(0.5f, 0, 0, 0), ""); }},
        {"<Direction_Line_Color R=\"79\" G=\"128\" B=\"255\" A=\"255.0\"/>",
         [](const ColorAndStyle& t) { EXPECT_FLOAT_EQ(t.Direction_Line_Color.w, 0.0f); }},
        {"<Notch_Color/>",
         [](const ColorAndStyle& t) { ExpectColour(t.Notch_Color, vec4(0, 0, 0, 0), ""); }},
        {"<TackPointSize/>", [](const ColorAndStyle& t) { EXPECT_EQ(t.TackPointSize, 0.0f); }},
        {"<TackPointSize Value=\"1e40\"/>",
         [](const ColorAndStyle& t) { EXPECT_EQ(t.TackPointSize, 0.0f); }},
        {"<TackPointSize Value=\"wide\"/>",
         [](const ColorAndStyle& t) { EXPECT_EQ(t.TackPointSize, 0.0f); }},
        {"<Freeze_BlockTransparency Value=\"255\"/>",
         [](const ColorAndStyle& t) { EXPECT_FLOAT_EQ(t.Freeze_BlockTransparency, 1.0f); }},
        {"<Freeze_BlockTransparency Value=\"0.5\"/>",
         [](const ColorAndStyle& t) {
             EXPECT_FLOAT_EQ(t.Freeze_BlockTransparency, 0.5f / 255.0f);
         }},
        {"<Seam_Allowance_Outline_Thickness Value=\"2.9\"/>",
         [](const ColorAndStyle& t) { EXPECT_EQ(t.Seam_Allowance_Outline_Thickness, 2); }},
        {"<Pattern_Symbol_Line_Thickness Value=\"2.5\"/>",
         [](const ColorAndStyle& t) { EXPECT_EQ(t.Pattern_Symbol_Line_Thickness, 0.0f); }},
        {"<PipingUITransparent Value=\"2\"/>",
         [](const ColorAndStyle& t) { EXPECT_TRUE(t.PipingUITransparent); }},
        {"<ColorwaySnapShotSize Width=\"320.5\" Height=\"200\"/>",
         [](const ColorAndStyle& t) { EXPECT_EQ(t.ColorwaySnapShotSize, vec2(0.0f, 200.0f)); }},
        {"<Seamline_Topstitch_Normal_Line_Color R=\"0\" G=\"0\" B=\"0\" A=\"0\"/>"
         "<SeamLine_Topstitch_Normal_Line_Color R=\"9\" G=\"9\" B=\"9\" A=\"9\"/>",
         [](const ColorAndStyle& t) {
             ExpectColour(t.Seamline_Topstitch_Normal_Line_Color, vec4(0, 0, 0, 0), "");
         }},
    };
    for (const auto& c : cases) {
        ColorAndStyle::DestroyInstance();
        SCOPED_TRACE(c.element);
        ASSERT_TRUE(Theme().Load(WriteTheme(QString::fromUtf8(c.element))));
        c.check(Theme());
    }
}

// Phase-1 keys: the last occurrence wins; phase-2 keys and the keys read in both phases:
// the first occurrence wins.
TEST_F(ColorAndStyleTest, DuplicateKeys)
{
    const QString path = WriteTheme(
        QStringLiteral("<PinColor R=\"10\" G=\"10\" B=\"10\" A=\"10\"/>"
                       "<BlockBox_Color R=\"20\" G=\"20\" B=\"20\" A=\"20\"/>"
                       "<DeactivatedPinColor R=\"30\" G=\"30\" B=\"30\" A=\"30\"/>"
                       "<Locked_Line_Size Value=\"3\"/>"
                       "<Notch_Color R=\"40\" G=\"40\" B=\"40\" A=\"40\"/>"
                       "<Locked_Line_Color R=\"50\" G=\"50\" B=\"50\" A=\"50\"/>"
                       "<PinColor R=\"11\" G=\"11\" B=\"11\" A=\"11\"/>"
                       "<BlockBox_Color R=\"21\" G=\"21\" B=\"21\" A=\"21\"/>"
                       "<DeactivatedPinColor R=\"31\" G=\"31\" B=\"31\" A=\"31\"/>"
                       "<Locked_Line_Size Value=\"5\"/>"
                       "<Notch_Color R=\"41\" G=\"41\" B=\"41\" A=\"41\"/>"
                       "<Locked_Line_Color R=\"51\" G=\"51\" B=\"51\" A=\"51\"/>"
                       "<Grading_Pattern_Outline_Color_2 R=\"60\" G=\"60\" B=\"60\" A=\"60\"/>"
                       "<Grading_Pattern_Outline_Color_2 R=\"61\" G=\"61\" B=\"61\" A=\"61\"/>"));
    ASSERT_TRUE(Theme().Load(path));
    const ColorAndStyle& theme = Theme();
    ExpectColour(theme.PinColor, Rgba255(11, 11, 11, 11), "PinColor: last");
    ExpectColour(theme.Notch_Color, Rgba255(41, 41, 41, 41), "Notch_Color: last");
    ExpectColour(theme.Grading_Pattern_Outline_Color_List[1], Rgba255(61, 61, 61, 61),
                 "grading: last");
    ExpectColour(theme.BlockBox_Color, Rgba255(20, 20, 20, 20), "BlockBox_Color: first");
    ExpectColour(theme.DeactivatedPinColor, Rgba255(30, 30, 30, 30), "DeactivatedPinColor: first");
    ExpectColour(theme.Locked_Line_Color, Rgba255(50, 50, 50, 50), "Locked_Line_Color: first");
    EXPECT_FLOAT_EQ(theme.Locked_Line_Size, 3.0f);
}

// Nothing changes unless the whole file opens and parses.
TEST_F(ColorAndStyleTest, RefusedFilesKeepTheValues)
{
    const QString refused[] = {
        QString(),
        m_folder.filePath("missing.xml"),
        m_folder.path(), // a folder
        WriteRaw("", "empty.xml"),
        WriteRaw("<Theme><SelectingColor R=\"1\" G=\"2\" B=\"3\" A=\"4\"/><Open></Theme>",
                 "unbalanced.xml"),
        WriteRaw("<Theme><TackPointSize Value=\"9\"/></Theme><Second/>", "two-roots.xml"),
        WriteRaw("just text", "text.xml"),
    };
    const auto expectAllRefused = [&refused](const ThemeSnapshot& before) {
        for (const QString& path : refused) {
            EXPECT_FALSE(Theme().Load(path)) << path.toStdString();
            EXPECT_TRUE(ChangedThemeMembers(before, Theme()).empty()) << path.toStdString();
        }
    };
    // On the defaults, and on the values of an earlier file.
    expectAllRefused(TakeThemeSnapshot(Theme()));
    EXPECT_FLOAT_EQ(Theme().TackPointSize, 2.0f);
    ASSERT_TRUE(Theme().Load(WriteTheme(QStringLiteral("<TackPointSize Value=\"4\"/>"))));
    expectAllRefused(TakeThemeSnapshot(Theme()));
    EXPECT_FLOAT_EQ(Theme().TackPointSize, 4.0f);
}

TEST_F(ColorAndStyleTest, RootOnlyFilesChangeNothing)
{
    const ThemeSnapshot before = TakeThemeSnapshot(Theme());
    const QByteArray roots[] = {"<Theme Version=\"7\"/>", "<AnyName/>",
                                "<?xml version=\"1.0\"?><!-- c --><Root Version=\"x\"></Root>"};
    int n = 0;
    for (const QByteArray& root : roots) {
        EXPECT_TRUE(Theme().Load(WriteRaw(root, QStringLiteral("root%1.xml").arg(n++))));
        EXPECT_TRUE(ChangedThemeMembers(before, Theme()).empty()) << root.constData();
    }
}

// Later files apply over earlier ones; a new instance returns to the defaults.
TEST_F(ColorAndStyleTest, LoadsAccumulateUntilTheInstanceIsRebuilt)
{
    ColorAndStyle* first = ColorAndStyle::GetInstance();
    EXPECT_EQ(ColorAndStyle::GetInstance(), first);
    ASSERT_TRUE(first->Load(WriteTheme(QStringLiteral("<TackPointSize Value=\"4\"/>"), "a.xml")));
    ASSERT_TRUE(first->Load(WriteTheme(QStringLiteral("<TackLineWidth Value=\"6\"/>"), "b.xml")));
    EXPECT_FLOAT_EQ(first->TackPointSize, 4.0f);
    EXPECT_FLOAT_EQ(first->TackLineWidth, 6.0f);

    ColorAndStyle::DestroyInstance();
    ColorAndStyle::DestroyInstance(); // a second call does nothing
    EXPECT_FLOAT_EQ(Theme().TackPointSize, 2.0f);
    EXPECT_FLOAT_EQ(Theme().TackLineWidth, 1.0f);
}

// The theme file we ship parses, names only known keys and applies each of them.
TEST_F(ColorAndStyleTest, ShippedThemeFileUsesKnownKeys)
{
    const QString path = QorTestSupport::FindResourcesFolder() + "Preferences/style.xml";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    QDomDocument document;
    ASSERT_TRUE(document.setContent(&file, true));

    std::set<std::string> known;
    for (const ThemeKeyRow& row : kThemeKeyRows)
        if (row.hasKey)
            known.insert(row.key);
    std::set<std::string> members;
    for (QDomElement e = document.documentElement().firstChildElement(); !e.isNull();
         e = e.nextSiblingElement()) {
        const std::string key = e.tagName().toStdString();
        EXPECT_EQ(known.count(key), 1u) << key;
        for (const ThemeKeyRow& row : kThemeKeyRows)
            if (key == row.key)
                members.insert(row.member);
    }
    EXPECT_FALSE(members.empty());

    const ThemeSnapshot before = TakeThemeSnapshot(Theme());
    ASSERT_TRUE(Theme().Load(path));
    EXPECT_EQ(ChangedThemeMembers(before, Theme()), members);
}

} // namespace
