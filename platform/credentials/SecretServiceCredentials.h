#pragma once
// The Secret Service back end of the credential store (libsecret). Items carry the
// attributes "service" and "account" and are kept in the default collection.

#include "credentials/CredentialStore.h"

#include <QtCore/QString>

namespace SecretServiceCredentials {

// Whether the session bus is reachable without starting one and the Secret Service
// answers a ping within the timeout (which may start it by D-Bus activation).
bool IsAvailable(int timeoutMilliseconds);

bool Store(const QString& service, const QString& account, const QString& secret);
CredentialStore::Lookup Find(const QString& service, const QString& account, QString& secret);
bool Remove(const QString& service, const QString& account);

} // namespace SecretServiceCredentials
