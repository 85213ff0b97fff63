#pragma once
// A rigid 3D accessory of the garment made from a polygon model: a mesh object hanging under
// a 3D transformer of its own, which can be glued to a pattern triangle so that the trim
// rides on the simulated cloth.

#include "fabric/ColorwayInfoList.h"
#include "scene/Element.h"
#include "scene/GlueData.h"

#include <QtCore/QString>

namespace Tessaline {

class MatShape;
class Pattern;
class PatternList;
class Transformer3D;

class TrimObject : public Element, public ColorwayInfoList {
  public:
    TrimObject();
    ~TrimObject() override;
    TrimObject(const TrimObject&) = delete;
    TrimObject& operator=(const TrimObject&) = delete;

    MatShape* GetMeshObject() const { return m_pMeshObject; }
    QString GetFileName() const { return m_TrimName; }

  private:
    void Initialize();

    bool m_LockRatio = false;
    float m_SizeRatio = 1.0f;
    MatShape* m_pMeshObject = nullptr;
    QString m_TrimName;
    // Mesh object, transformer, selection, visibility and glue (TrimObjectParts.cpp)
  public:
    // A trim made from another object's mesh object (a button head's): a trim copy of the
    // mesh object under a new transformer that copies the source's 3D transformer and
    // hangs under the same parent. The source must hang under a 3D transformer.
    explicit TrimObject(MatShape* source);
    MatShape* GetMatShape() const { return m_pMeshObject; }
    // The mesh object's parent when it is a 3D transformer; null otherwise.
    virtual Transformer3D* GetTransformer3D() const;
    // Whether any material mesh of the trim is selected; false without a mesh object.
    virtual bool IsSelectedForDelete();
    // Select or unselect every material mesh.
    void Select() override;
    void Unselect() override;
    // The transformer's visibility; false without one.
    bool IsVisible() const override;
    // The visibility of the transformer and of the mesh object, where they exist.
    void SetVisible(bool visible) override;
    // A copy of the transformer's glue data; an unglued record without a transformer.
    GlueData GetGlueData() const;
    bool IsGlued() override;
    // The pattern the transformer is glued to; null when unglued or without transformer.
    Pattern* GetPattern() const;

  private:
    // Gives back the transformer (with its subtree) and the mesh object once unreferenced.
    void DeleteMeshObjectAndTransformer();

    // Record (TrimObject.cpp)
  public:
    // "qsTrimName" (an empty trim name first becomes "Trim_" and the element's identity
    // number), "mapTF3D" (the transformer's record, which holds the mesh object; without
    // "mapGlueData" when withoutGlue is set) and "mapColorwayInfo" (the colourways).
    virtual void Save(TSVariantMap& map, bool withoutGlue);
    using Element::Save;
    // Reads the record of Save into a trim without a mesh object: the transformer from
    // "mapTF3D" (its glue resolved against the patterns, patternBase added to the stored
    // places), whose first scene object must be the mesh object, then the name and the
    // colourways (without "mapColorwayInfo" the model's own material becomes colourway 0's).
    // False, with nothing made, when the transformer holds no mesh object first.
    virtual bool Load(const TSVariantMap& map, const PatternList& patterns,
                      unsigned int patternBase, const QString& folder);
    using Element::Load;
};

} // namespace Tessaline
