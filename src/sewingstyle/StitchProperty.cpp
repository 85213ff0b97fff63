#include "sewingstyle/StitchProperty.h"

#include "core/files/ApplicationBundle.h"
#include "core/files/PresetPathConstants.h"
#include "fabric/ColorwayInfoList.h"
#include "sewingstyle/StitchNormalMapProperty.h"

namespace Tessaline {

StitchProperty::StitchProperty()
{
    SetName(QStringLiteral("StitchProperty"));
}

StitchProperty::~StitchProperty() = default;

QString StitchProperty::GetStitchSourcePath() const
{
    return m_bHasStitchSourcePath ? m_StitchSourcePath
                                  : GetExecutableFolderPath() + DEFUALT_STITCH_FILE_PATH;
}

void StitchProperty::SetStitchSourcePath(const QString& path)
{
    m_StitchSourcePath = path;
    m_bHasStitchSourcePath = true;
}

StitchNormalMapProperty* StitchProperty::CreateStitchNormalMap()
{
    m_pNormalMap = std::make_unique<StitchNormalMapProperty>(this);
    return m_pNormalMap.get();
}

void StitchProperty::DeleteStitchNormalMap()
{
    m_pNormalMap.reset();
}

void StitchProperty::ClearStitchObjColorway()
{
    m_pObjColorwayInfoList.reset();
}

} // namespace Tessaline
