#pragma once
// The editor of the sketch layer drawn over the 3D window (ElementType::SketchEditor). This holds
// what the undo commands and the registry use of it: its comment bubbles.

#include "annotation/CommentList.h"
#include "core/ui/ModeNames.h"
#include "editor/Editor2D.h"

namespace Tessaline {

class Camera;

class SketchEditor : public Editor2D {
  public:
    SketchEditor();
    // A layer read from its saved map. The layer's drawing (shapes, image, captured camera)
    // and its bubbles are not kept yet, so nothing of the map is read.
    SketchEditor(const TSVariantMap& map, unsigned int version, Camera* camera,
                 PATTERN_EDIT_MODE mode);
    ~SketchEditor() override;

    // Writes the layer's map; empty while the layer keeps no drawing.
    void Save(TSVariantMap& map) override;

    // The selected layer shows its bubbles; an unselected one hides them.
    void Select() override;
    void Unselect() override;
    // Unselects the layer's working shapes; it holds none yet.
    void ClearSelection() {}

    // The bubbles of the sketch; the editor does not own them.
    CommentList& GetCommentList() { return m_CommentList; }

    void ShowComments();
    void HideComments();

  private:
    CommentList m_CommentList;
};

} // namespace Tessaline
