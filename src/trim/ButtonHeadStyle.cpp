#include "trim/ButtonHeadStyle.h"

#include "registry/Library.h"
#include "trim/ButtonHeadStyleLibrary.h"

namespace Tessaline {

ButtonHeadStyle::ButtonHeadStyle() : ButtonStyleBase(true) {}

ButtonHeadStyle::ButtonHeadStyle(const TSVariantMap& map, unsigned int version,
                                 const QString& folder)
    : ButtonStyleBase(true)
{
    LoadStyleMap(map, version, folder);
}

ButtonHeadStyle::ButtonHeadStyle(const QString& path, bool isDefault, bool notifyHost,
                                 unsigned int version, bool& ok, bool /*inGarment*/, bool /*flag*/)
    : ButtonStyleBase(QString(), true, isDefault)
{
    ok = LoadStyleFile(path, kFileKind, notifyHost, version);
}

ButtonHeadStyle::~ButtonHeadStyle() = default;

bool ButtonHeadStyle::Save(const QString& path, QString& log, const bool& /*resetMaterials*/)
{
    return SaveStyleFile(path, log);
}

unsigned int ButtonHeadStyle::GetIndex() const
{
    return Library::GetInstance()->GetButtonHeadStyleLibrary().GetIndex(
        const_cast<ButtonHeadStyle*>(this));
}

} // namespace Tessaline
