#include "credentials/CredentialStore.h"

#include "credentials/SecretServiceCredentials.h"
#include "credentials/UserFileCredentials.h"

namespace {

// The service names a folder of the file form, so it must be one plain path component;
// both back ends take the same names so that the choice of back end changes nothing.
bool IsValidEntry(const QString& service, const QString& account)
{
    if (service.isEmpty() || account.isEmpty())
        return false;
    if (service == QLatin1String(".") || service == QLatin1String(".."))
        return false;
    return !service.contains(QLatin1Char('/')) && !service.contains(QChar(0)) &&
           !account.contains(QChar(0));
}

} // namespace

CredentialStore& CredentialStore::GetInstance()
{
    static CredentialStore instance(DetectBackend());
    return instance;
}

CredentialStore::Backend CredentialStore::DetectBackend(int timeoutMilliseconds)
{
    return SecretServiceCredentials::IsAvailable(timeoutMilliseconds) ? Backend::SecretService
                                                                      : Backend::UserFile;
}

CredentialStore::CredentialStore(Backend backend) : backend(backend) {}

bool CredentialStore::SetSecret(const QString& service, const QString& account,
                                const QString& secret)
{
    if (!IsValidEntry(service, account))
        return false;
    if (backend == Backend::SecretService)
        return SecretServiceCredentials::Store(service, account, secret);
    return UserFileCredentials::Store(service, account, secret);
}

CredentialStore::Lookup CredentialStore::GetSecret(const QString& service, const QString& account,
                                                   QString& secret) const
{
    if (!IsValidEntry(service, account))
        return Lookup::Unavailable;
    if (backend == Backend::SecretService)
        return SecretServiceCredentials::Find(service, account, secret);
    return UserFileCredentials::Find(service, account, secret);
}

bool CredentialStore::DeleteSecret(const QString& service, const QString& account)
{
    if (!IsValidEntry(service, account))
        return false;
    if (backend == Backend::SecretService)
        return SecretServiceCredentials::Remove(service, account);
    return UserFileCredentials::Remove(service, account);
}
