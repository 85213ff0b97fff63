// What a sewing group writes and reads: the garment record, the pattern-block record and
// the legacy sequential record.
#include "sewing/SeamLinePairGroup.h"

#include "core/files/RawFields.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"
#include "sewing/SeamLine.h"
#include "sewing/SeamLinePair.h"
#include "sewing/SeamLinePairList.h"
#include "sewingstyle/SeamlineNormalMapProperty.h"

#include <QtCore/QDebug>

#include <cstdint>
#include <memory>

namespace Tessaline {

namespace {

const char* const kThickSideKeys[2] = {"listThickParamLineGroup0", "listThickParamLineGroup1"};
const char* const kPlainSideKeys[2] = {"listParamLineGroup0", "listParamLineGroup1"};

} // namespace

void SeamLinePairGroup::SaveSides(TSVariantMap& map, bool withThickLines)
{
    if (withThickLines) {
        for (unsigned side = 0; side < 2; ++side) {
            TSVariantList list;
            for (unsigned i = 0; i < m_Sides[side].Size(); ++i) {
                TSVariantMap entry;
                m_Sides[side][i]->Save(entry, true);
                list.appendVal(entry);
            }
            map.addKeyVal(kThickSideKeys[side], list);
        }
    }
    for (unsigned side = 0; side < 2; ++side) {
        TSVariantList list;
        for (unsigned i = 0; i < m_Sides[side].Size(); ++i) {
            TSVariantMap entry;
            m_Sides[side][i]->ParametricLine::Save(entry);
            list.appendVal(entry);
        }
        map.addKeyVal(kPlainSideKeys[side], list);
    }
}

void SeamLinePairGroup::SavePac(TSVariantMap& map)
{
    SaveRecord(map, true);
}

void SeamLinePairGroup::SavePac_PB(TSVariantMap& map)
{
    SaveRecord(map, false);
}

void SeamLinePairGroup::SaveRecord(TSVariantMap& map, bool garment)
{
    SaveSides(map, garment);
    TSVariantMap property;
    SeamLinePairProperty::Save(property);
    map.addKeyVal("mapSeamLinePairProperty", property);
    map.addKeyVal("bDraped", m_bDraped);
    map.addKeyVal("v3Color", m_Color);
    TSVariantMap pairs;
    m_SeamLinePairList.SavePac(pairs);
    map.addKeyVal("mapSeamLinePairList", pairs);
    map.addKeyVal("bFromBlock", m_bFromBlock);
    map.addKeyVal("bUseRatio", m_bUseRatio);
    map.addKeyVal("fFirstStartRatio", m_fFirstStartRatio);
    map.addKeyVal("fFirstEndRatio", m_fFirstEndRatio);
    map.addKeyVal("fSecondStartRatio", m_fSecondStartRatio);
    map.addKeyVal("fSecondEndRatio", m_fSecondEndRatio);
    TSVariantList stitches, puckerings;
    m_StitchPairs.Save(stitches);
    m_PuckeringPairs.Save(puckerings);
    map.addKeyVal("listSLPGroupStitch", stitches);
    map.addKeyVal("listSLPGroupPuckering", puckerings);
    TSVariantMap normalMap;
    if (m_pNormalMap)
        m_pNormalMap->Save(normalMap);
    map.addKeyVal("mapSeamLineNormalMapProperty", normalMap);
    if (!garment)
        return;
    map.addKeyVal("bRubberBand", m_bRubberBand);
    map.addKeyVal("fRubberBandRatio", m_fRubberBandRatio);
    map.addKeyVal("fRubberBandK", m_fRubberBandK);
}

void SeamLinePairGroup::LoadSide(const TSVariantMap& map, unsigned side, unsigned version,
                                 Transformer* parent, unsigned patternOffset)
{
    TSVariantList list;
    const bool thick = map.toList(kThickSideKeys[side], list);
    if (!thick && !map.toList(kPlainSideKeys[side], list))
        return;
    for (const TSVariant& item : list) {
        TSVariantMap entry;
        if (!item.toMap(entry))
            continue;
        if (thick) {
            auto* line = new ThickParametricLine();
            line->Load(entry, version, parent, patternOffset, true);
            AddThickParamLine(line, side, false);
            continue;
        }
        ParametricLine plain;
        plain.Load(entry, version, parent, patternOffset);
        AddThickParamLine(plain.ConvertToThickParamLine(), side, false);
    }
}

void SeamLinePairGroup::RepairStitchTypes(SeamLineStitchPairList& list,
                                          ThickParametricLine::ThickLineType type)
{
    for (SeamLineStitchPair* pair : list) {
        if (pair->GetThickLineType() == type)
            continue;
        Library::GetInstance()->IncreaseInvalidThickLineTypeCount();
        pair->SetThickLineType(type);
    }
}

void SeamLinePairGroup::LoadPac(const TSVariantMap& map, unsigned version, Transformer* parent,
                                unsigned patternOffset, unsigned groupOffset, unsigned wingBase,
                                const QString& folder, bool append)
{
    LoadSide(map, 0, version, parent, patternOffset);
    LoadSide(map, 1, version, parent, patternOffset);
    TSVariantMap property;
    if (map.toMap("mapSeamLinePairProperty", property))
        SeamLinePairProperty::Load(property, version);
    TSVariantMap pairs;
    if (map.toMap("mapSeamLinePairList", pairs))
        m_SeamLinePairList.LoadPac(pairs, version, this, parent, patternOffset, groupOffset,
                                   wingBase, folder, append);
    map.toBool("bDraped", m_bDraped);
    map.toVec3("v3Color", m_Color);
    map.toBool("bFromBlock", m_bFromBlock);
    map.toBool("bUseRatio", m_bUseRatio);
    map.toFloat("fFirstStartRatio", m_fFirstStartRatio);
    map.toFloat("fFirstEndRatio", m_fFirstEndRatio);
    map.toFloat("fSecondStartRatio", m_fSecondStartRatio);
    map.toFloat("fSecondEndRatio", m_fSecondEndRatio);
    // Files from before the rubber band knew nothing of it: off, not the default on.
    if (!map.toBool("bRubberBand", m_bRubberBand))
        m_bRubberBand = false;
    map.toFloat("fRubberBandK", m_fRubberBandK);
    map.toFloat("fRubberBandRatio", m_fRubberBandRatio);
    if (m_bDraped)
        for (SeamLinePair* pair : m_SeamLinePairList)
            pair->SetBWStart(int(wingBase));
    SetColor(m_Color);
    UpdateSeamLinePairGroupType(true);
    TSVariantList stitches;
    if (map.toList("listSLPGroupStitch", stitches)) {
        m_StitchPairs.Load(stitches, version, this, parent, patternOffset, folder);
        RepairStitchTypes(m_StitchPairs, ThickParametricLine::THICK_LINE_SEAMLINE_STITCH);
    }
    TSVariantList puckerings;
    if (map.toList("listSLPGroupPuckering", puckerings)) {
        m_PuckeringPairs.Load(puckerings, version, this, parent, patternOffset, folder);
        RepairStitchTypes(m_PuckeringPairs, ThickParametricLine::THICK_LINE_SEAMLINE_PUCKERING);
    }
    UpdateSeamLineStitch(false, true);
    UpdateSeamLinePuckering(false, true);
    m_StitchStorage.assign(m_StitchPairs.begin(), m_StitchPairs.end());
    m_PuckeringStorage.assign(m_PuckeringPairs.begin(), m_PuckeringPairs.end());
    delete m_pNormalMap;
    m_pNormalMap = new SeamlineNormalMapProperty();
    TSVariantMap normalMap;
    if (map.toMap("mapSeamLineNormalMapProperty", normalMap))
        m_pNormalMap->Load(normalMap, folder, version);
    RefreshSeamAllowance();
}

namespace {

// Reads one side's legacy line records; false for a short or unreadable record.
bool LoadLegacySide(FILE* file, unsigned version, Transformer* parent, unsigned patternOffset,
                    std::vector<std::unique_ptr<ThickParametricLine>>& out)
{
    int32_t count = 0;
    if (!ReadRawField(file, count) || count < 0)
        return false;
    for (int32_t i = 0; i < count; ++i) {
        ParametricLine plain;
        if (!plain.Load(file, version, parent, patternOffset))
            return false;
        out.emplace_back(plain.ConvertToThickParamLine());
    }
    return true;
}

// The pairs of a legacy sewing follow as a counted list. The pairs are computed again from
// the sides, so only a sewing that stored none is read; one that stored pairs is refused
// rather than read past them.
bool ReadLegacyPairList(FILE* file)
{
    uint32_t count = 0;
    if (!ReadRawField(file, count))
        return false;
    if (count == 0)
        return true;
    qWarning().noquote() << QStringLiteral("A legacy sewing with %1 stored seam line pairs "
                                           "cannot be read.")
                                .arg(count);
    return false;
}

} // namespace

bool SeamLinePairGroup::LoadPac(FILE* file, unsigned version, Transformer* parent,
                                unsigned patternOffset, unsigned /*groupOffset*/, unsigned wingBase,
                                const QString& /*folder*/, bool /*append*/)
{
    if (!file)
        return false;
    std::vector<std::unique_ptr<ThickParametricLine>> sides[2];
    if (!LoadLegacySide(file, version, parent, patternOffset, sides[0]) ||
        !LoadLegacySide(file, version, parent, patternOffset, sides[1]))
        return false;
    for (unsigned side = 0; side < 2; ++side)
        for (std::unique_ptr<ThickParametricLine>& line : sides[side])
            AddThickParamLine(line.release(), side, false);
    uint8_t draped = 0;
    if (!SeamLinePairProperty::Load(file, version) || !ReadRawField(file, draped) ||
        !ReadRawField(file, m_Color.x) || !ReadRawField(file, m_Color.y) ||
        !ReadRawField(file, m_Color.z))
        return false;
    m_bDraped = draped != 0;
    if (!ReadLegacyPairList(file))
        return false;
    if (m_bDraped)
        for (SeamLinePair* pair : m_SeamLinePairList)
            pair->SetBWStart(int(wingBase));
    SetColor(m_Color);
    UpdateSeamLinePairGroupType(true);
    RefreshSeamAllowance();
    m_bRubberBand = false;
    return true;
}

} // namespace Tessaline
