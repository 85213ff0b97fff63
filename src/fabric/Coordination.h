#pragma once
// One colourway of the document: its name, position and main colour, and references to
// the entries every colourable item keeps for it. The references own nothing beyond a
// share of the entries; the registry rebuilds them (Library::UpdateColorWay) after the
// items change. A colourway made by Library::CreateCoordination instead carries new
// entries that Library::InsertCoordination hands over to the items.

#include "fabric/GrainLineInfo.h"
#include "mathsim/vec4.h"
#include "scene/Element.h"

#include <QtGui/QImage>

#include <memory>
#include <vector>

namespace Tessaline {

class ColorwayInfo;
class Material2D;

class Coordination : public Element {
  public:
    // Named, with the registry's number of colourways as its index.
    explicit Coordination(const QString& name = QString(), const QImage& image = QImage());
    Coordination(const Coordination& other);
    Coordination& operator=(const Coordination& other);
    ~Coordination() override;

    unsigned int GetIndex() const { return m_Index; }
    void SetIndex(unsigned int index) { m_Index = index; }
    const QImage& GetSnapShotImage() const { return m_SnapShotImage; }
    // Forgets the references and the images.
    void Delete();

    vec4 m_MainColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<QImage> m_ThumbnailImageList;
    // One entry per fabric of the registry's current fabric list, in order.
    std::vector<std::shared_ptr<ColorwayInfo>> m_FabricInfoList;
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
    // One entry per fabric shape of Library::GetAllFabricShape2DList, in order.
    std::vector<GrainLineInfo> m_GrainLineInfoList;

  private:
    unsigned int m_Index = 0;
    QImage m_SnapShotImage;
};

} // namespace Tessaline
