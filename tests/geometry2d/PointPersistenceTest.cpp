// The point records: variant map, legacy sequential record and PACX element.
#include "geometry2d/Point.h"

#include "mathsim/TSVariantArray.h"
#include "mathsim/TSVariantMap.h"
#include "mathsim/mat3.h"

#include <QtCore/QXmlStreamWriter>

#include "TempStream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <memory>

using namespace Tessaline;
using Geometry2DTestSupport::OpenTempFile;
using Geometry2DTestSupport::TempFile;

namespace {

void WriteFloats(FILE* f, std::initializer_list<float> values)
{
    for (float v : values)
        std::fwrite(&v, sizeof v, 1, f);
}

} // namespace

TEST(PointPersistenceTest, VariantMapKeepsPositionGradingAndSharedHandle)
{
    Point point(vec2(1, 2), false, 3, true, std::vector<vec2>{{1, 2}, {4, 5}, {6, 7}});
    TSVariantMap map;
    point.Save(map);
    Point loaded;
    loaded.Load(map, 0, nullptr);
    EXPECT_EQ(loaded.GetPosition(), vec2(1, 2));
    EXPECT_EQ(loaded.GetGradingPositionList(), point.GetGradingPositionList());
    EXPECT_TRUE(loaded.IsHandleShared());
    // The type is the line record's to restore.
    EXPECT_EQ(loaded.GetPointType(), 0);

    TSVariantMap oneSize;
    oneSize.addKeyVal("v2Position", vec2(3, 3));
    oneSize.addKeyVal("arrSizeSpecificPosition", TSVariantArray(std::vector<vec2>{{9, 9}}));
    loaded.Load(oneSize, 0, nullptr);
    EXPECT_EQ(loaded.GetGradingPositionList(), std::vector<vec2>{vec2(3, 3)});
    EXPECT_FALSE(loaded.IsHandleShared());

    TSVariantMap replace;
    replace.addKeyVal("v2Position", vec2(8, 8));
    loaded.ReplacePB(replace);
    EXPECT_EQ(loaded.GetPosition(), vec2(8, 8));
}

TEST(PointPersistenceTest, LegacyRecordRoundTripsAndOldVersionsReadLess)
{
    TempFile file = OpenTempFile();
    ASSERT_TRUE(file);
    Point point(vec2(1, 2), false, std::vector<vec2>{{1, 2}, {3, 4}});
    ASSERT_TRUE(point.Save(file.get()));
    std::rewind(file.get());
    Point loaded;
    ASSERT_TRUE(loaded.Load(file.get(), 300, nullptr));
    EXPECT_EQ(loaded.GetPosition(), vec2(1, 2));
    EXPECT_EQ(loaded.GetGradingPositionList(), point.GetGradingPositionList());

    // Version 60 holds only the position.
    std::rewind(file.get());
    ASSERT_TRUE(loaded.Load(file.get(), 60, nullptr));
    EXPECT_EQ(loaded.GetGradingPositionList(), std::vector<vec2>{vec2(1, 2)});

    TempFile text = OpenTempFile();
    std::fputs("2.5 -1 ", text.get());
    std::rewind(text.get());
    ASSERT_TRUE(loaded.Load(text.get(), 40, nullptr));
    EXPECT_EQ(loaded.GetPosition(), vec2(2.5f, -1));
}

TEST(PointPersistenceTest, LegacyRecordShorterThanItsCountIsRefused)
{
    struct Case {
        const char* name;
        int32_t count;
        int entriesWritten;
    };
    const Case cases[] = {{"count beyond the stream", 1000000, 1},
                          {"negative count", -2, 2},
                          {"missing count", 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFile file = OpenTempFile();
        WriteFloats(file.get(), {1, 2});
        if (c.entriesWritten >= 0) {
            std::fwrite(&c.count, sizeof c.count, 1, file.get());
            for (int i = 0; i < c.entriesWritten; ++i)
                WriteFloats(file.get(), {5, 6});
        }
        std::rewind(file.get());
        Point loaded;
        EXPECT_FALSE(loaded.Load(file.get(), 300, nullptr));
        EXPECT_EQ(loaded.GetPosition(), vec2(1, 2));
        EXPECT_LE(loaded.GetGradingPositionList().size(), 1u);
    }
}

TEST(PointPersistenceTest, PacxElementCarriesEveryGradingEntryTransformed)
{
    Point point(vec2(1, 2), false, std::vector<vec2>{{1, 2}, {3.25f, 4}});
    QString xml;
    QXmlStreamWriter writer(&xml);
    mat3 shift;
    shift.setTranslation(vec3(10, 0, 0));
    point.SavePacx(writer, shift, true);
    EXPECT_EQ(xml, QStringLiteral("<Point X=\"11\" Y=\"2\">"
                                  "<GradingPoint GradingSizeIndex=\"0\" X=\"11\" Y=\"2\"/>"
                                  "<GradingPoint GradingSizeIndex=\"1\" X=\"13.25\" Y=\"4\"/>"
                                  "</Point>"));
}
