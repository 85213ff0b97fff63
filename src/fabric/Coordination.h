#pragma once
// One colourway of the document: its name, position, main colour, snapshot and six
// thumbnails, and references to the entries every colourable item keeps for it (the
// column of this colourway in all the items' lists). The references share the entries;
// the registry rebuilds them (Library::UpdateColorWay) after the items change. A
// colourway made by Library::CreateCoordination instead carries new entries that
// Library::InsertCoordination hands over to the items.

#include "fabric/GrainLineInfo.h"
#include "mathsim/vec4.h"
#include "scene/Element.h"

#include <QtGui/QImage>

#include <memory>
#include <vector>

class QSize;

namespace Tessaline {

class ColorwayInfo;
class Material2D;

class Coordination : public Element {
  public:
    // Named, with the registry's number of colourways as its index.
    explicit Coordination(const QString& name = QString(), const QImage& snapshot = QImage());
    Coordination(const Coordination& other);
    Coordination& operator=(const Coordination& other);
    ~Coordination() override;

    // Name "Coordination", no references, index 0, main colour not computed.
    void Initialize();
    void Clear() {}
    // Lets go of every referenced entry, leaving empty reference lists, and of the images.
    void Delete();
    // Selects the colourway and makes it current, with undo and list renewal.
    void Select() override;

    unsigned int GetIndex() const { return m_Index; }
    void SetIndex(unsigned int index) { m_Index = index; }
    QImage GetSnapShot() const { return m_SnapShot; }
    void SetSnapShot(QImage& snapshot) { m_SnapShot = snapshot; }
    const vec4& GetMainColor() const { return m_MainColor; }
    void SetMainColor(const vec4& colour) { m_MainColor = colour; }
    // Thumbnail i (front, left, back, then the same with the avatar); null out of range.
    QImage GetThumbanaiIImage(int i) const;
    const std::vector<QImage>& GetThumbnailImageList() const { return m_ThumbnailImageList; }

    // When not yet computed (a negative colour channel): the mean colour of the thumbnail
    // of the front face of this colourway's entry of every referred fabric, the last such
    // fabric in list order winning.
    void UpdateMainColor();

    // The name only (the element's sequential record).
    bool Save(FILE* file);
    bool Load(FILE* file, unsigned int version);
    // "qsName", "v4MainColor" and, with the host's main frame, the six thumbnails taken
    // with this colourway current.
    void Save(TSVariantMap& map) override;
    // Name and main colour (kept when missing) and six thumbnails: those of the six keys,
    // or, in the older layout with one picture in the map itself, that picture and five
    // null ones.
    void Load(const TSVariantMap& map, unsigned int version) override;
    // The host's capture of the 3D view at that size under key; nothing for a null capture.
    void SaveThumbnailAsNewMapkey(TSVariantMap& map, const QString& key, const QSize& size, bool);
    static QImage LoadThumbnailImage(const TSVariantMap& map, const QString& key);

    // One entry per fabric of the registry's current fabric list, in order.
    std::vector<std::shared_ptr<ColorwayInfo>> m_FabricInfoList;
    // One entry per print texture of the document.
    std::vector<std::shared_ptr<ColorwayInfo>> m_PrintTextureInfoList;
    // One list per button head style of the current head style list, in order, with one
    // entry per rendering mesh of the style.
    std::vector<std::vector<std::shared_ptr<ColorwayInfo>>> m_ButtonHeadInfoList;
    // One entry per buttonhole style of the current hole style list that wears a fabric.
    std::vector<std::shared_ptr<ColorwayInfo>> m_ButtonHoleInfoList;
    // Five entries per style of the current topstitch style list (style-major, stitch kinds
    // 0 to 4): the kind's material set, null where the style has no such stitch kind.
    std::vector<std::shared_ptr<Material2D>> m_TopStitchMaterialList;
    // Laid out as m_TopStitchMaterialList: the kind's colour list entry, null where the
    // stitch kind has no colour list of its own.
    std::vector<std::shared_ptr<ColorwayInfo>> m_StitchInfoList;
    // Per zipper of the pattern editor: its tape's entry, its slider's and puller's sets.
    std::vector<std::shared_ptr<ColorwayInfo>> m_ZipperTapeInfoList;
    std::vector<std::shared_ptr<Material2D>> m_ZipperSliderMaterialList;
    std::vector<std::shared_ptr<Material2D>> m_ZipperPullerMaterialList;
    // One entry per fabric shape of Library::GetAllFabricShape2DList, in order.
    std::vector<GrainLineInfo> m_GrainLineInfoList;
    // One entry per trim object of the pattern editor, in order.
    std::vector<std::shared_ptr<ColorwayInfo>> m_TrimObjectInfoList;

  private:
    unsigned int m_Index = 0;
    QImage m_SnapShot;
    vec4 m_MainColor{-1.0f, -1.0f, -1.0f, 1.0f};
    std::vector<QImage> m_ThumbnailImageList;
};

} // namespace Tessaline
