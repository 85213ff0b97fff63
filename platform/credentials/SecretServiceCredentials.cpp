#include "credentials/SecretServiceCredentials.h"

#include <QtCore/QByteArray>
#include <QtCore/QFileInfo>

// glib's headers use "signals" as a member name, which Qt defines as a keyword macro.
#pragma push_macro("signals")
#undef signals
#include <libsecret/secret.h>
#pragma pop_macro("signals")

#include <memory>

namespace {

constexpr const char* kServiceBusName = "org.freedesktop.secrets";
constexpr const char* kServiceObjectPath = "/org/freedesktop/secrets";

const SecretSchema* Schema()
{
    static const SecretSchema kSchema = [] {
        SecretSchema s{};
        s.name = "org.qorscene.Credential";
        s.flags = SECRET_SCHEMA_NONE;
        s.attributes[0] = {"service", SECRET_SCHEMA_ATTRIBUTE_STRING};
        s.attributes[1] = {"account", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return s;
    }();
    return &kSchema;
}

// The session bus address gio would use, without its last resort of launching a bus.
QByteArray SessionBusAddress()
{
    const QByteArray fromEnvironment = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    if (!fromEnvironment.isEmpty())
        return fromEnvironment;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        return QByteArray();
    const QByteArray socket = runtime + "/bus";
    if (!QFileInfo::exists(QString::fromLocal8Bit(socket)))
        return QByteArray();
    return "unix:path=" + socket;
}

struct ErrorDeleter {
    void operator()(GError* error) const { g_error_free(error); }
};
using ErrorPointer = std::unique_ptr<GError, ErrorDeleter>;

struct ObjectDeleter {
    void operator()(gpointer object) const { g_object_unref(object); }
};

struct HashTableDeleter {
    void operator()(GHashTable* table) const { g_hash_table_unref(table); }
};

// The item's attributes; the texts must outlive the table.
struct Attributes {
    Attributes(const QString& service, const QString& account)
        : service(service.toUtf8()), account(account.toUtf8()),
          table(g_hash_table_new(g_str_hash, g_str_equal))
    {
        g_hash_table_insert(table.get(), const_cast<char*>("service"), this->service.data());
        g_hash_table_insert(table.get(), const_cast<char*>("account"), this->account.data());
    }
    QByteArray service;
    QByteArray account;
    std::unique_ptr<GHashTable, HashTableDeleter> table;
};

} // namespace

namespace SecretServiceCredentials {

bool IsAvailable(int timeoutMilliseconds)
{
    const QByteArray address = SessionBusAddress();
    if (address.isEmpty())
        return false;
    GError* rawError = nullptr;
    GDBusConnection* rawConnection = g_dbus_connection_new_for_address_sync(
        address.constData(),
        GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                             G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, &rawError);
    ErrorPointer connectError(rawError);
    if (!rawConnection)
        return false;
    std::unique_ptr<GDBusConnection, ObjectDeleter> connection(rawConnection);
    // The bus answers for a name nobody owns or can start at once; a service that is
    // started by activation gets the timeout to come up.
    rawError = nullptr;
    GVariant* reply = g_dbus_connection_call_sync(
        connection.get(), kServiceBusName, kServiceObjectPath, "org.freedesktop.DBus.Peer", "Ping",
        nullptr, nullptr, G_DBUS_CALL_FLAGS_NONE, timeoutMilliseconds, nullptr, &rawError);
    ErrorPointer pingError(rawError);
    if (reply)
        g_variant_unref(reply);
    g_dbus_connection_close_sync(connection.get(), nullptr, nullptr);
    return reply != nullptr;
}

bool Store(const QString& service, const QString& account, const QString& secret)
{
    const Attributes attributes(service, account);
    const QByteArray label = (service + QStringLiteral(" ") + account).toUtf8();
    const QByteArray password = secret.toUtf8();
    GError* rawError = nullptr;
    const gboolean stored =
        secret_password_storev_sync(Schema(), attributes.table.get(), SECRET_COLLECTION_DEFAULT,
                                    label.constData(), password.constData(), nullptr, &rawError);
    ErrorPointer error(rawError);
    return stored && !error;
}

CredentialStore::Lookup Find(const QString& service, const QString& account, QString& secret)
{
    const Attributes attributes(service, account);
    GError* rawError = nullptr;
    gchar* password =
        secret_password_lookupv_sync(Schema(), attributes.table.get(), nullptr, &rawError);
    ErrorPointer error(rawError);
    if (error) {
        if (password)
            secret_password_free(password);
        return CredentialStore::Lookup::Unavailable;
    }
    if (!password)
        return CredentialStore::Lookup::NotFound;
    secret = QString::fromUtf8(password);
    secret_password_free(password);
    return CredentialStore::Lookup::Found;
}

bool Remove(const QString& service, const QString& account)
{
    const Attributes attributes(service, account);
    GError* rawError = nullptr;
    // False without an error means there was no such item, which is what was asked for.
    secret_password_clearv_sync(Schema(), attributes.table.get(), nullptr, &rawError);
    ErrorPointer error(rawError);
    return !error;
}

} // namespace SecretServiceCredentials
