#pragma once
// A buttonhole style: the shared look of one kind of buttonhole, read from and written to its .bth
// file and kept in the registry's buttonhole style libraries.

#include "trim/ButtonStyleBase.h"

#include <QtCore/QString>

#include <set>

class TSVariantMap;

namespace Tessaline {

class ButtonHoleStyle : public ButtonStyleBase {
  public:
    // The container kind of the style file.
    static constexpr unsigned int kFileKind = 21;

    ButtonHoleStyle();
    // From the style's record inside a garment file ("mapButtonStyleBase").
    ButtonHoleStyle(const TSVariantMap& map, unsigned int version, const QString& folder);
    // Reads the .bth file at path; ok tells success. isDefault marks the registry's
    // default style; notifyHost brackets the reading with the host's file-I/O calls;
    // version is the garment file's when the style is read as part of one (inGarment).
    ButtonHoleStyle(const QString& path, bool isDefault, bool notifyHost, unsigned int version,
                    bool& ok, bool inGarment, bool flag);
    ~ButtonHoleStyle() override;

    // Writes the .bth file; failure texts are appended to log.
    bool Save(const QString& path, QString& log, const bool& resetMaterials);
    // The style's record inside a garment file; the existing thumbnail file is added to
    // files.
    void SaveMap(TSVariantMap& map, std::set<QString>& files) { SaveStyleMap(map, files); }

    // The position of the style in the registry's whole library of its kind; the largest
    // 32-bit value when it is not there.
    unsigned int GetIndex() const;
    // The common values are equal and both styles have the same fabric (none yet).
    bool IsEqual(ButtonHoleStyle* other) const { return ButtonStyleBase::IsEqual(other); }
};
} // namespace Tessaline
