#pragma once
// The product and version the library runs in, and the host's process number.
// The host fills it once at start-up with setInfo; everything else only reads it.

#include <QtCore/QString>

class ProductInfo {
  public:
    static ProductInfo* GetInstance();
    static void DestroyInstance();
    // Whether the instance has been made (GetInstance makes it on first use).
    static bool HasInstance() { return instance != nullptr; }

    void setInfo(unsigned int id, unsigned int major, unsigned int minor, unsigned int patch,
                 unsigned int revision, const QString& name, unsigned int pid);

    unsigned int getID() const { return ID; }
    unsigned int getMajorVersion() const { return major; }
    unsigned int getMinorVersion() const { return minor; }
    unsigned int getPatchVersion() const { return patch; }
    unsigned int getRevisionVersion() const { return revision; }
    unsigned int getPID() const { return PID; }
    QString getName() const { return name; }

    // "major.minor.patch (rRevision)"
    QString GetVersionStringForUser() const;
    // "major.minor.patch"
    QString GetSimpleVersionStringForUser() const;
    // "major.minor.patch.revision", the form stringToInt parses.
    QString getVersionInsideFormat() const;

    // Parses "a.b.c.d"; with three parts or fewer the outputs stay unchanged. A part that
    // is not a decimal number reads as 0; parts after the fourth are ignored.
    static void stringToInt(const QString& text, unsigned int& major, unsigned int& minor,
                            unsigned int& patch, unsigned int& revision);

    // True when the given version is strictly newer than the running one.
    bool isNewVersion(unsigned int major, unsigned int minor, unsigned int patch,
                      unsigned int revision) const;
    bool isNewVersion(const QString& text) const;

  private:
    ProductInfo() = default;

    static ProductInfo* instance;

    unsigned int ID = 0;
    unsigned int major = 0;
    unsigned int minor = 0;
    unsigned int patch = 0;
    unsigned int revision = 0;
    QString name;
    unsigned int PID = 0;
};
