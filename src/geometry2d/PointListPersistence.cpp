// The records of a point list: a variant list of point maps, the legacy sequential record
// and the PACX point elements.

#include "geometry2d/PointList.h"

#include "fileformat/PointElement.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "mathsim/mat3.h"

#include <cstdint>
#include <cstdio>

namespace Tessaline {

namespace {
// Legacy point lists hold a binary count from this file version, a text count before it.
constexpr unsigned int kBinaryPointListVersion = 50;
} // namespace

void PointList::Save(TSVariantList& list) const
{
    for (Point* point : *this) {
        TSVariantMap map;
        point->Save(map);
        list.appendVal(TSVariant(std::move(map)));
    }
}

void PointList::Load(const TSVariantList& list, unsigned int version, Pattern* pattern)
{
    DeleteAll(true);
    for (const TSVariant& element : list) {
        Point* const point = new Point();
        TSVariantMap map;
        if (element.toMap(map))
            point->Load(map, version, pattern);
        push_back(point);
    }
}

void PointList::ReplacePB(const TSVariantList& list)
{
    for (size_t i = 0; i < list.size() && i < size(); ++i) {
        TSVariantMap map;
        if (list[i].toMap(map))
            (*this)[i]->ReplacePB(map);
    }
}

bool PointList::Save(FILE* file) const
{
    const int32_t count = int32_t(size());
    if (std::fwrite(&count, sizeof(count), 1, file) != 1)
        return false;
    for (Point* point : *this)
        if (!point->Save(file))
            return false;
    return true;
}

bool PointList::Load(FILE* file, unsigned int version, Pattern* pattern)
{
    DeleteAll(true);
    int32_t count = 0;
    bool whole = version >= kBinaryPointListVersion
                     ? std::fread(&count, sizeof(count), 1, file) == 1
                     : std::fscanf(file, "PointCount: %d\n", &count) == 1;
    whole = whole && count >= 0;
    // Points are read one by one: a count larger than the stream holds ends at the first
    // short record instead of reading past it.
    for (int32_t i = 0; whole && i < count; ++i) {
        Point* const point = new Point();
        whole = point->Load(file, version, pattern);
        if (!whole) {
            delete point;
            break;
        }
        push_back(point);
    }
    if (whole && version < kBinaryPointListVersion)
        whole = std::fscanf(file, "\n") == 0;
    return whole;
}

void PointList::SavePacx(QXmlStreamWriter& writer, const mat3& m, bool transform) const
{
    for (const Point* point : *this)
        point->SavePacx(writer, m, transform);
}

void PointList::LoadPacx(const std::vector<PointElement*>& elements)
{
    for (const PointElement* element : elements)
        if (element)
            push_back(new Point(element->position, false, element->gradingPositions));
}

} // namespace Tessaline
