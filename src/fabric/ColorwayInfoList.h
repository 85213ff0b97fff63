#pragma once
// The per-colourway entries of a fabric or trim: entry i belongs to colourway i of the
// document. Entries are shared: the registry's colourways and the undo records keep the
// entries they hand back, so erasing an entry deletes nothing.
//
// A lookup never reads past the list: an index beyond it gives null, and the current
// colourway of a list shorter than the document's colourways is its first entry.

#include "material/MaterialFaceType.h"

#include <QtCore/QString>

#include <memory>
#include <vector>

class TSVariantMap;

namespace Tessaline {

class ColorwayInfo;
class FaceMaterial;
class Texture;

class ColorwayInfoList {
  public:
    // One entry per colourway of the document (at least one).
    ColorwayInfoList();
    virtual ~ColorwayInfoList();
    ColorwayInfoList(const ColorwayInfoList&) = delete;
    ColorwayInfoList& operator=(const ColorwayInfoList&) = delete;

    unsigned int GetColorwayInfoCount() const
    {
        return static_cast<unsigned int>(m_ColorwayInfoList.size());
    }
    // The entry of the current colourway; of the given one (null beyond the list).
    ColorwayInfo* GetColorwayInfo() const;
    ColorwayInfo* GetColorwayInfo(unsigned int index) const;
    std::shared_ptr<ColorwayInfo> GetSharedColorwayInfo(unsigned int index) const;
    // Inserts at index (at most the count; beyond it the entry is appended).
    void InsertColorwayInfo(unsigned int index, std::shared_ptr<ColorwayInfo> info);
    // Removes the entry; nothing beyond the list.
    void EraseColorwayInfo(unsigned int index);

    // The current colourway's material of the face, or the front material when the face
    // has none of its own; null without entry.
    FaceMaterial* GetFaceMaterial(const MaterialFaceType& face) const;
    FaceMaterial* GetFaceMaterial(unsigned int colourway, const MaterialFaceType& face) const;
    // The material stored for the face in the current colourway; null when none.
    FaceMaterial* GetRealFaceMaterial(const MaterialFaceType& face) const;
    // The base colour texture of the face material.
    Texture* GetTexture(const MaterialFaceType& face) const;
    // Whether every entry holds equal colours and the same textures as other's.
    bool IsEqual(const ColorwayInfoList& other) const;

    // "listColorwayInfo", one map per entry. A missing or empty list reads as one default
    // entry, so that the item always has a current colourway.
    void SaveColorwayInfoList(TSVariantMap& map) const;
    void LoadColorwayInfoList(const TSVariantMap& map, const QString& documentFolder);

  private:
    std::vector<std::shared_ptr<ColorwayInfo>> m_ColorwayInfoList;
};

} // namespace Tessaline
