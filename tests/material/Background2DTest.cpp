// The background picture of the pattern window without a drawing context: defaults, the
// stored record and what an unreadable picture leaves.

#include "material/Background2D.h"

#include "core/text/StringIO.h"
#include "mathsim/TSVariantMap.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

namespace {

using Tessaline::Background2D;

void ExpectCorner(const vec2& corner, float x, float y)
{
    EXPECT_FLOAT_EQ(corner.x, x);
    EXPECT_FLOAT_EQ(corner.y, y);
}

TEST(Background2DTest, ANewBackgroundHasTheDefaultsAndNoPicture)
{
    const Background2D background;
    EXPECT_FALSE(background.IsValidImage());
    EXPECT_EQ(background.GetImage(), nullptr);
    EXPECT_FLOAT_EQ(background.GetScale(), 1.f);
    EXPECT_FLOAT_EQ(background.GetAngle(), 0.f);
    EXPECT_FLOAT_EQ(background.GetAlpha(), 0.5f);
    ExpectCorner(background.GetCenter(), 0.f, 0.f);
    ExpectCorner(background.GetRightTopPosition(), 0.f, 0.f);
    EXPECT_FALSE(background.IsSelected());
    EXPECT_FALSE(background.IsEnabledEdit());
    EXPECT_TRUE(background.GetFilePath().isEmpty());
}

TEST(Background2DTest, APathThatIsNotAPictureKeepsThePathAndLeavesNoPicture)
{
    QTemporaryDir folder;
    const QString text = folder.filePath(QStringLiteral("notes.png"));
    QFile file(text);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    for (const QString& path : {text, folder.filePath(QStringLiteral("missing.png"))}) {
        Background2D background(path);
        EXPECT_FALSE(background.IsValidImage()) << path.toStdString();
        EXPECT_EQ(background.GetImage(), nullptr);
        EXPECT_EQ(background.GetFilePath(), path);
        // Without a picture the corners stay where they were.
        background.SetScale(3.f);
        background.SetCenter(vec2(5.f, 6.f));
        EXPECT_FLOAT_EQ(background.GetScale(), 3.f);
        ExpectCorner(background.GetCenter(), 5.f, 6.f);
        ExpectCorner(background.GetLeftBottomPosition(), 0.f, 0.f);
        // The record still holds the path for the next load.
        TSVariantMap map;
        background.Save(map);
        QString stored;
        Tessaline::ReadString(map, "FilePath", stored);
        EXPECT_EQ(stored, path);
    }
}

TEST(Background2DTest, TheFlagsChangeThroughTheirSetters)
{
    Background2D background;
    background.Select();
    EXPECT_TRUE(background.IsSelected());
    background.Unselect();
    EXPECT_FALSE(background.IsSelected());
    background.SetEnabledEdit(true);
    EXPECT_TRUE(background.IsEnabledEdit());
    background.SetFilePath(QStringLiteral("/nowhere/sketch.png"));
    EXPECT_EQ(background.GetFilePath(), QStringLiteral("/nowhere/sketch.png"));
    EXPECT_FALSE(background.IsValidImage()); // setting the path does not read it
}

TEST(Background2DTest, SaveWritesTheFiveKeysInOrderAndLoadReadsThemBack)
{
    Background2D source;
    source.SetScale(2.5f);
    source.SetCenter(vec2(-4.f, 7.5f));
    source.SetAngle(30.f);
    source.SetAlpha(0.25f);
    source.SetFilePath(QStringLiteral("/nowhere/Skizze \u00e9.png"));
    TSVariantMap map;
    source.Save(map);

    const char* const keys[] = {"Scale", "CenterPosition", "Angle", "Alpha", "FilePath"};
    ASSERT_EQ(map.size(), 5u);
    size_t i = 0;
    for (const auto& entry : map)
        EXPECT_EQ(entry.key, keys[i++]);
    std::string bytes;
    ASSERT_TRUE(map.toByteArray("FilePath", bytes)); // local 8-bit bytes, not text
    EXPECT_EQ(bytes, source.GetFilePath().toLocal8Bit().toStdString());

    Background2D target;
    target.Load(map);
    EXPECT_FLOAT_EQ(target.GetScale(), 2.5f);
    ExpectCorner(target.GetCenter(), -4.f, 7.5f);
    EXPECT_FLOAT_EQ(target.GetAngle(), 30.f);
    EXPECT_FLOAT_EQ(target.GetAlpha(), 0.25f);
    EXPECT_EQ(target.GetFilePath(), source.GetFilePath());
    EXPECT_FALSE(target.IsValidImage());
}

TEST(Background2DTest, LoadWithAnEmptyPathOrMissingKeysKeepsTheRest)
{
    Background2D background;
    background.SetScale(4.f);
    background.SetAlpha(0.75f);
    TSVariantMap map;
    map.addKeyVal("Angle", 45.f);
    Tessaline::WriteString(map, "FilePath", QString());
    background.Load(map);
    EXPECT_FLOAT_EQ(background.GetAngle(), 45.f);
    EXPECT_FLOAT_EQ(background.GetScale(), 4.f);
    EXPECT_FLOAT_EQ(background.GetAlpha(), 0.75f);
    EXPECT_FALSE(background.IsValidImage());
    ExpectCorner(background.GetLeftBottomPosition(), 0.f, 0.f);
}

} // namespace
