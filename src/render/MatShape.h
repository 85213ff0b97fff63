#pragma once
// The scene object that shows one render geometry (Shape) in the 3D window: every pattern
// piece, trim, avatar body part and imported object is drawn through one. It hangs under
// a 3D transformer and holds a counted reference on its shape.
//
// This holds the shape link and the element part of the record, which the 3D hierarchy
// records need; the material meshes, drawing and the rest of the record belong to the
// rendering subsystem and are not here yet.

#include "scene/SceneObject.h"

#include <QtCore/QString>

#include <map>

class TSVariantMap;

namespace Tessaline {

class Shape;

class MatShape : public SceneObject {
  public:
    MatShape();
    ~MatShape() override;
    MatShape(const MatShape&) = delete;
    MatShape& operator=(const MatShape&) = delete;

    // Named "MatShape_<identity>", element type 22, no shape.
    void Initialize();
    // Drops the reference on the shape.
    void Clear();

    // Takes shape (a counted reference; the shape stays the registry's). registerInLibrary
    // would also list it among the registry's shapes, which are not kept yet.
    void CreateShape(Shape* shape, bool registerInLibrary);
    // The render geometry; null for an object without geometry.
    Shape* GetShape() const { return m_pShape; }

    // Nothing without geometry; otherwise the element record under "mapElement".
    void Save(TSVariantMap& map) override;
    // Reads the element record under "mapElement" when present. shapes (render shapes by
    // saved identity) and folder serve the geometry records, not read yet.
    virtual void Load(const TSVariantMap& map, unsigned int version,
                      std::map<unsigned int, Shape*>& shapes, const QString& folder);

  private:
    Shape* m_pShape = nullptr;
};

} // namespace Tessaline
