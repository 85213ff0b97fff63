#include "sewing/SeamLinePairProperty.h"

#include "core/files/RawFields.h"
#include "mathsim/TSVariantMap.h"

namespace Tessaline {

namespace {

// Booleans take one byte in the sequential form.
bool WriteFlagByte(FILE* file, bool value)
{
    return WriteRawField(file, static_cast<unsigned char>(value ? 1 : 0));
}

bool ReadFlagByte(FILE* file, bool& value)
{
    unsigned char byte = 0;
    if (!ReadRawField(file, byte))
        return false;
    value = byte != 0;
    return true;
}

} // namespace

void SeamLinePairProperty::Initialize()
{
    m_bShow = true;
    m_bPuckeringShow = false;
    m_bShowSeam = false;
    m_SeamOn3DType = TS_SEAM_ON_3D_BOTH;
    m_bUseSubLayer = false;
    m_bSubLayerDirection = true;
    m_bSubLayerFace = true;
    m_bActive = true;
    m_fRestSineAngle = 0.0f;
    m_fBKScale = 1.0f;
    m_TopStitchStyleDirectionType = TS_TOP_STITCH_SEAM_A;
    m_bOffsetOnBoundary = false;
    m_bAddedByUser = true;
}

void SeamLinePairProperty::Copy(const SeamLinePairProperty& other)
{
    *this = other;
}

void SeamLinePairProperty::Save(TSVariantMap& map) const
{
    map.addKeyVal("bShow", m_bShow);
    map.addKeyVal("bPuckeringShow", m_bPuckeringShow);
    map.addKeyVal("bShowSeam", m_bShowSeam);
    map.addKeyVal("enSeamOn3D", m_SeamOn3DType);
    map.addKeyVal("bAddedByUser", m_bAddedByUser);
    map.addKeyVal("bActive", m_bActive);
    map.addKeyVal("fBKScale", m_fBKScale);
    map.addKeyVal("fRestSineAngle", m_fRestSineAngle);
    map.addKeyVal("enTopStitchStyleDirectionType", m_TopStitchStyleDirectionType);
    map.addKeyVal("bOffsetOnBoundary", m_bOffsetOnBoundary);
    map.addKeyVal("bUseSubLayer", m_bUseSubLayer);
    map.addKeyVal("bSubLayerDirection", m_bSubLayerDirection);
    map.addKeyVal("bSubLayerFace", m_bSubLayerFace);
}

void SeamLinePairProperty::Load(const TSVariantMap& map, unsigned /*version*/)
{
    map.toBool("bShow", m_bShow);
    map.toBool("bPuckeringShow", m_bPuckeringShow);
    map.toBool("bShowSeam", m_bShowSeam);
    map.toEnum("enSeamOn3D", m_SeamOn3DType);
    map.toBool("bAddedByUser", m_bAddedByUser);
    map.toBool("bActive", m_bActive);
    map.toFloat("fBKScale", m_fBKScale);
    map.toFloat("fRestSineAngle", m_fRestSineAngle);
    map.toEnum("enTopStitchStyleDirectionType", m_TopStitchStyleDirectionType);
    map.toBool("bOffsetOnBoundary", m_bOffsetOnBoundary);
    map.toBool("bUseSubLayer", m_bUseSubLayer);
    map.toBool("bSubLayerDirection", m_bSubLayerDirection);
    map.toBool("bSubLayerFace", m_bSubLayerFace);
}

bool SeamLinePairProperty::Save(FILE* file) const
{
    return file && WriteFlagByte(file, m_bShow) && WriteFlagByte(file, m_bPuckeringShow) &&
           WriteFlagByte(file, m_bShowSeam) && WriteRawField(file, int32_t(m_SeamOn3DType)) &&
           WriteFlagByte(file, m_bAddedByUser) && WriteFlagByte(file, m_bActive) &&
           WriteRawField(file, m_fBKScale) && WriteRawField(file, m_fRestSineAngle) &&
           WriteRawField(file, int32_t(m_TopStitchStyleDirectionType)) &&
           WriteFlagByte(file, m_bOffsetOnBoundary);
}

bool SeamLinePairProperty::Load(FILE* file, unsigned /*version*/)
{
    int32_t seamOn3D = m_SeamOn3DType;
    int32_t topStitchDirection = m_TopStitchStyleDirectionType;
    const bool complete =
        file && ReadFlagByte(file, m_bShow) && ReadFlagByte(file, m_bPuckeringShow) &&
        ReadFlagByte(file, m_bShowSeam) && ReadRawField(file, seamOn3D) &&
        ReadFlagByte(file, m_bAddedByUser) && ReadFlagByte(file, m_bActive) &&
        ReadRawField(file, m_fBKScale) && ReadRawField(file, m_fRestSineAngle) &&
        ReadRawField(file, topStitchDirection) && ReadFlagByte(file, m_bOffsetOnBoundary);
    m_SeamOn3DType = static_cast<TS_SeamOn3DType>(seamOn3D);
    m_TopStitchStyleDirectionType = static_cast<TS_TopStitchStyleDirectionType>(topStitchDirection);
    return complete;
}

} // namespace Tessaline
