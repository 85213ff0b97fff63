#include "core/text/StringIO.h"
#include "fabric/FabricBinaryIO.h"
#include "fabric/PatternPhysicalProperty.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "mathsim/solver/DeforTessal.h"

#include <gtest/gtest.h>

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cstdio>
#include <memory>
#include <string>

using Tessaline::PatternPhysicalProperty;
namespace BinaryIO = Tessaline::FabricBinaryIO;

namespace {

struct StreamCloser {
    void operator()(FILE* stream) const { std::fclose(stream); }
};
using Stream = std::unique_ptr<FILE, StreamCloser>;

// A stream holding text, positioned at its start.
Stream TextStream(const std::string& text)
{
    Stream stream(std::tmpfile());
    std::fwrite(text.data(), 1, text.size(), stream.get());
    std::rewind(stream.get());
    return stream;
}

// A property whose every value differs from the defaults.
PatternPhysicalProperty Distinct()
{
    PatternPhysicalProperty p;
    p.SetPhysicalPropertyName("Denim");
    p.m_enFabricType = FABRIC_DENIM;
    p.m_fDensity = 0.0004f;
    p.m_fThickness = 0.8f;
    p.m_fSuK = 600000.0f;
    p.m_fSvK = 900000.0f;
    p.m_fHK = 70000.0f;
    p.m_fBuK = 40000.0f;
    p.m_fBvK = 50000.0f;
    p.m_fBuLR = 0.2f;
    p.m_fBvLR = 0.3f;
    p.m_fIDS = 2.0f;
    p.m_fFriction = 0.6f;
    p.m_fBucklingStiffnessU = 2000.0f;
    p.m_fBucklingStiffnessV = 3000.0f;
    p.m_listNonlinearSuK = {{1.0f, 1.0f}, {1.1f, 3.0f}};
    p.m_listNonlinearSvK = {{1.0f, 1.0f}, {1.05f, 4.0f}};
    p.m_listNonlinearHK = {{1.0f, 2.0f}};
    p.m_listNonlinearBuK = {{0.0f, 0.0f}, {90.0f, 5000.0f}, {180.0f, 10000.0f}};
    p.m_listNonlinearBvK = {{0.0f, 0.0f}, {180.0f, 8000.0f}};
    p.m_RawData.m_fWeight = 400.0f;
    p.m_RawData.m_vStretch[0] = {vec2(1.0f, 2.0f), vec2(3.0f, 4.0f)};
    return p;
}

} // namespace

TEST(PatternPhysicalPropertyTest, MapRoundTripKeepsEveryValueAndTheName)
{
    const PatternPhysicalProperty saved = Distinct();
    TSVariantMap map;
    saved.Save(map);
    PatternPhysicalProperty loaded;
    loaded.Load(map);
    EXPECT_TRUE(loaded == saved);
    EXPECT_EQ(loaded.GetPhysicalPropertyName(), QString("Denim"));
    EXPECT_EQ(loaded.m_listNonlinearBuK, saved.m_listNonlinearBuK);
    EXPECT_EQ(loaded.m_RawData, saved.m_RawData);
    // The name is stored as bytes, as every string of the records is.
    EXPECT_EQ(map["qsPhysicalPropertyName"].type(), TSVariant::ByteArray);
    EXPECT_EQ(map["enFabricType"].type(), TSVariant::Int);
}

TEST(PatternPhysicalPropertyTest, CurveKeysAreAlwaysWrittenAndMissingOnesKeepTheCurve)
{
    PatternPhysicalProperty linear;
    TSVariantMap map;
    linear.Save(map);
    for (const char* key : {"listNonlinearSuK", "listNonlinearSvK", "listNonlinearHK",
                            "listNonlinearBuK", "listNonlinearBvK"}) {
        ASSERT_EQ(map[key].type(), TSVariant::List) << key;
        EXPECT_TRUE(map[key].toList().empty()) << key;
    }
    PatternPhysicalProperty target = Distinct();
    const auto shearBefore = target.m_listNonlinearHK;
    map.remove("listNonlinearHK");
    target.Load(map);
    EXPECT_TRUE(target.m_listNonlinearSuK.empty());
    EXPECT_TRUE(target.m_listNonlinearBvK.empty());
    EXPECT_EQ(target.m_listNonlinearHK, shearBefore);
}

TEST(PatternPhysicalPropertyTest, LoadingStabilisesAndSkipsAWrongEnumerationKind)
{
    TSVariantMap map;
    map.addKeyVal("enFabricType", 2.5f);
    map.addKeyVal("fDensity", -1.0f);
    TSVariantList curve;
    curve.appendVal(TSVariant(7)); // not a point map: the point keeps its defaults
    map.addKeyVal("listNonlinearSuK", curve);
    PatternPhysicalProperty p;
    p.m_enFabricType = FABRIC_SILK;
    testing::internal::CaptureStdout();
    p.Load(map);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Wrong type-conversion : toEnum() \n");
    EXPECT_EQ(p.m_enFabricType, FABRIC_SILK);
    EXPECT_GT(p.m_fDensity, 0.0f);
    ASSERT_EQ(p.m_listNonlinearSuK.size(), 1u);
    EXPECT_EQ(p.m_listNonlinearSuK[0], NonlinearStiffness());
}

