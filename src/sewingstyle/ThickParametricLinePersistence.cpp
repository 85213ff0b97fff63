// The records of a thick line: the garment file's variant map, the legacy sequential form
// (read only) and the PACX element. Styles are stored by their position in the registry's
// style lists; regions are rebuilt from the styles by the caller, except the one band of
// an outer seam allowance, whose width the record keeps.
#include "sewingstyle/ThickParametricLine.h"

#include "core/system/Assertion.h"
#include "fileformat/ParametricLineElement.h"
#include "fileformat/ThickParametricLineElement.h"
#include "mathsim/TSVariantMap.h"
#include "registry/Library.h"
#include "sewingstyle/PuckeringProperty.h"
#include "sewingstyle/ThickRegion.h"
#include "sewingstyle/ThickRegionProperty.h"
#include "sewingstyle/TopStitchStyleProperty.h"

#include <QtCore/QXmlStreamWriter>

namespace Tessaline {

namespace {

constexpr const char* kThickParametricLinePersistenceFile = "ThickParametricLine";

constexpr const char* kParamLine = "mapParamLine";
constexpr const char* kFlip = "bFlip";
constexpr const char* kBothSideOnInnerShape = "bBothSideOnInnserShape";
constexpr const char* kExtendStart = "bExtendStart";
constexpr const char* kExtendEnd = "bExtendEnd";
constexpr const char* kThickLineType = "enThickLineType";
constexpr const char* kCurved = "bCurved";
constexpr const char* kCurveRadius = "fCurveRadius";
constexpr const char* kRightAngled = "bRightAngled";
constexpr const char* kStartOuterSeamAllowanceType = "enStartOuterSeamAllowanceType";
constexpr const char* kEndOuterSeamAllowanceType = "enEndOuterSeamAllowanceType";

// A stored end or corner kind; one outside the kinds reads as "not applicable".
TS_OuterSeamAllowanceType StoredOuterSeamAllowanceType(int kind)
{
    return kind >= TS_OSA_END_ALONG_NEIGHBOUR && kind <= TS_OSA_NOT_APPLICABLE
               ? TS_OuterSeamAllowanceType(kind)
               : TS_OSA_NOT_APPLICABLE;
}
constexpr const char* kOuterSeamAllowanceOffset = "fOuterSeamAllowanceOffset";
constexpr const char* kIndex = "iIndex";

// The versions from which the legacy record holds the flags and the index, the kind, and
// the curved flag.
constexpr unsigned kFirstLegacyFlagsVersion = 228;
constexpr unsigned kFirstLegacyKindVersion = 230;
constexpr unsigned kFirstLegacyCurvedVersion = 250;

constexpr int kLastThickLineType = ThickParametricLine::THICK_LINE_TEMP;

// The PACX element names by element kind.
constexpr const char* kPacxElementNames[] = {
    "ThickParametricLine0", "ThickParametricLine1", "Decorstitch",
    "SeamAllowance",        "SeamStitch0",          "SeamStitch1",
};

bool IsTopStitchKind(int type)
{
    return type == ThickParametricLine::THICK_LINE_HEM ||
           type == ThickParametricLine::THICK_LINE_STITCH ||
           type == ThickParametricLine::THICK_LINE_SEAMLINE_STITCH;
}

bool RecordsPuckeringStyle(int type)
{
    return type == ThickParametricLine::THICK_LINE_OUTERLINE_PUCKERING ||
           type == ThickParametricLine::THICK_LINE_SEAMLINE_PUCKERING ||
           type == ThickParametricLine::THICK_LINE_SEAMLINE_TOPSTITCH_PUCKERING;
}

// The kinds whose records carry the outer seam allowance corner types and width.
bool HasOuterSeamAllowanceFields(int type)
{
    return RecordsPuckeringStyle(type) ||
           type == ThickParametricLine::THICK_LINE_OUTER_SEAM_ALLOWANCE;
}

bool IsKnownKind(int type)
{
    return type >= 0 && type <= kLastThickLineType;
}

bool Refuse(const char* form, const char* reason)
{
    qWarning("Thick line record refused (%s): %s", form, reason);
    return false;
}

template <typename T> bool ReadLegacyValue(FILE* file, T& out)
{
    return std::fread(&out, sizeof(T), 1, file) == 1;
}

bool ReadLegacyFlag(FILE* file, bool& out)
{
    unsigned char byte = 0;
    if (!ReadLegacyValue(file, byte))
        return false;
    out = byte != 0;
    return true;
}

QString PacxNumber(float value)
{
    return QString::number(double(value), 'g', 6);
}

QString PacxFlag(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// The fields of a legacy record after its parametric line, read whole before any of them
// is applied.
struct LegacyFields {
    bool flip = false;
    bool extendStart = true;
    bool extendEnd = true;
    int32_t type = 0;
    bool curved = false;
    int32_t index = 0;
};

bool ReadLegacyFields(FILE* file, unsigned version, LegacyFields& fields)
{
    if (!ReadLegacyFlag(file, fields.flip) || !ReadLegacyFlag(file, fields.extendStart) ||
        !ReadLegacyFlag(file, fields.extendEnd))
        return false;
    if (version >= kFirstLegacyKindVersion && !ReadLegacyValue(file, fields.type))
        return false;
    if (version >= kFirstLegacyCurvedVersion && !ReadLegacyFlag(file, fields.curved))
        return false;
    return ReadLegacyValue(file, fields.index);
}

} // namespace

float ThickParametricLine::GetOuterSeamAllowanceLineOffset() const
{
    if (m_ThickRegionList.size() != 1 || !m_ThickRegionList.front())
        return 0.0f;
    return m_ThickRegionList.front()->GetOuterSeamAllowanceThickLineOffset();
}

int ThickParametricLine::GetStyleIndexForSave() const
{
    if (IsTopStitchKind(m_ThickLineType))
        return m_pTopStitchStyleProperty ? m_pTopStitchStyleProperty->GetTemporaryIndexForSave()
                                         : 0;
    if (!RecordsPuckeringStyle(m_ThickLineType))
        return 0;
    Library* const library = Registry();
    if (!library || !library->GetPuckeringStyleContainerLibrary() || !m_pPuckeringProperty)
        return 0;
    PuckeringPropertyLibrary& list = library->GetCurrentPuckeringStyleList();
    list.UpdateReferred();
    int position = 0;
    for (PuckeringProperty* style : list) {
        if (!style || !style->IsShowOnListWidget() || !style->IsReferred())
            continue;
        if (style == m_pPuckeringProperty)
            return position;
        ++position;
    }
    return 0;
}

void ThickParametricLine::AttachStoredStyle(int index)
{
    Library* const library = Registry();
    if (!library)
        return;
    if (IsTopStitchKind(m_ThickLineType)) {
        if (library->GetTopStitchStyleListSize(true) == 0)
            return;
        TopStitchStyleProperty* const style = library->GetTopStitchStyleProperty(
            index + int(library->GetOffsetSewingStylePropertyIndex()));
        if (style)
            TopStitchStyleValueChanged(style, false, false, false);
    } else if (RecordsPuckeringStyle(m_ThickLineType)) {
        if (library->GetPuckeringStyleListSize() == 0)
            return;
        PuckeringProperty* const style =
            library->GetPuckeringStyle(index + int(library->GetOffsetPuckeringPropertyIndex()));
        if (style)
            PuckeringPropertyValueChanged(style, false, false, false);
    }
}

void ThickParametricLine::CreateStoredOffsetRegion(float width, bool besideNormal)
{
    auto* property = new ThickRegionProperty(width);
    if (besideNormal)
        CreateRegion(property, THICK_REGION_POSITION_NORMAL_SIDE, width, false);
    else
        CreateRegion(property, width, false);
}

void ThickParametricLine::Save(TSVariantMap& map, bool withParametricLine)
{
    if (withParametricLine) {
        TSVariantMap lineMap;
        ParametricLine::Save(lineMap);
        map.addKeyVal(kParamLine, TSVariant(std::move(lineMap)));
    }
    map.addKeyVal(kFlip, TSVariant(m_bFlip));
    map.addKeyVal(kBothSideOnInnerShape, TSVariant(m_bBothSideOnInnserShape));
    map.addKeyVal(kExtendStart, TSVariant(m_bExtendStart));
    map.addKeyVal(kExtendEnd, TSVariant(m_bExtendEnd));
    map.addKeyVal(kThickLineType, TSVariant(m_ThickLineType));
    map.addKeyVal(kCurved, TSVariant(m_bCurved));
    map.addKeyVal(kCurveRadius, TSVariant(m_fCurveRadius));
    map.addKeyVal(kRightAngled, TSVariant(m_bRightAngled));
    if (HasOuterSeamAllowanceFields(m_ThickLineType)) {
        map.addKeyVal(kStartOuterSeamAllowanceType,
                      TSVariant(int32_t(m_RealStartOuterSeamAllowanceType)));
        map.addKeyVal(kEndOuterSeamAllowanceType,
                      TSVariant(int32_t(m_RealEndOuterSeamAllowanceType)));
        map.addKeyVal(kOuterSeamAllowanceOffset, TSVariant(GetOuterSeamAllowanceLineOffset()));
    }
    map.addKeyVal(kIndex, TSVariant(int32_t(GetStyleIndexForSave())));
}

bool ThickParametricLine::Load(const TSVariantMap& map, unsigned version, Shape2D* shape,
                               bool withParametricLine)
{
    const auto loadLine = [&](const TSVariantMap& lineMap) {
        return ParametricLine::Load(lineMap, version, shape);
    };
    return LoadMap(map, withParametricLine, false, loadLine);
}

bool ThickParametricLine::Load(const TSVariantMap& map, unsigned version, Transformer* owner,
                               unsigned offset, bool withParametricLine)
{
    const auto loadLine = [&](const TSVariantMap& lineMap) {
        return ParametricLine::Load(lineMap, version, owner, offset);
    };
    return LoadMap(map, withParametricLine, true, loadLine);
}

bool ThickParametricLine::LoadMap(const TSVariantMap& map, bool withParametricLine,
                                  bool sewingModel,
                                  const std::function<bool(const TSVariantMap&)>& loadLine)
{
    int32_t type = m_ThickLineType;
    if (map.isValid(kThickLineType) && (!map.toEnum(kThickLineType, type) || !IsKnownKind(type)))
        return Refuse("map", "its kind is not a thick line kind");
    TSVariantMap lineMap;
    if (withParametricLine && map.toMap(kParamLine, lineMap) && !loadLine(lineMap))
        return Refuse("map", "its parametric line finds no pattern, shape or line");
    // The sewing model sets the styles of its lines itself.
    if (!sewingModel) {
        RemovePuckeringProperty();
        RemoveTopStitchStyleProperty();
    }
    map.toBool(kFlip, m_bFlip);
    if (!sewingModel)
        map.toBool(kBothSideOnInnerShape, m_bBothSideOnInnserShape);
    map.toBool(kExtendStart, m_bExtendStart);
    map.toBool(kExtendEnd, m_bExtendEnd);
    m_ThickLineType = ThickLineType(type);
    map.toBool(kCurved, m_bCurved);
    map.toFloat(kCurveRadius, m_fCurveRadius);
    map.toBool(kRightAngled, m_bRightAngled);
    int32_t index = 0;
    if (!map.toInt(kIndex, index))
        return true;
    AttachStoredStyle(index);
    if (HasOuterSeamAllowanceFields(m_ThickLineType)) {
        map.toEnum(kStartOuterSeamAllowanceType, m_RealStartOuterSeamAllowanceType);
        map.toEnum(kEndOuterSeamAllowanceType, m_RealEndOuterSeamAllowanceType);
        m_RealStartOuterSeamAllowanceType =
            StoredOuterSeamAllowanceType(m_RealStartOuterSeamAllowanceType);
        m_RealEndOuterSeamAllowanceType =
            StoredOuterSeamAllowanceType(m_RealEndOuterSeamAllowanceType);
        float width = 0.0f;
        map.toFloat(kOuterSeamAllowanceOffset, width);
        CreateStoredOffsetRegion(width, !sewingModel);
    }
    CreateName();
    UpdateElementType();
    return true;
}

bool ThickParametricLine::Load(FILE* file, unsigned version, Shape2D* shape,
                               bool withParametricLine)
{
    if (version < kFirstLegacyFlagsVersion) {
        RemovePuckeringProperty();
        RemoveTopStitchStyleProperty();
        return true;
    }
    if (!file)
        return Refuse("legacy", "there is no file");
    if (withParametricLine && !ParametricLine::Load(file, version, shape))
        return Refuse("legacy", "its parametric line is short or finds no line of the shape");
    LegacyFields fields;
    fields.type = m_ThickLineType;
    if (!ReadLegacyFields(file, version, fields))
        return Refuse("legacy", "the record is short");
    if (!IsKnownKind(fields.type))
        return Refuse("legacy", "its kind is not a thick line kind");
    RemovePuckeringProperty();
    RemoveTopStitchStyleProperty();
    m_bFlip = fields.flip;
    m_bExtendStart = fields.extendStart;
    m_bExtendEnd = fields.extendEnd;
    m_ThickLineType = ThickLineType(fields.type);
    if (version >= kFirstLegacyCurvedVersion)
        m_bCurved = fields.curved;
    AttachStoredStyle(fields.index);
    CreateName();
    UpdateElementType();
    return true;
}

void ThickParametricLine::SavePacx(QXmlStreamWriter& writer, int elementKind)
{
    constexpr int kindCount = int(sizeof(kPacxElementNames) / sizeof(kPacxElementNames[0]));
    tsAssert(elementKind >= 0 && elementKind < kindCount, kThickParametricLinePersistenceFile,
             __LINE__);
    if (elementKind < 0 || elementKind >= kindCount)
        return;
    writer.writeStartElement(QString::fromLatin1(kPacxElementNames[elementKind]));
    writer.writeAttribute(QStringLiteral("Flip"), PacxFlag(m_bFlip));
    writer.writeAttribute(QStringLiteral("BothSideOnInnserShape"),
                          PacxFlag(m_bBothSideOnInnserShape));
    writer.writeAttribute(QStringLiteral("ExtendStart"), PacxFlag(m_bExtendStart));
    writer.writeAttribute(QStringLiteral("ExtendEnd"), PacxFlag(m_bExtendEnd));
    writer.writeAttribute(QStringLiteral("ThickLineType"), QString::number(int(m_ThickLineType)));
    writer.writeAttribute(QStringLiteral("Curved"), PacxFlag(m_bCurved));
    writer.writeAttribute(QStringLiteral("CurveRadius"), PacxNumber(m_fCurveRadius));
    writer.writeAttribute(QStringLiteral("RightAngled"), PacxFlag(m_bRightAngled));
    if (HasOuterSeamAllowanceFields(m_ThickLineType)) {
        writer.writeAttribute(QStringLiteral("StartOuterSeamAllowanceType"),
                              QString::number(m_RealStartOuterSeamAllowanceType));
        writer.writeAttribute(QStringLiteral("EndOuterSeamAllowanceType"),
                              QString::number(m_RealEndOuterSeamAllowanceType));
        writer.writeAttribute(QStringLiteral("OuterSeamAllowanceOffset"),
                              PacxNumber(GetOuterSeamAllowanceLineOffset()));
    }
    const int index = IsTopStitchKind(m_ThickLineType) && m_pTopStitchStyleProperty
                          ? m_pTopStitchStyleProperty->GetTemporaryIndexForSave()
                          : 0;
    writer.writeAttribute(QStringLiteral("Index"), QString::number(index));
    ParametricLine::SavePacx(writer);
    writer.writeEndElement();
}

bool ThickParametricLine::LoadPacx(ThickParametricLineElement* element)
{
    if (!element)
        return false;
    if (!IsKnownKind(element->thickLineType))
        return Refuse("PACX", "its kind is not a thick line kind");
    m_bFlip = element->flip;
    m_bBothSideOnInnserShape = element->bothSideOnInnerShape;
    m_bExtendStart = element->extendStart;
    m_bExtendEnd = element->extendEnd;
    m_ThickLineType = ThickLineType(element->thickLineType);
    m_bCurved = element->curved;
    m_fCurveRadius = element->curveRadius;
    m_bRightAngled = element->rightAngled;
    AttachStoredStyle(element->index);
    if (HasOuterSeamAllowanceFields(m_ThickLineType)) {
        m_RealStartOuterSeamAllowanceType =
            StoredOuterSeamAllowanceType(element->startOuterSeamAllowanceType);
        m_RealEndOuterSeamAllowanceType =
            StoredOuterSeamAllowanceType(element->endOuterSeamAllowanceType);
        CreateStoredOffsetRegion(element->outerSeamAllowanceOffset, true);
    }
    CreateName();
    UpdateElementType();
    return true;
}

bool ThickParametricLine::LoadPacx(ThickParametricLineElement* element, Shape2D* shape)
{
    if (!element)
        return false;
    if (element->parametricLine && !ParametricLine::LoadPacx(element->parametricLine.get(), shape))
        return Refuse("PACX", "its parametric line finds no line of the shape");
    return LoadPacx(element);
}

bool ThickParametricLine::LoadPacx(ThickParametricLineElement* element, PatternEditor* editor)
{
    if (!element)
        return false;
    if (element->parametricLine && !ParametricLine::LoadPacx(element->parametricLine.get(), editor))
        return Refuse("PACX", "its parametric line finds no pattern or line");
    return LoadPacx(element);
}

} // namespace Tessaline
