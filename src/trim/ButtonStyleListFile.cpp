#include "trim/ButtonStyleListFile.h"

#include "core/files/PathText.h"
#include "core/text/StringIO.h"
#include "mathsim/TSVariantList.h"
#include "mathsim/TSVariantMap.h"

#include <QtCore/QFileInfo>
#include <QtCore/QtEndian>

#include <cstdint>

namespace Tessaline {

namespace {

// The key of the name form's map: the file name of one saved style.
constexpr const char* kStyleFileName = "qsName";

} // namespace

QString ButtonStyleListFile::StyleFilePath(const QString& target, std::size_t index,
                                           const QString& extension)
{
    return StyleFileStem(target) + QLatin1Char('_') + QString::number(index) + QLatin1Char('.') +
           extension;
}

QString ButtonStyleListFile::StyleFileStem(const QString& target)
{
    QString folder;
    ExtractFolderPath(target, folder);
    return folder + QFileInfo(target).baseName();
}

QString ButtonStyleListFile::StylePathInFolder(const QString& folder, const QString& name)
{
    const QString fileName = FileName(name);
    if (fileName.isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        return QString();
    return folder + fileName;
}

QString ButtonStyleListFile::FileName(const QString& path)
{
    QString name;
    ExtractFileName(QString(path).replace(QLatin1Char('\\'), QLatin1Char('/')), name);
    return name;
}

bool ButtonStyleListFile::WriteNames(FILE* file, const std::vector<QString>& names)
{
    std::int32_t count = 0;
    for (const QString& name : names)
        count += name.isEmpty() ? 0 : 1;
    unsigned char bytes[4];
    qToLittleEndian<std::int32_t>(count, bytes);
    bool written = std::fwrite(bytes, 1, sizeof bytes, file) == sizeof bytes;
    for (const QString& name : names) {
        if (!name.isEmpty())
            written = WriteString(file, name) && written;
    }
    return written;
}

std::vector<QString> ButtonStyleListFile::ReadNames(FILE* file)
{
    std::vector<QString> names;
    unsigned char bytes[4];
    if (std::fread(bytes, 1, sizeof bytes, file) != sizeof bytes)
        return names;
    const std::int32_t count = qFromLittleEndian<std::int32_t>(bytes);
    for (std::int32_t i = 0; i < count; ++i) {
        QString name;
        if (!ReadString(file, name))
            break;
        names.push_back(name);
    }
    return names;
}

void ButtonStyleListFile::AppendNameMaps(TSVariantList& list, const std::vector<QString>& names)
{
    for (const QString& name : names) {
        TSVariantMap map;
        if (!name.isEmpty())
            WriteString(map, kStyleFileName, name);
        list.appendVal(TSVariant(std::move(map)));
    }
}

std::vector<QString> ButtonStyleListFile::ReadNames(const TSVariantList& list)
{
    std::vector<QString> names;
    for (std::size_t i = 0; i < list.size(); ++i) {
        TSVariantMap map;
        QString name;
        if (list[i].toMap(map))
            ReadString(map, kStyleFileName, name);
        names.push_back(name);
    }
    return names;
}

} // namespace Tessaline
