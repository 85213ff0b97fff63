#include "undo/UnReChangeClothShapeAndMeshData.h"

#include "core/files/FileOperations.h"
#include "core/system/Assertion.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "scene/LinkedPrimitive.h"
#include "shape/ShapePointLine.h"

#include <algorithm>
#include <set>

namespace Tessaline {

namespace {

constexpr const char* kClothMeshDataFile = "undo/UnReChangeClothShapeAndMeshData.cpp";
// The record keys: the meshes before the change, and those after it.
constexpr const char* kPrevMeshDataKey = "listPrevMeshData";
constexpr const char* kCurMeshDataKey = "listCurMeshData";
// The version the stored meshes are read back with.
constexpr unsigned int kClothMeshDataRecordVersion = 1000;

void AppendOnce(PatternList& list, Pattern* pattern)
{
    if (pattern && std::find(list.begin(), list.end(), pattern) == list.end())
        list.push_back(pattern);
}

TSVariantList MeshRecords(const PatternList& patterns)
{
    TSVariantList records;
    for (Pattern* pattern : patterns) {
        TSVariantMap map;
        pattern->Mesh2D::Save(map, false);
        pattern->Mesh3D::Save(map, pattern->GetVertexCount3D());
        records.appendVal(TSVariant(std::move(map)));
    }
    return records;
}

} // namespace

UnReChangeClothShapeAndMeshData::UnReChangeClothShapeAndMeshData(
    Editor2D* editor, const std::vector<ShapePointLine>& records)
    : UnReFunctionFromFile(editor, QString())
{
    Create(PatternList(false), records);
}

UnReChangeClothShapeAndMeshData::UnReChangeClothShapeAndMeshData(Editor2D* editor,
                                                                 const PatternList& patterns)
    : UnReFunctionFromFile(editor, QString())
{
    Create(patterns, {});
}

UnReChangeClothShapeAndMeshData::UnReChangeClothShapeAndMeshData(
    Editor2D* editor, const PatternList& patterns, const std::vector<ShapePointLine>& records)
    : UnReFunctionFromFile(editor, QString())
{
    Create(patterns, records);
}

UnReChangeClothShapeAndMeshData::~UnReChangeClothShapeAndMeshData() = default;

void UnReChangeClothShapeAndMeshData::Create(const PatternList& patterns,
                                             const std::vector<ShapePointLine>& records)
{
    m_bCurrentSaved = false;
    std::vector<Pattern*> chosen;
    if (records.empty()) {
        chosen.assign(patterns.begin(), patterns.end());
    } else {
        for (const ShapePointLine& record : records) {
            auto* const pattern = dynamic_cast<Pattern*>(record.GetShape2D());
            if (pattern && pattern->IsSelected())
                chosen.push_back(pattern);
        }
    }
    std::set<Pattern*> linked;
    for (Pattern* pattern : chosen) {
        std::vector<Pattern*> links;
        LinkedPrimitive::GetLinkedElements(pattern, true, true, links);
        linked.insert(links.begin(), links.end());
    }
    for (Pattern* pattern : linked)
        AppendOnce(m_RelatedPatternList, pattern);
    for (const ShapePointLine& record : records) {
        if (Shape2D* const shape = record.GetShape2D())
            AppendOnce(m_RelatedPatternList, shape->GetParentPattern());
    }
    if (!m_RelatedPatternList.empty())
        SaveCurrentPosition(true);
}

bool UnReChangeClothShapeAndMeshData::SaveCurrentPosition(bool previous)
{
    TSVariantMap map;
    if (previous) {
        tsAssert(!m_bCurrentSaved, kClothMeshDataFile, __LINE__);
        map.addKeyVal(kPrevMeshDataKey, TSVariant(MeshRecords(m_RelatedPatternList)));
        return SetFileFromMap(map);
    }
    if (m_bCurrentSaved)
        return true;
    if (!GetMapFromFile(map))
        return false;
    UnLink(&m_FilePath);
    map.addKeyVal(kCurMeshDataKey, TSVariant(MeshRecords(m_RelatedPatternList)));
    m_bCurrentSaved = true;
    return SetFileFromMap(map);
}

bool UnReChangeClothShapeAndMeshData::UndoWithFile(Editor2D* /*editor*/)
{
    return ExecuteWithFile(true);
}

bool UnReChangeClothShapeAndMeshData::RedoWithFile(Editor2D* /*editor*/)
{
    return ExecuteWithFile(false);
}

bool UnReChangeClothShapeAndMeshData::ExecuteWithFile(bool undo)
{
    // A record that stored nothing has no file to read.
    TSVariantMap map;
    if (!SaveCurrentPosition(false) || !GetMapFromFile(map))
        return false;
    tsAssert(!m_RelatedPatternList.empty(), kClothMeshDataFile, __LINE__);
    TSVariantList records;
    const bool present = map.toList(undo ? kPrevMeshDataKey : kCurMeshDataKey, records);
    tsAssert(present && records.size() == m_RelatedPatternList.size(), kClothMeshDataFile,
             __LINE__);
    if (!present || records.size() != m_RelatedPatternList.size())
        return false;
    for (std::size_t i = 0; i < records.size(); ++i) {
        TSVariantMap record;
        if (!records[i].toMap(record))
            return false;
        Pattern* const pattern = m_RelatedPatternList[i];
        pattern->Mesh2D::Load(record, kClothMeshDataRecordVersion);
        // A mesh that follows its 2D mesh takes the vertex count just loaded.
        pattern->Mesh3D::Load(record, kClothMeshDataRecordVersion, pattern->GetVertexCount3D());
        pattern->CreateGrid();
        pattern->UpdatePinLocalPointIndex(pattern->GetLtoW());
    }
    return true;
}

void UnReChangeClothShapeAndMeshData::SaveLogFile(FILE* file)
{
    UnReFunction::SaveLogFile(file);
}

} // namespace Tessaline
