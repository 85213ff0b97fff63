#pragma once
// The file back end of the credential store: the secrets of one service in
// <settings folder>/<service>/Credentials/secrets.json, a JSON object
// {"format": 1, "entries": {account: secret}}. The folder is mode 0700 and the file 0600,
// both owned by the user; a folder or file of another owner, or a symbolic link in their
// place, makes the store unavailable. Writes go to a new file that replaces the old one
// by rename, under a lock on the folder. Not encrypted.

#include "credentials/CredentialStore.h"

#include <QtCore/QString>

namespace UserFileCredentials {

// The folder that holds the service's file, or an empty text without a settings folder.
QString FolderPath(const QString& service);

bool Store(const QString& service, const QString& account, const QString& secret);
CredentialStore::Lookup Find(const QString& service, const QString& account, QString& secret);
bool Remove(const QString& service, const QString& account);

} // namespace UserFileCredentials
