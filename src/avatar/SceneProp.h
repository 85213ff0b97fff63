#pragma once
// The record of a scene prop, an environment model placed in the 3D scene (furniture, a
// room): the root node of its tree and its import parameters. The registry keeps the
// scene props by identity; deleting the tree is explicit (Delete), not the destructor's.

#include "scene/ModelParameter.h"

namespace Tessaline {

class Transformer3D;

class SceneProp : public ModelParameter {
  public:
    SceneProp();
    ~SceneProp() override;

    Transformer3D* GetRoot() const { return m_pRoot; }
    // Takes the node only when it is not null.
    void SetRoot(Transformer3D* root);
    // Deletes the tree, forgets it, lets the registry delete what nothing refers to any
    // more, and resets the import parameters. Nothing without a root.
    void Delete();
    // Detaches the root from its parent node.
    void Detach();

  private:
    Transformer3D* m_pRoot = nullptr;
};

} // namespace Tessaline
