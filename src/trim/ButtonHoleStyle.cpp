#include "trim/ButtonHoleStyle.h"

#include "registry/Library.h"
#include "trim/ButtonHoleStyleLibrary.h"

namespace Tessaline {

ButtonHoleStyle::ButtonHoleStyle() : ButtonStyleBase(false) {}

ButtonHoleStyle::ButtonHoleStyle(const TSVariantMap& map, unsigned int version,
                                 const QString& folder)
    : ButtonStyleBase(false)
{
    LoadStyleMap(map, version, folder);
}

ButtonHoleStyle::ButtonHoleStyle(const QString& path, bool isDefault, bool notifyHost,
                                 unsigned int version, bool& ok, bool /*inGarment*/, bool /*flag*/)
    : ButtonStyleBase(QString(), false, isDefault)
{
    ok = LoadStyleFile(path, kFileKind, notifyHost, version);
}

ButtonHoleStyle::~ButtonHoleStyle() = default;

bool ButtonHoleStyle::Save(const QString& path, QString& log, const bool& /*resetMaterials*/)
{
    return SaveStyleFile(path, log);
}

unsigned int ButtonHoleStyle::GetIndex() const
{
    return Library::GetInstance()->GetButtonHoleStyleLibrary().GetIndex(
        const_cast<ButtonHoleStyle*>(this));
}

} // namespace Tessaline
