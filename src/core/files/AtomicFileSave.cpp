#include "core/files/AtomicFileSave.h"

#include "mathsim/AtomicFileWriter.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QString>

namespace Tessaline {

AtomicFileSave::AtomicFileSave(const QString& path, int mode)
    : m_writer(std::make_unique<AtomicFileWriter>(QFile::encodeName(path).toStdString(), mode)),
      m_folder(QFileInfo(path).path())
{
}

AtomicFileSave::~AtomicFileSave() = default;

bool AtomicFileSave::Save(const QString& path, const char* data, std::size_t size)
{
    if (path.isEmpty())
        return false;
    AtomicFileSave file(path);
    return file.Write(data, size) && file.Commit();
}

bool AtomicFileSave::Save(const QString& path, const QByteArray& bytes)
{
    return Save(path, bytes.constData(), std::size_t(bytes.size()));
}

bool AtomicFileSave::Save(const QString& path, const std::string& text)
{
    return Save(path, text.data(), text.size());
}

bool AtomicFileSave::IsOpen() const
{
    return m_writer->IsOpen();
}

FILE* AtomicFileSave::Stream() const
{
    return m_writer->Stream();
}

QString AtomicFileSave::TemporaryPath() const
{
    const std::string& name = m_writer->TemporaryName();
    if (name.empty())
        return QString();
    return m_folder + QLatin1Char('/') + QFile::decodeName(QByteArray::fromStdString(name));
}

bool AtomicFileSave::Write(const char* data, std::size_t size)
{
    return m_writer->Write(data, size);
}

bool AtomicFileSave::Commit()
{
    return m_writer->Commit();
}

void AtomicFileSave::Abandon()
{
    m_writer->Abandon();
}

} // namespace Tessaline
