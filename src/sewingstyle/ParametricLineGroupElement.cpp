#include "sewingstyle/ParametricLineGroupElement.h"

#include "core/text/StringIO.h"
#include "editor/PatternEditor.h"
#include "mathsim/TSVariantArray.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"
#include "sewing/SeamLinePairGroup.h"
#include "sewingstyle/ThickParametricLine.h"

#include <algorithm>
#include <vector>

namespace Tessaline {

ParametricLineGroupElement::ParametricLineGroupElement()
{
    Initialize();
}

ParametricLineGroupElement::~ParametricLineGroupElement()
{
    ClearSeamLine();
}

void ParametricLineGroupElement::Initialize()
{
    SetName(QStringLiteral("ParametricLineGroupElement"));
    m_Hide = false;
    m_PositionInitialized = false;
    m_SelectedType = kNothing;
    m_SeamLinePairGroupList.DeleteAll(false);
}

bool ParametricLineGroupElement::DoesComputeEdgeNormForSuperimpose() const
{
    return GetElementType() != ElementType::ZipperTeethPath;
}

void ParametricLineGroupElement::Select()
{
    Element::Select();
    m_SelectedType = kNothing;
}

void ParametricLineGroupElement::Unselect()
{
    Element::Unselect();
    m_SelectedType = kNothing;
}

void ParametricLineGroupElement::ClearSeamLine()
{
    Library* library = Library::HasInstance() ? Library::GetInstance() : nullptr;
    PatternEditor* editor = library ? library->GetPatternEditor() : nullptr;
    for (SeamLinePairGroup* group : m_SeamLinePairGroupList) {
        if (!group)
            continue;
        if (editor) {
            SeamLinePairGroupList& garment = editor->seamLinePairGroupList;
            const auto found = std::find(garment.begin(), garment.end(), group);
            if (found != garment.end())
                garment.erase(found);
        }
        if (library)
            library->UnlinkSeamLinePairGroup(group);
    }
    m_SeamLinePairGroupList.DeleteAll(false);
}

void ParametricLineGroupElement::GetConnectedShape2DSet(std::set<Shape2D*>& shapes) const
{
    for (SeamLinePairGroup* group : m_SeamLinePairGroupList) {
        if (!group)
            continue;
        std::vector<std::vector<Shape2D*>> sides;
        group->GetConnectedShape2DList(sides);
        for (const std::vector<Shape2D*>& side : sides)
            shapes.insert(side.begin(), side.end());
    }
}

void ParametricLineGroupElement::Save(TSVariantMap& map, bool updateIndices)
{
    if (updateIndices && Library::HasInstance())
        if (PatternEditor* editor = Library::GetInstance()->GetPatternEditor())
            editor->seamLinePairGroupList.UpdateIndex();
    TSVariantList lines;
    for (unsigned i = 0; i < Size(); ++i) {
        TSVariantMap line;
        (*this)[i]->Save(line);
        lines.appendVal(TSVariant(std::move(line)));
    }
    map.addKeyVal("listParamLine", TSVariant(std::move(lines)));
    std::vector<uint32_t> sewings;
    for (SeamLinePairGroup* group : m_SeamLinePairGroupList)
        if (group)
            sewings.push_back(group->GetIndex());
    map.addKeyVal("arrPipingSeamLinePairGroup", TSVariant(TSVariantArray(sewings)));
    WriteString(map, "qsName", GetName());
}

bool ParametricLineGroupElement::LoadPath(const TSVariantMap& map, unsigned int version,
                                          PatternEditor& editor, unsigned int patternOffset,
                                          unsigned int sewingOffset)
{
    QString name = GetName();
    ReadString(map, "qsName", name);
    SetName(name);
    bool whole = true;
    TSVariantList lines;
    if (map.toList("listParamLine", lines)) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            TSVariantMap record;
            auto* const line = new ThickParametricLine();
            if (!lines[i].toMap(record) || !line->Load(record, version, &editor, patternOffset)) {
                delete line;
                whole = false;
                continue;
            }
            AddThickParamLine(line);
        }
    }
    m_SeamLinePairGroupList.clear();
    TSVariantArray sewings;
    std::vector<uint32_t> indices;
    if (map.toArray("arrPipingSeamLinePairGroup", sewings) && sewings.toVector(indices)) {
        const SeamLinePairGroupList& garment = editor.seamLinePairGroupList;
        for (uint32_t index : indices) {
            const uint64_t place = uint64_t(index) + sewingOffset;
            if (place >= garment.size() || !garment[std::size_t(place)]) {
                whole = false;
                continue;
            }
            m_SeamLinePairGroupList.push_back(garment[std::size_t(place)]);
        }
    }
    return whole;
}

} // namespace Tessaline
