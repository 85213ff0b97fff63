#pragma once
// A topstitch style: the named, reusable look of a topstitch that many stitch lines share.
// The style libraries keep, copy, reset and load these.
//
// This holds the element side of the style (type, name and the naming texts that the
// style libraries use), its three flags and its multi-stitch property (the stitch slots
// and their puckering entries). The stitch settings, the thumbnails and the preset-file
// reader are not part of it yet: until the reader exists, LoadFile loads nothing and says
// so.

#include "scene/Element.h"
#include "scene/ElementType.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdio>
#include <memory>

class QPixmap;
class TSVariantMap;

namespace Tessaline {

class Material2D;
class MultiStitchProperty;

class TopStitchStyleProperty : public Element {
  public:
    // The element type of topstitch styles, for code written over style classes.
    static constexpr ElementType kElementType = ElementType::TopStitchStyleProperty;

    TopStitchStyleProperty();
    explicit TopStitchStyleProperty(const QString& name);
    TopStitchStyleProperty(const TopStitchStyleProperty& other);
    ~TopStitchStyleProperty() override;

    // Copies the name, the stitch values, the list thumbnail and the flags (onto itself only
    // the flags); the element's identity and state flags, the preset-file images and the
    // temporary index stay.
    TopStitchStyleProperty& operator=(const TopStitchStyleProperty& other);
    // The same operation through a pointer; nothing for null.
    void SetTopStitchStyleProperty(const TopStitchStyleProperty* other);
    // Same name and same values.
    bool operator==(const TopStitchStyleProperty& other) const;
    // The stitch values are equal.
    bool IsSameValueTo(const TopStitchStyleProperty& other) const;
    bool operator!=(const TopStitchStyleProperty& other) const { return !(*this == other); }

    // The built-in defaults of a style before Create.
    void Initialize();
    // Sets the name ("Topstitch" when name is empty), the naming texts, the element type
    // and the flag defaults.
    void Create(const QString& name);
    // Back to the built-in values; the name stays.
    void Reset();

    // Loads a topstitch style preset file; true when it was loaded.
    bool LoadFile(QString path) override;

    // Creates default stitches when there are none, then copies other's values into them
    // (null copies nothing).
    void SetMultiStitchProperty(const MultiStitchProperty* other);
    // The style's stitches, made by Create; null only before it.
    MultiStitchProperty* GetMultiStitchProperty() const { return m_pMultiStitchProperty.get(); }
    // The material set of stitch kind 0 to 4 for the colourway, or the current one; null
    // without stitches or without that kind.
    Material2D* GetMaterial2D(int kind, unsigned int colourway) const;
    Material2D* GetMaterial2D(int kind) const;

    // Stitch model type 0 draws the stitches as OBJ models, 1 as textures.
    int GetStitchModelType() const { return m_bIsStitchObj ? 0 : 1; }
    void SetStitchModelType(int type) { m_bIsStitchObj = (type == 0); }
    bool IsStitchObj() const { return m_bIsStitchObj; }

    // Whether a change of the style's stitch settings or material applies to all its
    // topstitches.
    bool GetUseSameSpecification() const { return m_bUseSameSpecification; }
    void SetUseSameSpecification(bool use) { m_bUseSameSpecification = use; }
    bool GetUseSameMaterial() const { return m_bUseSameMaterial; }
    void SetUseSameMaterial(bool use) { m_bUseSameMaterial = use; }

    // The keyed record: "mapElement", "bIsStitchObj", "bUseSameSpecification",
    // "bUseSameMaterial" and "bUseStitchDistance" (always true, not read back).
    void Save(TSVariantMap& map) override;
    // Reads the keyed record; a missing key leaves its value, except the stitch-object
    // flag, which becomes true. Older records name the two flags
    // "bApplyTransformationToAllTopstitches" and "bApplyMaterialToAllTopstitches". folder
    // (ending with "/") is where the record's image files are looked for.
    void Load(const TSVariantMap& map, const QString& folder, unsigned int version);
    // The sequential record of older garment files: the element's record. Records of
    // version 261 and older carry a seam-allowance block that cannot be read here: false.
    bool Load(FILE* file, const QString& folder, unsigned int version);

    // The position of the style in the list being written; the lines written after it name
    // their style by it.
    void SetTemporaryIndexForSave(int index) { m_TemporaryIndexForSave = index; }
    int GetTemporaryIndexForSave() const { return m_TemporaryIndexForSave; }

    // ---- names and thumbnails ----
    // Renames the style and renews the style list's names and the views.
    void SetNameByProperty(QString name) override;
    // The style's row among the registry's shown topstitch styles.
    int GetIndex();
    // The list thumbnail made under the colourway; the registry's current colourway is the
    // same afterwards.
    const QPixmap* GetThumbnailImage(unsigned int colourway);
    // The executable folder followed by "Preset/DefaultImage/SST_base.png".
    static QString GetSSTBaseFilePath();
    // A new list thumbnail from the base image (an empty image when that file is missing or
    // no GUI application runs).
    void UpdateThumbnailImage(bool rebuildStitchThumbnail);
    void UpdateThumbnailImage() override { UpdateThumbnailImage(true); }
    // The list thumbnail; null only after Clean.
    const QPixmap* GetThumbnailImage() const { return m_pListThumbnail.get(); }
    // Releases the stitches and the thumbnail; the flags return to their defaults.
    void Clean();

    // ---- model type, offset and stitch count ----
    // "OBJ" and "Texture", the names of stitch model types 0 and 1.
    static QStringList GetTopStitchModelTypeList();
    // The offset given in the display unit, stored in millimetres; nothing without stitches.
    void SetOffset(float offset);
    // The stored offset in the display unit, and in millimetres; 0 without stitches.
    float GetOffsetForUI() const;
    float GetOffsetInSystemUnit() const;
    // "N/A", then the twelve preset offsets from 0 to 1 inch, each with the inch sign.
    static QStringList GetStitchOffsetList();
    // Stores the preset index; index 1 to 12 sets the offset to its preset (0 to 25.4 mm),
    // any other index but 0 ("N/A", which keeps the offset) sets 0.
    void SetStitchOffset(int index);
    // The stored preset index; -1 without stitches.
    int GetStitchOffset() const;
    // "1" to "5"; index i asks for i + 1 parallel stitches.
    static QStringList GetStitchCountList();
    void SetStitchCount(int index);
    // The stitch count minus 1; 0 without stitches.
    int GetStitchCount() const;
    // The number of enabled stitch slots; 0 without stitches.
    int GetUsingStitchNumber() const;

  private:
    void SetFlagDefaults();

    bool m_bIsStitchObj = true;
    bool m_bUseSameSpecification = false;
    bool m_bUseSameMaterial = false;
    int m_TemporaryIndexForSave = 0;
    std::unique_ptr<MultiStitchProperty> m_pMultiStitchProperty;
    // ---- thumbnails ----
    std::unique_ptr<QPixmap> m_pListThumbnail;
};

// numerator x 25.4 / denominator millimetres; -1 for a zero denominator.
double ConvertInchToMM(int numerator, int denominator);

} // namespace Tessaline
