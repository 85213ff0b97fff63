#include "core/system/InstallationIdentifier.h"

#include "core/system/ProductInfo.h"

#include <QtCore/QSettings>
#include <QtCore/QUuid>

namespace Tessaline {

QString GetInstallationIdentifier()
{
    QSettings settings(ProductInfo::GetInstance()->getName(), QStringLiteral("installation"));
    const QString key = QStringLiteral("identifier");
    QString identifier = settings.value(key).toString();
    if (QUuid(identifier).isNull()) {
        identifier = QUuid::createUuid().toString(QUuid::WithoutBraces);
        settings.setValue(key, identifier);
    }
    return identifier;
}

} // namespace Tessaline
