#pragma once
// Sets (or unsets) an environment variable for the lifetime of the object and restores
// the former state afterwards.

#include <QtCore/QByteArray>
#include <QtCore/QtGlobal>

class ScopedEnvironmentVariable {
  public:
    ScopedEnvironmentVariable(const char* name, const QByteArray& value)
        : name(name), wasSet(qEnvironmentVariableIsSet(name)), former(qgetenv(name))
    {
        qputenv(name, value);
    }
    // Unsets the variable.
    explicit ScopedEnvironmentVariable(const char* name)
        : name(name), wasSet(qEnvironmentVariableIsSet(name)), former(qgetenv(name))
    {
        qunsetenv(name);
    }
    ~ScopedEnvironmentVariable()
    {
        if (wasSet)
            qputenv(name, former);
        else
            qunsetenv(name);
    }
    ScopedEnvironmentVariable(const ScopedEnvironmentVariable&) = delete;
    ScopedEnvironmentVariable& operator=(const ScopedEnvironmentVariable&) = delete;

  private:
    const char* name;
    bool wasSet;
    QByteArray former;
};
