// Writes the seed corpus of variant_map_fuzz into the folder given as the only argument:
// maps written by TSVariantMap's own writers, from an empty one to one with a value of
// every kind, nested maps, lists and arrays of every element kind.

#include "mathsim/TSVariantArray.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

TSVariantMap EveryKind()
{
    TSVariantMap map;
    map.addKeyVal("bFlag", TSVariant(true));
    map.addKeyVal("iCount", TSVariant(int32_t(-42)));
    map.addKeyVal("uiCount", TSVariant(uint32_t(42)));
    map.addKeyVal("fWidth", TSVariant(1.5f));
    map.addKeyVal("dLength", TSVariant(2.25));
    map.addKeyVal("v2Point", TSVariant(vec2(1.f, 2.f)));
    map.addKeyVal("v3Point", TSVariant(vec3(1.f, 2.f, 3.f)));
    map.addKeyVal("v4Colour", TSVariant(vec4(0.1f, 0.2f, 0.3f, 1.f)));
    map.addKeyVal("m3Transform", TSVariant(mat3()));
    map.addKeyVal("m4Transform", TSVariant(mat4()));
    map.addKeyVal("sName", TSVariant(std::string("front bodice")));
    map.addKeyVal("baBytes", TSVariant(std::vector<char>{'a', '\0', 'b'}));
    map.addKeyVal("ucaBytes", TSVariant(std::vector<unsigned char>{1, 2, 255}));
    return map;
}

TSVariantMap Nested()
{
    TSVariantMap map;
    TSVariantList list;
    for (int i = 0; i < 3; ++i) {
        TSVariantMap item;
        item.addKeyVal("iIndex", TSVariant(int32_t(i)));
        list.appendVal(TSVariant(item));
    }
    list.appendVal(TSVariant(std::string("text in a list")));
    map.addKeyVal("listItems", TSVariant(list));
    TSVariantArray unsignedArray, intArray, floatArray, pointArray;
    for (int i = 0; i < 4; ++i) {
        unsignedArray.appendVal(uint32_t(i));
        intArray.appendVal(int32_t(-i));
        floatArray.appendVal(float(i) / 3.f);
        pointArray.appendVal(vec2(float(i), float(2 * i)));
    }
    map.addKeyVal("arrUnsigned", TSVariant(unsignedArray));
    map.addKeyVal("arrInt", TSVariant(intArray));
    map.addKeyVal("arrFloat", TSVariant(floatArray));
    map.addKeyVal("arrPoint", TSVariant(pointArray));
    map.addKeyVal("mapEveryKind", TSVariant(EveryKind()));
    TSVariantMap deep = EveryKind();
    for (int depth = 0; depth < 8; ++depth) {
        TSVariantMap outer;
        outer.addKeyVal("mapInner", TSVariant(deep));
        deep = outer;
    }
    map.addKeyVal("mapDeep", TSVariant(deep));
    return map;
}

TSVariantMap Many()
{
    TSVariantMap map;
    for (int i = 0; i < 40; ++i)
        map.addKeyVal("key" + std::to_string(i), TSVariant(int32_t(i)));
    return map;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <corpus folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    const TSVariantMap maps[] = {TSVariantMap(), EveryKind(), Nested(), Many()};
    int index = 0;
    for (const TSVariantMap& map : maps) {
        const std::string path = folder + "map" + std::to_string(index++);
        if (!map.writeToFile(path)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
