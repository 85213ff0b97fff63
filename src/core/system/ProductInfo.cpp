#include "core/system/ProductInfo.h"

#include <QtCore/QStringList>

ProductInfo* ProductInfo::instance = nullptr;

ProductInfo* ProductInfo::GetInstance()
{
    if (!instance)
        instance = new ProductInfo;
    return instance;
}

void ProductInfo::DestroyInstance()
{
    delete instance;
    instance = nullptr;
}

void ProductInfo::setInfo(unsigned int id, unsigned int majorVersion, unsigned int minorVersion,
                          unsigned int patchVersion, unsigned int revisionVersion,
                          const QString& productName, unsigned int pid)
{
    ID = id;
    major = majorVersion;
    minor = minorVersion;
    patch = patchVersion;
    revision = revisionVersion;
    name = productName;
    PID = pid;
}

QString ProductInfo::GetVersionStringForUser() const
{
    return QString("%1.%2.%3 (r%4)").arg(major).arg(minor).arg(patch).arg(revision);
}

QString ProductInfo::GetSimpleVersionStringForUser() const
{
    return QString("%1.%2.%3").arg(major).arg(minor).arg(patch);
}

QString ProductInfo::getVersionInsideFormat() const
{
    return QString("%1.%2.%3.%4").arg(major).arg(minor).arg(patch).arg(revision);
}

void ProductInfo::stringToInt(const QString& text, unsigned int& majorOut, unsigned int& minorOut,
                              unsigned int& patchOut, unsigned int& revisionOut)
{
    const QStringList parts = text.split('.', Qt::KeepEmptyParts, Qt::CaseSensitive);
    if (parts.size() <= 3)
        return;
    // toUInt gives 0 for text that is not a decimal number.
    majorOut = parts[0].toUInt();
    minorOut = parts[1].toUInt();
    patchOut = parts[2].toUInt();
    revisionOut = parts[3].toUInt();
}

bool ProductInfo::isNewVersion(unsigned int otherMajor, unsigned int otherMinor,
                               unsigned int otherPatch, unsigned int otherRevision) const
{
    if (major != otherMajor)
        return major < otherMajor;
    if (minor != otherMinor)
        return minor < otherMinor;
    if (patch != otherPatch)
        return patch < otherPatch;
    return revision < otherRevision;
}

bool ProductInfo::isNewVersion(const QString& text) const
{
    unsigned int a = 0, b = 0, c = 0, d = 0;
    stringToInt(text, a, b, c, d);
    return isNewVersion(a, b, c, d);
}