TEST(PatternPhysicalPropertyTest, NamesAreNotComparedAndCopyTakesTheName)
{
    PatternPhysicalProperty a = Distinct();
    PatternPhysicalProperty b = Distinct();
    b.SetPhysicalPropertyName("Other");
    EXPECT_TRUE(a == b);
    b.m_fSvK += 1.0f;
    EXPECT_FALSE(a == b);
    PatternPhysicalProperty c;
    c.Copy(a);
    EXPECT_EQ(c.GetPhysicalPropertyName(), QString("Denim"));
    EXPECT_TRUE(c.GetPhysicalProperty() == a.GetPhysicalProperty());
}

TEST(PatternPhysicalPropertyTest, TextBodiesOfTheThreeVersions)
{
    struct Case {
        const char* body;
        float bendingWarp, friction, bucklingStiffness, pressure;
    };
    // Start values that the older versions leave.
    PatternPhysicalProperty start;
    start.m_fFriction = 0.25f;
    start.m_fBucklingStiffnessU = start.m_fBucklingStiffnessV = 111.0f;
    start.m_fPressure = 0.0f;
    const Case cases[] = {
        {"Version: 1\n\"Old\" 0.0002 10 20 30 40 5 0.5\n", 40.0f, 0.25f, 111.0f, 0.0f},
        {"Version: 2\n\"Old\" 0.0002 10 20 30 40 5 0.5 0.7 9 44|^^|", 44.0f, 0.7f, 9.0f, 0.0f},
        {"Version: 3\n\"Old\" 0.0002 10 20 30 40 5 0.5 0.7 9 44 3|^^|", 44.0f, 0.7f, 9.0f, 3.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        PatternPhysicalProperty p = start;
        p.m_listNonlinearSuK = {{1.0f, 2.0f}};
        Stream stream = TextStream(c.body);
        ASSERT_TRUE(p.Load(stream.get(), QString(), false));
        EXPECT_EQ(p.GetPhysicalPropertyName(), QString("Old"));
        EXPECT_FLOAT_EQ(p.m_fDensity, 0.0002f);
        EXPECT_FLOAT_EQ(p.m_fSvK, 20.0f);
        EXPECT_FLOAT_EQ(p.m_fBuK, 40.0f);
        EXPECT_FLOAT_EQ(p.m_fBvK, c.bendingWarp);
        EXPECT_FLOAT_EQ(p.m_fBuLR, 0.5f);
        EXPECT_FLOAT_EQ(p.m_fBvLR, 0.5f);
        EXPECT_FLOAT_EQ(p.m_fFriction, c.friction);
        EXPECT_FLOAT_EQ(p.m_fBucklingStiffnessU, c.bucklingStiffness);
        EXPECT_FLOAT_EQ(p.m_fBucklingStiffnessV, c.bucklingStiffness);
        EXPECT_FLOAT_EQ(p.m_fPressure, c.pressure);
        EXPECT_EQ(p.m_listNonlinearSuK.size(), 1u); // text bodies leave the curves
    }
}

namespace {

// A binary body: version, name, then the floats as the version stores them.
Stream BinaryBody(int version, std::initializer_list<float> values, const QString& name = "Bin")
{
    Stream stream(std::tmpfile());
    BinaryIO::WriteValue(stream.get(), version);
    Tessaline::WriteString(stream.get(), name);
    for (float value : values)
        BinaryIO::WriteValue(stream.get(), value);
    std::rewind(stream.get());
    return stream;
}

} // namespace

TEST(PatternPhysicalPropertyTest, BinaryBodiesSplitBucklingFromVersionSix)
{
    PatternPhysicalProperty p;
    p.m_listNonlinearSuK = {{1.0f, 2.0f}};
    p.m_listNonlinearBuK = {{0.0f, 0.0f}, {90.0f, 1.0f}};
    // Version 4: one buckling ratio, friction, one stiffness, bending warp, legacy value.
    Stream v4 = BinaryBody(4, {0.0003f, 1, 2, 3, 4, 5, 0.4f, 0.6f, 77, 8, 9});
    ASSERT_TRUE(p.Load(v4.get(), QString(), true));
    EXPECT_FLOAT_EQ(p.m_fBuLR, 0.4f);
    EXPECT_FLOAT_EQ(p.m_fBvLR, 0.4f);
    EXPECT_FLOAT_EQ(p.m_fBucklingStiffnessV, 77.0f);
    EXPECT_FLOAT_EQ(p.m_fBvK, 8.0f);
    EXPECT_FLOAT_EQ(p.m_fPressure, 9.0f);
    EXPECT_TRUE(p.m_listNonlinearSuK.empty());
    EXPECT_EQ(p.m_listNonlinearBuK.size(), 2u);

    // Version 6: both directions apart, no legacy value.
    Stream v6 = BinaryBody(6, {0.0003f, 1, 2, 3, 4, 5, 0.1f, 0.2f, 0.6f, 10, 20, 8, 99});
    ASSERT_TRUE(p.Load(v6.get(), QString(), true));
    EXPECT_FLOAT_EQ(p.m_fBuLR, 0.1f);
    EXPECT_FLOAT_EQ(p.m_fBvLR, 0.2f);
    EXPECT_FLOAT_EQ(p.m_fBucklingStiffnessU, 10.0f);
    EXPECT_FLOAT_EQ(p.m_fBucklingStiffnessV, 20.0f);
    EXPECT_FLOAT_EQ(p.m_fPressure, 9.0f);
    long position = std::ftell(v6.get());
    EXPECT_EQ(position, long(4 + 4 + 3 + 12 * 4)); // the trailing 99 is not read
}

TEST(PatternPhysicalPropertyTest, ATruncatedBodyIsRefusedAndChangesNothing)
{
    const PatternPhysicalProperty before = Distinct();
    PatternPhysicalProperty p = before;
    Stream shortBinary = BinaryBody(6, {0.0003f, 1, 2});
    EXPECT_FALSE(p.Load(shortBinary.get(), QString(), true));
    Stream shortText = TextStream("Version: 2\n\"Old\" 0.0002 10 20");
    EXPECT_FALSE(p.Load(shortText.get(), QString(), false));
    EXPECT_FALSE(p.Load(nullptr, QString(), true));
    EXPECT_TRUE(p == before);
    EXPECT_EQ(p.GetPhysicalPropertyName(), QString("Denim"));
}

TEST(PatternPhysicalPropertyTest, APresetFileIsNamedAfterItsFile)
{
    QTemporaryDir folder;
    const QString path = folder.path() + "/Denim.psp";
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("Version: 1\n\"Stored name\" 0.0002 10 20 30 40 5 0.5\n");
    }
    PatternPhysicalProperty p;
    ASSERT_TRUE(p.Load(path));
    EXPECT_EQ(p.GetPhysicalPropertyName(), QString("Denim"));
    EXPECT_FLOAT_EQ(p.m_fSvK, 20.0f);
    EXPECT_FALSE(p.Load(folder.path() + "/missing.psp"));
}

