#pragma once
// Durations and free disk space as texts for the user.

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QtGlobal>

namespace Tessaline {

// "h : m : s.cc": the seconds rounded to two decimals, then split into hours, minutes and
// seconds, written without padding (3725.456 gives "1 : 2 : 5.46"). The rounding carries
// into the whole seconds first. A value that is not a finite number gives "0 : 0 : 0.".
QString GetDisplayTimeString(float seconds);

// The hours, minutes and seconds of GetDisplayTimeString as three texts, without the
// decimals.
QStringList GetDisplayTimeStringList(float seconds);

// The free space of the volume that holds "/" as "%1 GB", "%1 MB", "%1 KB" or "%1 byte",
// in decimal units and truncated.
QString GetStringUnitSpace();

// The same text for a given number of free bytes: above 1,000,000,000 in GB, above
// 1,000,000 in MB, at most 1,000 in bytes, otherwise in KB.
QString GetStringUnitSpace(qint64 freeBytes);

} // namespace Tessaline
