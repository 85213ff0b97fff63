#include "theme/ColorAndStyle.h"

#include <QtCore/QFile>
#include <QtCore/QXmlStreamReader>

namespace Tessaline {

ColorAndStyle* ColorAndStyle::ptr_ = nullptr;

ColorAndStyle* ColorAndStyle::GetInstance()
{
    if (!ptr_)
        ptr_ = new ColorAndStyle;
    return ptr_;
}

void ColorAndStyle::DestroyInstance()
{
    delete ptr_;
    ptr_ = nullptr;
}

ColorAndStyle::ColorAndStyle()
{
    Initialize();
}

ColorAndStyle::~ColorAndStyle() = default;

void ColorAndStyle::Initialize()
{
    // No entry is held yet, so there is no default to set.
}

bool ColorAndStyle::Load(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

} // namespace Tessaline