TEST(PatternPhysicalPropertyTest, AStifferFabricGivesStifferSolverTrianglesWarpAndWeftApart)
{
    // Two triangles of a flat sheet, each handed one fabric.
    const vec3 positions[4] = {vec3(0, 0, 0), vec3(10, 0, 0), vec3(10, 0, 10), vec3(0, 0, 10)};
    const unsigned triangles[6] = {0, 1, 2, 0, 2, 3};
    DeforTessal solver;
    ASSERT_TRUE(solver.CreateSimple(4, positions, 2, triangles, {}, 1));

    // Each fabric goes through its record first, as a saved fabric reaches the solver.
    const auto throughRecord = [](const PatternPhysicalProperty& p) {
        TSVariantMap map;
        p.Save(map);
        PatternPhysicalProperty read;
        read.Load(map);
        return read;
    };
    PatternPhysicalProperty cotton;
    PatternPhysicalProperty stiffWarp = cotton;
    stiffWarp.m_fSvK = cotton.m_fSvK * 4.0f;
    stiffWarp.m_fBvK = cotton.m_fBvK * 4.0f;
    const unsigned first = 0, second = 1;
    solver.ReplacePhysicalProperties(1, &first, throughRecord(cotton));
    solver.ReplacePhysicalProperties(1, &second, throughRecord(stiffWarp));

    const DeforTessalTriangle* t = solver.GetTriangleArray();
    EXPECT_FLOAT_EQ(t[0].m_fSvK, cotton.m_fSvK);
    EXPECT_FLOAT_EQ(t[1].m_fSvK, 4.0f * cotton.m_fSvK);
    EXPECT_FLOAT_EQ(t[1].m_fBvK, 4.0f * cotton.m_fBvK);
    // The weft stays as it was: the directions are handed over apart.
    EXPECT_FLOAT_EQ(t[1].m_fSuK, t[0].m_fSuK);
    EXPECT_FLOAT_EQ(t[1].m_fBuK, t[0].m_fBuK);
    EXPECT_FLOAT_EQ(t[1].m_fDensity, cotton.m_fDensity);
}
