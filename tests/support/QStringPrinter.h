#pragma once
// Lets GoogleTest print QString values (and lists of them) as text in failure messages.

#include <QtCore/QString>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE
