// Encoding and decoding speed of variant trees against the same tree as a QVariantMap
// through QDataStream. The tree imitates a garment record: about 100,000 entries in nested
// maps and lists, with scalars, vectors, matrices, strings and mesh-sized arrays.
//
// Qt Core has no vector or matrix types, so on the Qt side vectors, matrices and arrays are
// raw QByteArrays (the cheapest form a Qt writer would choose); strings stored as byte values
// are QByteArrays and text values QStrings.

#include "mathsim/TSVariantArray.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

#include <QByteArray>
#include <QDataStream>
#include <QString>
#include <QVariant>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kPatterns = 200;
constexpr int kPointsPerPattern = 50;
constexpr int kVertices = 1000;
constexpr int kTriangles = 1900;

QByteArray rawBytes(const void* data, int size)
{
    return QByteArray(static_cast<const char*>(data), size);
}

template <typename T> QByteArray rawBytes(const std::vector<T>& values)
{
    return rawBytes(values.data(), int(values.size() * sizeof(T)));
}

struct Mesh {
    std::vector<float> positions;
    std::vector<uint32_t> indices;
    std::vector<vec2> uvs;
};

Mesh makeMesh(int seed)
{
    Mesh mesh;
    for (int v = 0; v < kVertices; ++v) {
        mesh.positions.push_back(float(v + seed) * 0.37f);
        mesh.positions.push_back(float(v - seed) * 0.11f);
        mesh.uvs.push_back(vec2(float(v) / kVertices, float(seed) / kPatterns));
    }
    for (int t = 0; t < 3 * kTriangles; ++t)
        mesh.indices.push_back(uint32_t((t * 7 + seed) % kVertices));
    return mesh;
}

mat4 makeMatrix(int seed)
{
    float values[16];
    for (int i = 0; i < 16; ++i)
        values[i] = float(seed * 16 + i) * 0.01f;
    return mat4(values);
}

TSVariantMap ourPoint(int pattern, int point)
{
    TSVariantMap map;
    map.addKeyVal("v2Position", vec2(float(point), float(pattern)));
    map.addKeyVal("v3Position", vec3(float(point), float(pattern), 1.0f));
    map.addKeyVal("iIndex", point);
    map.addKeyVal("uiType", uint32_t(point % 3));
    map.addKeyVal("fCurvature", float(point) * 0.01f);
    map.addKeyVal("bSelected", point % 2 == 0);
    map.addKeyVal("enKind", point % 4);
    map.addKeyVal("qsName", TSVariant("Point", 5));
    return map;
}

QVariantMap qtPoint(int pattern, int point)
{
    const vec2 position2{float(point), float(pattern)};
    const vec3 position3{float(point), float(pattern), 1.0f};
    QVariantMap map;
    map.insert("v2Position", rawBytes(&position2, sizeof(position2)));
    map.insert("v3Position", rawBytes(&position3, sizeof(position3)));
    map.insert("iIndex", point);
    map.insert("uiType", uint(point % 3));
    map.insert("fCurvature", float(point) * 0.01f);
    map.insert("bSelected", point % 2 == 0);
    map.insert("enKind", point % 4);
    map.insert("qsName", QByteArray("Point"));
    return map;
}

TSVariantMap ourPattern(int index)
{
    const Mesh mesh = makeMesh(index);
    TSVariantMap meshMap;
    meshMap.addKeyVal("uiVertexCount", uint32_t(kVertices));
    meshMap.addKeyVal("uiTriangleCount", uint32_t(kTriangles));
    meshMap.addKeyVal("arrRest", TSVariantArray(mesh.positions));
    meshMap.addKeyVal("arrTri", TSVariantArray(mesh.indices));
    meshMap.addKeyVal("arrTex", TSVariantArray(mesh.uvs));

    TSVariantList points;
    for (int p = 0; p < kPointsPerPattern; ++p)
        points.appendVal(ourPoint(index, p));

    TSVariantMap map;
    for (int i = 0; i < 8; ++i) {
        const std::string n = std::to_string(i);
        map.addKeyVal("b" + n, i % 2 == 1);
        map.addKeyVal("i" + n, -index * i);
        map.addKeyVal("f" + n, float(index) / float(i + 1));
    }
    map.addKeyVal("dWidth", 1500.25);
    map.addKeyVal("uiColor", 0xff00ff00u);
    map.addKeyVal("v2Offset", vec2(1, 2));
    map.addKeyVal("v3Normal", vec3(0, 0, 1));
    map.addKeyVal("v4Color", vec4(0.5f, 0.5f, 0.5f, 1));
    map.addKeyVal("m4Transform", makeMatrix(index));
    map.addKeyVal("m3Local", mat3());
    map.addKeyVal("qsPatternName", TSVariant("Front Body", 10));
    map.addKeyVal("sFilePath", std::string("/home/user/Documents/garments/fabric_texture_01.png"));
    map.addKeyVal("mapMesh", meshMap);
    map.addKeyVal("listPoint", points);
    return map;
}

