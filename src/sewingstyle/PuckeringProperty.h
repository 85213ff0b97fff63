#pragma once
// A puckering style: the small waves that sewing pulls into the fabric beside a seam,
// drawn as a strip along the line. Puckering lines of patterns and sewings share styles
// of the document's puckering style library.
//
// This holds the element side of the style (type, name and the naming texts that the
// style libraries use) and its source image path. The strip settings, the face material
// with its textures, the presets and the preset-file reader are not part of it yet: until
// the reader exists, LoadFile loads nothing and says so.

#include "scene/Element.h"
#include "scene/ElementType.h"
#include "sewingstyle/PrintOverlayRenderType.h"

#include <QtCore/QString>

class TSVariantMap;

namespace Tessaline {

class PuckeringProperty : public Element {
  public:
    // The element type of puckering styles, for code written over style classes.
    static constexpr ElementType kElementType = ElementType::PuckeringProperty;

    PuckeringProperty();
    // sourcePath is the image the style's normal texture is made from; it also becomes
    // the element's name.
    explicit PuckeringProperty(const QString& sourcePath);
    PuckeringProperty(const PuckeringProperty& other);
    ~PuckeringProperty() override;

    // Copies the style's values; the element's name, type and state stay.
    PuckeringProperty& operator=(const PuckeringProperty& other);
    // Same values (the name is not compared).
    bool operator==(const PuckeringProperty& other) const;
    bool operator!=(const PuckeringProperty& other) const { return !(*this == other); }

    // The built-in defaults of a style before Create.
    void Initialize();
    // Sets the name and the source path, the naming texts and the element type.
    void Create(const QString& sourcePath);
    // Back to the first preset choice.
    void Reset();

    // Loads a puckering style preset file; true when it was loaded.
    bool LoadFile(QString path) override;

    QString GetPuckeringSourceFilePath() const { return m_SourcePath; }

    // ---- render side ----
    // The faces the strip shows on: 0 both ("Both"), 1 the front, 2 the back; both for a
    // new style.
    PrintOverlayRenderType GetRenderType() const { return m_enRenderType; }
    void SetRenderType(PrintOverlayRenderType type) { m_enRenderType = type; }

    // The keyed record: "mapElement", "qsPuckeringSourceFilePath", "enRenderType" and
    // "iVersion" (1).
    void Save(TSVariantMap& map) override;
    // Reads the keyed record; a missing key leaves its value.
    void Load(const TSVariantMap& map, const QString& folder, unsigned int version);

  private:
    QString m_SourcePath;
    PrintOverlayRenderType m_enRenderType = PrintOverlayRenderType(0);
};

} // namespace Tessaline
