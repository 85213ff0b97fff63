#pragma once
// The named physical property of a fabric: the solver's PhysicalProperty with a display
// name. It writes itself into a variant map and reads that map back, and it reads the two
// older forms: the old physical-property preset file (a text or binary body, with or
// without a document-container header) and the physical block of the legacy garment file.

#include "mathsim/solver/PhysicalProperty.h"

#include <QtCore/QString>

#include <cstdio>

class TSVariantMap;

namespace Tessaline {

class PatternPhysicalProperty : public PhysicalProperty {
  public:
    // Container kind of the old physical-property preset file.
    static constexpr unsigned int kPresetFileKind = 16;

    PatternPhysicalProperty();
    PatternPhysicalProperty(const PatternPhysicalProperty&) = default;
    PatternPhysicalProperty& operator=(const PatternPhysicalProperty&) = default;
    ~PatternPhysicalProperty() override;

    const QString& GetPhysicalPropertyName() const { return m_PhysicalPropertyName; }
    void SetPhysicalPropertyName(const QString& name) { m_PhysicalPropertyName = name; }

    // The name, then the solver values.
    void Copy(const PatternPhysicalProperty& other);
    // The solver values alone.
    PhysicalProperty GetPhysicalProperty() const { return *this; }
    // The solver values only: the names are not compared.
    bool operator==(const PatternPhysicalProperty& other) const;
    bool operator!=(const PatternPhysicalProperty& other) const { return !(*this == other); }

    void Save(TSVariantMap& map) const;
    // Missing keys leave their fields; the values are stabilised at the end.
    void Load(const TSVariantMap& map);
    // The legacy body from the stream's position: a version (a 4-byte integer with
    // isBinary, else the line "Version: %d"), then a text body (versions up to 3) or a
    // binary body. A non-empty path gives the name (its file name without extension).
    // False, the record unchanged, for a null stream or a body that ends early.
    bool Load(FILE* stream, const QString& path, bool isBinary);
    // An old physical-property preset file; false when it cannot be opened or read.
    bool Load(const QString& path);

  private:
    bool LoadTextBody(FILE* stream, int version);
    bool LoadBinaryBody(FILE* stream, int version);

    QString m_PhysicalPropertyName;
};

} // namespace Tessaline