QVariantMap qtPattern(int index)
{
    const Mesh mesh = makeMesh(index);
    QVariantMap meshMap;
    meshMap.insert("uiVertexCount", uint(kVertices));
    meshMap.insert("uiTriangleCount", uint(kTriangles));
    meshMap.insert("arrRest", rawBytes(mesh.positions));
    meshMap.insert("arrTri", rawBytes(mesh.indices));
    meshMap.insert("arrTex", rawBytes(mesh.uvs));

    QVariantList points;
    for (int p = 0; p < kPointsPerPattern; ++p)
        points.append(qtPoint(index, p));

    const vec2 offset(1, 2);
    const vec3 normal(0, 0, 1);
    const vec4 color(0.5f, 0.5f, 0.5f, 1);
    const mat4 transform = makeMatrix(index);
    const mat3 local;
    QVariantMap map;
    for (int i = 0; i < 8; ++i) {
        const QString n = QString::number(i);
        map.insert("b" + n, i % 2 == 1);
        map.insert("i" + n, -index * i);
        map.insert("f" + n, float(index) / float(i + 1));
    }
    map.insert("dWidth", 1500.25);
    map.insert("uiColor", 0xff00ff00u);
    map.insert("v2Offset", rawBytes(&offset, sizeof(offset)));
    map.insert("v3Normal", rawBytes(&normal, sizeof(normal)));
    map.insert("v4Color", rawBytes(&color, sizeof(color)));
    map.insert("m4Transform", rawBytes(&transform, sizeof(transform)));
    map.insert("m3Local", rawBytes(&local, sizeof(local)));
    map.insert("qsPatternName", QByteArray("Front Body"));
    map.insert("sFilePath", QString("/home/user/Documents/garments/fabric_texture_01.png"));
    map.insert("mapMesh", meshMap);
    map.insert("listPoint", points);
    return map;
}

const TSVariantMap& ourTree()
{
    static const TSVariantMap kTree = [] {
        TSVariantList patterns;
        for (int i = 0; i < kPatterns; ++i)
            patterns.appendVal(ourPattern(i));
        TSVariantMap root;
        root.addKeyVal("uiVersion", 1000u);
        root.addKeyVal("listPattern", patterns);
        return root;
    }();
    return kTree;
}

const QVariantMap& qtTree()
{
    static const QVariantMap kTree = [] {
        QVariantList patterns;
        for (int i = 0; i < kPatterns; ++i)
            patterns.append(qtPattern(i));
        QVariantMap root;
        root.insert("uiVersion", 1000u);
        root.insert("listPattern", patterns);
        return root;
    }();
    return kTree;
}

std::size_t countEntries(const TSVariant& value);

std::size_t countEntries(const TSVariantMap& map)
{
    std::size_t count = map.size();
    for (const auto& entry : map)
        count += countEntries(entry.value);
    return count;
}

std::size_t countEntries(const TSVariant& value)
{
    if (value.type() == TSVariant::Map)
        return countEntries(value.toMap());
    if (value.type() != TSVariant::List)
        return 0;
    const TSVariantList list = value.toList();
    std::size_t count = list.size();
    for (const TSVariant& element : list)
        count += countEntries(element);
    return count;
}

std::vector<char> ourBytes()
{
    std::vector<char> bytes;
    if (!ourTree().writeToMemory(bytes))
        std::abort();
    return bytes;
}

QByteArray qtBytes()
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << qtTree();
    return bytes;
}

void reportSizes(benchmark::State& state)
{
    static const double kOurs = double(ourBytes().size());
    static const double kQt = double(qtBytes().size());
    static const double kEntries = double(countEntries(ourTree()));
    state.counters["ours_bytes"] = kOurs;
    state.counters["qt_bytes"] = kQt;
    state.counters["entries"] = kEntries;
}

void BM_OursWrite(benchmark::State& state)
{
    const TSVariantMap& tree = ourTree();
    for (auto _ : state) {
        std::vector<char> bytes;
        tree.writeToMemory(bytes);
        benchmark::DoNotOptimize(bytes.data());
    }
    reportSizes(state);
}

void BM_OursRead(benchmark::State& state)
{
    const std::vector<char> bytes = ourBytes();
    {
        TSVariantMap check;
        if (!check.readFromMemory(bytes) || check != ourTree())
            state.SkipWithError("the tree did not read back equal");
    }
    for (auto _ : state) {
        TSVariantMap map;
        map.readFromMemory(bytes);
        benchmark::DoNotOptimize(map.size());
    }
    reportSizes(state);
}

void BM_QtWrite(benchmark::State& state)
{
    const QVariantMap& tree = qtTree();
    for (auto _ : state) {
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out << tree;
        benchmark::DoNotOptimize(bytes.data());
    }
    reportSizes(state);
}

void BM_QtRead(benchmark::State& state)
{
    const QByteArray bytes = qtBytes();
    {
        QDataStream in(bytes);
        QVariantMap check;
        in >> check;
        if (in.status() != QDataStream::Ok || check != qtTree())
            state.SkipWithError("the Qt tree did not read back equal");
    }
    for (auto _ : state) {
        QDataStream in(bytes);
        QVariantMap map;
        in >> map;
        benchmark::DoNotOptimize(map.size());
    }
    reportSizes(state);
}

} // namespace

BENCHMARK(BM_OursWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OursRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QtRead)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
