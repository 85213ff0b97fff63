#pragma once
// The operating system's credential store: one secret per service (the product's name)
// and account name. The back end is chosen once per process, at first use:
//
// - the Secret Service (the desktop keyring, reached over the D-Bus session bus through
//   libsecret), when a session bus is there and the service answers within a short time;
// - otherwise a file in the user's settings folder,
//   $XDG_CONFIG_HOME/<service>/Credentials/secrets.json (~/.config when the variable is not
//   set), written atomically, in a folder of mode 0700 and itself of mode 0600. The file
//   is readable only by the user (and the administrator); it is NOT encrypted.
//
// A secret is never put anywhere else: when the chosen back end fails, the call fails.
// Secret Service calls may wait for the user, who can be asked to unlock the keyring.

#include <QtCore/QString>

class CredentialStore {
  public:
    enum class Backend { SecretService, UserFile };
    enum class Lookup { Found, NotFound, Unavailable };

    // The process's store; its back end is chosen at the first call.
    static CredentialStore& GetInstance();
    // Looks for a Secret Service now: SecretService when the session bus (the address in
    // DBUS_SESSION_BUS_ADDRESS, else $XDG_RUNTIME_DIR/bus) answers and the service replies
    // within the timeout, otherwise UserFile. Never starts a bus of its own.
    static Backend DetectBackend(int timeoutMilliseconds = 1500);

    explicit CredentialStore(Backend backend);

    Backend GetBackend() const { return backend; }

    // Stores the secret, replacing an earlier one of the same service and account. False
    // when it could not be stored. The service must be usable as one folder name (not
    // empty, ".", "..", and without "/"); the account must not be empty.
    bool SetSecret(const QString& service, const QString& account, const QString& secret);
    // Found sets secret; NotFound and Unavailable (the store cannot be read) leave it.
    Lookup GetSecret(const QString& service, const QString& account, QString& secret) const;
    // True when no such entry is left, also when there was none.
    bool DeleteSecret(const QString& service, const QString& account);

  private:
    Backend backend;
};
