#include "fabric/ResGarmentData.h"

#include "avatar/Avatar.h"
#include "avatar/AvatarRoot.h"
#include "core/system/Assertion.h"
#include "core/text/StringIO.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "pattern/PatternList.h"
#include "registry/Library.h"
#include "registry/SimulationProperties.h"
#include "registry/UIDElement.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>

#include <algorithm>

namespace Tessaline {

namespace {

const char* const kPresetNameKey = "qsName";
const char* const kPresetIconKey = "iconData";
const char* const kPresetPatternListKey = "listPatternProperty";
const char* const kPresetPatternIndexKey = "uiPatternIndex";
const char* const kPresetEdgeLengthKey = "fEdgeLength";
const char* const kPresetCollisionThicknessKey = "fCollisionThickness";
const char* const kPresetMinEdgeLengthKey = "fMInEdgeLength";
const char* const kPresetMaxEdgeLengthKey = "fMaxEdgeLength";
const char* const kPresetMinCollisionThicknessKey = "fMinCollisionThickness";
const char* const kPresetMaxCollisionThicknessKey = "fMaxCollisionThickness";
const char* const kPresetAvatarListKey = "listAvatarProperty";
const char* const kPresetAvatarIndexKey = "uiAvatarIndex";
const char* const kPresetSkinOffsetKey = "fSkinOffset";
const char* const kPresetMinSkinOffsetKey = "fMinSkinOffset";
const char* const kPresetMaxSkinOffsetKey = "fMaxSkinOffset";
const char* const kPresetSimulationPropertiesKey = "mapSMP";

// Widens a range by a value; a negative minimum is not set.
void Widen(float value, float& minimum, float& maximum)
{
    if (minimum < 0.0f || value < minimum)
        minimum = value;
    if (value > maximum)
        maximum = value;
}

template <typename T> T* ElementOf(unsigned int id)
{
    return dynamic_cast<T*>(UIDElement::GetInstance()->GetElement(id));
}

QString Translated(const char* text)
{
    return QCoreApplication::translate("ResGarmentData", text);
}

QString RangeLine(const char* label, float minimum, float maximum)
{
    return Translated(label) +
           QStringLiteral(": %1 ~ %2").arg(minimum, 0, 'g', 2).arg(maximum, 0, 'g', 2) +
           QStringLiteral("\n");
}

// The entries of a stored list, each a map; the position key names an item of items.
template <typename Item, typename Make>
void ForEachStoredEntry(const TSVariantMap& map, const char* listKey, const char* indexKey,
                        const std::vector<Item*>& items, Make make)
{
    TSVariantList list;
    map.toList(listKey, list);
    for (const TSVariant& value : list) {
        TSVariantMap entry;
        if (!value.toMap(entry))
            continue;
        unsigned int index = 0;
        if (!entry.toUInt(indexKey, index) || index >= items.size() || !items[index])
            continue;
        make(ResGarmentData::IdentityOf(items[index]), entry);
    }
}

} // namespace

ResGarmentData::ResGarmentData(const QString& name)
    : m_pSimulationProperties(std::make_unique<SimulationProperties>())
{
    Initialize();
    m_Name = name;
}

ResGarmentData::~ResGarmentData() = default;

void ResGarmentData::Initialize()
{
    m_Name.clear();
    ClearData();
}

void ResGarmentData::ClearData()
{
    m_MinEdgeLength = m_MaxEdgeLength = -1.0f;
    m_MinCollisionThickness = m_MaxCollisionThickness = -1.0f;
    m_MinSkinOffset = m_MaxSkinOffset = -1.0f;
    m_PatternPropertyList.clear();
    m_AvatarPropertyList.clear();
    m_Icon = QImage();
}

unsigned int ResGarmentData::IdentityOf(const Element* element)
{
    // The element's identity is handed out as signed decimal text.
    return element ? static_cast<unsigned int>(element->GetID().toInt()) : 0u;
}

bool ResGarmentData::SaveDataToPac(TSVariantMap& map)
{
    SaveNameAndIcon(map);
    if (!SavePatternProperty(map))
        return false;
    SaveSmp(map);
    return true;
}

bool ResGarmentData::SaveDataToProj(TSVariantMap& map)
{
    SaveNameAndIcon(map);
    if (!SavePatternProperty(map))
        return false;
    SaveAvatarProperty(map);
    SaveSmp(map);
    return true;
}

void ResGarmentData::SaveNameAndIcon(TSVariantMap& map) const
{
    WriteString(map, kPresetNameKey, m_Name);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!m_Icon.isNull())
        m_Icon.save(&buffer, "PNG");
    map.addKeyVal(kPresetIconKey,
                  TSVariant(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

bool ResGarmentData::SavePatternProperty(TSVariantMap& map) const
{
    tsAssert(Library::GetInstance()->GetPatternEditor() != nullptr, __FILE__, __LINE__);
    TSVariantList list;
    for (const ResGarmentPatternProperty& entry : m_PatternPropertyList) {
        unsigned int index = 0;
        if (!DoesPatternExist(ElementOf<Pattern>(entry.patternId), index))
            continue;
        TSVariantMap row;
        row.addKeyVal(kPresetPatternIndexKey, index);
        row.addKeyVal(kPresetEdgeLengthKey, entry.edgeLength);
        row.addKeyVal(kPresetCollisionThicknessKey, entry.collisionThickness);
        list.appendVal(std::move(row));
    }
    if (list.empty())
        return false;
    map.addKeyVal(kPresetPatternListKey, std::move(list));
    map.addKeyVal(kPresetMinEdgeLengthKey, m_MinEdgeLength);
    map.addKeyVal(kPresetMaxEdgeLengthKey, m_MaxEdgeLength);
    map.addKeyVal(kPresetMinCollisionThicknessKey, m_MinCollisionThickness);
    map.addKeyVal(kPresetMaxCollisionThicknessKey, m_MaxCollisionThickness);
    return true;
}

void ResGarmentData::SaveAvatarProperty(TSVariantMap& map) const
{
    TSVariantList list;
    for (const ResGarmentAvatarProperty& entry : m_AvatarPropertyList) {
        unsigned int index = 0;
        if (!DoesAvatarExist(ElementOf<AvatarRoot>(entry.avatarId), index))
            continue;
        TSVariantMap row;
        row.addKeyVal(kPresetAvatarIndexKey, index);
        row.addKeyVal(kPresetSkinOffsetKey, entry.skinOffset);
        list.appendVal(std::move(row));
    }
    if (list.empty())
        return;
    map.addKeyVal(kPresetAvatarListKey, std::move(list));
    map.addKeyVal(kPresetMinSkinOffsetKey, m_MinSkinOffset);
    map.addKeyVal(kPresetMaxSkinOffsetKey, m_MaxSkinOffset);
}

void ResGarmentData::SaveSmp(TSVariantMap& map) const
{
    TSVariantMap properties;
    m_pSimulationProperties->SaveMap(properties);
    map.addKeyVal(kPresetSimulationPropertiesKey, std::move(properties));
}

void ResGarmentData::LoadDataFromPac(const TSVariantMap& map, const PatternList& patterns)
{
    LoadNameAndIcon(map);
    LoadPatternProperty(map, patterns);
    LoadSmp(map);
}

void ResGarmentData::LoadDataFromProj(const TSVariantMap& map, const PatternList& patterns,
                                      const std::vector<AvatarRoot*>& avatars)
{
    LoadNameAndIcon(map);
    LoadPatternProperty(map, patterns);
    LoadAvatarProperty(map, avatars);
    LoadSmp(map);
}

void ResGarmentData::LoadNameAndIcon(const TSVariantMap& map)
{
    ReadString(map, kPresetNameKey, m_Name);
    std::vector<char> bytes;
    if (map.toByteArray(kPresetIconKey, bytes) && !bytes.empty()) {
        QImage icon;
        if (icon.loadFromData(reinterpret_cast<const uchar*>(bytes.data()),
                              static_cast<int>(bytes.size()), "PNG"))
            m_Icon = icon;
    }
}

void ResGarmentData::LoadPatternProperty(const TSVariantMap& map, const PatternList& patterns)
{
    m_PatternPropertyList.clear();
    ForEachStoredEntry(map, kPresetPatternListKey, kPresetPatternIndexKey, patterns,
                       [this](unsigned int id, const TSVariantMap& row) {
                           ResGarmentPatternProperty entry(id);
                           row.toFloat(kPresetEdgeLengthKey, entry.edgeLength);
                           row.toFloat(kPresetCollisionThicknessKey, entry.collisionThickness);
                           m_PatternPropertyList.push_back(entry);
                       });
    map.toFloat(kPresetMinEdgeLengthKey, m_MinEdgeLength);
    map.toFloat(kPresetMaxEdgeLengthKey, m_MaxEdgeLength);
    map.toFloat(kPresetMinCollisionThicknessKey, m_MinCollisionThickness);
    map.toFloat(kPresetMaxCollisionThicknessKey, m_MaxCollisionThickness);
}

void ResGarmentData::LoadAvatarProperty(const TSVariantMap& map,
                                        const std::vector<AvatarRoot*>& avatars)
{
    m_AvatarPropertyList.clear();
    ForEachStoredEntry(map, kPresetAvatarListKey, kPresetAvatarIndexKey, avatars,
                       [this](unsigned int id, const TSVariantMap& row) {
                           ResGarmentAvatarProperty entry(id);
                           row.toFloat(kPresetSkinOffsetKey, entry.skinOffset);
                           m_AvatarPropertyList.push_back(entry);
                       });
    map.toFloat(kPresetMinSkinOffsetKey, m_MinSkinOffset);
    map.toFloat(kPresetMaxSkinOffsetKey, m_MaxSkinOffset);
}

void ResGarmentData::LoadSmp(const TSVariantMap& map)
{
    TSVariantMap properties;
    map.toMap(kPresetSimulationPropertiesKey, properties);
    m_pSimulationProperties->LoadMap(properties);
}

bool ResGarmentData::DoesPatternExist(Pattern* pattern, unsigned int& index)
{
    if (!pattern)
        return false;
    const PatternList& patterns = Library::GetInstance()->GetRegisteredPatternList();
    const auto found = std::find(patterns.begin(), patterns.end(), pattern);
    if (found == patterns.end())
        return false;
    index = static_cast<unsigned int>(found - patterns.begin());
    return true;
}

bool ResGarmentData::DoesAvatarExist(AvatarRoot* avatar, unsigned int& index)
{
    const Avatar* holder = Library::GetInstance()->GetAvatar();
    const Transformer3D* root = holder ? holder->GetRoot() : nullptr;
    if (!avatar || !root)
        return false;
    const auto& children = root->GetChildren();
    for (std::size_t i = 0; i < children.size(); ++i) {
        if (dynamic_cast<AvatarRoot*>(children[i]) == avatar) {
            index = static_cast<unsigned int>(i);
            return true;
        }
    }
    return false;
}

QString ResGarmentData::GetToolTip() const
{
    QString text;
    if (!m_PatternPropertyList.empty()) {
        text += RangeLine("Particle Distance", m_MinEdgeLength, m_MaxEdgeLength);
        text += RangeLine("Garment Add'l Thickness-Collision", m_MinCollisionThickness,
                          m_MaxCollisionThickness);
    }
    if (!m_AvatarPropertyList.empty())
        text += RangeLine("Avatar Skin Offset", m_MinSkinOffset, m_MaxSkinOffset);
    text += Translated("Simulation Quality") +
            QStringLiteral(": %1").arg(SimulationProperties::GetSMPItemTranslatedName(
                m_pSimulationProperties->GetPresetName()));
    return text;
}

void ResGarmentData::SetUIDForOldFIle(unsigned int id)
{
    if (ElementOf<Pattern>(id)) {
        m_PatternPropertyList.emplace_back(id);
        return;
    }
    tsAssert(ElementOf<AvatarRoot>(id) != nullptr, __FILE__, __LINE__);
    m_AvatarPropertyList.emplace_back(id);
}

ResGarmentData::ResGarmentPatternProperty& ResGarmentData::PatternEntry(unsigned int id)
{
    const auto matches = [id](const ResGarmentPatternProperty& e) { return e.patternId == id; };
    auto found = std::find_if(m_PatternPropertyList.begin(), m_PatternPropertyList.end(), matches);
    if (found != m_PatternPropertyList.end())
        return *found;
    SetUIDForOldFIle(id);
    tsAssert(!m_PatternPropertyList.empty() && matches(m_PatternPropertyList.back()), __FILE__,
             __LINE__);
    return m_PatternPropertyList.back();
}

ResGarmentData::ResGarmentAvatarProperty& ResGarmentData::AvatarEntry(unsigned int id)
{
    const auto matches = [id](const ResGarmentAvatarProperty& e) { return e.avatarId == id; };
    auto found = std::find_if(m_AvatarPropertyList.begin(), m_AvatarPropertyList.end(), matches);
    if (found != m_AvatarPropertyList.end())
        return *found;
    SetUIDForOldFIle(id);
    tsAssert(!m_AvatarPropertyList.empty() && matches(m_AvatarPropertyList.back()), __FILE__,
             __LINE__);
    return m_AvatarPropertyList.back();
}

void ResGarmentData::SetEdgeLength(unsigned int id, float edgeLength)
{
    ResGarmentPatternProperty& entry = PatternEntry(id);
    Widen(edgeLength, m_MinEdgeLength, m_MaxEdgeLength);
    entry.edgeLength = edgeLength;
}

void ResGarmentData::SetCollisionThickness(unsigned int id, float thickness)
{
    ResGarmentPatternProperty& entry = PatternEntry(id);
    Widen(thickness, m_MinCollisionThickness, m_MaxCollisionThickness);
    entry.collisionThickness = thickness;
}

void ResGarmentData::SetSkinOffset(unsigned int id, float offset)
{
    ResGarmentAvatarProperty& entry = AvatarEntry(id);
    Widen(offset, m_MinSkinOffset, m_MaxSkinOffset);
    entry.skinOffset = offset;
}

void ResGarmentData::SetSmp(SimulationProperties& properties)
{
    m_pSimulationProperties->SetSMP(properties);
}

} // namespace Tessaline
