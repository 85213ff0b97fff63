#pragma once
// A neutral identifier of this installation: a random UUID made on first use and kept in
// the product's settings. Files record it where they would otherwise record who saved
// them, so that no login, e-mail or user name is written into documents.

#include <QtCore/QString>

namespace Tessaline {

QString GetInstallationIdentifier();

} // namespace Tessaline
