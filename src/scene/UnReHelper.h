#pragma once
// What the undo commands on styles and selections call to tell the rest of the program
// what they changed: panels, selection, views, the style lists and their thumbnails.
// Each forwards to the registry or to the editor's main frame. Entries that take an
// element type act only for the two style kinds with libraries, topstitch styles
// (ElementType::TopStitchStyleProperty) and puckering styles
// (ElementType::PuckeringProperty), and do nothing for any other type.

#include "scene/ElementType.h"

#include <vector>

namespace Tessaline {

class Editor2D;
class Element;
class MultiStitchProperty;
class PuckeringProperty;
class SelectedElement;
class SeamAllowanceProperty;
class StitchProperty;
class TopStitchStyleProperty;

// Shows the element's property panel on the editor's main frame; nothing unless both
// are given.
void UpdateProperty(Editor2D* editor, Element* element);
// Shows the element (null included) as the selection on the editor's main frame; nothing
// without an editor.
void UpdateSelection(Editor2D* editor, Element* element);
void RefreshRenderers();
void ClearSelection();
// Selects exactly the entries, then lets the editor's 3D side follow and the host's scene
// tree show the first entry (none for an empty list).
void RestoreSelection(Editor2D* editor, std::vector<SelectedElement>& selection);

// Refills the registry's current list of the style kind.
void RefreshCurrentStyleList(ElementType type);
// Topstitch styles only: the colourways' references to the topstitch styles' stitch
// materials are rebuilt (Library::UpdateColorWayRelatedTopStitchStyleProperty).
void UpdateColorWay(ElementType type);
// Rebuilds the main frame's list widget of the type; nothing without an editor.
void RenewListWidget(Editor2D* editor, ElementType type);

// Topstitch styles only: each selected element of the editor that is a topstitch style
// updates its thumbnail, then the list widget's thumbnails are renewed.
void RecalculateAndUpdateThumbnail(Editor2D* editor, ElementType type);
// Every current topstitch style updates its thumbnail, then the list widget's thumbnails
// are renewed.
void UpdateTopStitchStyleThumbnailOnListWidget();
// Every puckering style of the registry's full library updates its thumbnail, then the
// list widget is rebuilt.
void UpdatePuckeringStyleThumbnailOnListWidget();
// Renews the colourway dialog, and in colourway play mode also its 3D viewer; nothing
// without a main frame.
void RenewColorWayDialog();
// Clears the fixed flag of every style of the kind's full library.
void UnFixAllElement(ElementType type);

// The changed styles of the kind reach the pattern editor's lines and the style panel.
void RefreshElementStylePropertyToPatternEditor(ElementType type);
// Topstitch styles only: the topstitch styles concerned (the listed ones, or those whose
// stitches use the listed properties; no style uses a seam-allowance property) are
// re-applied to the lines that use them, and the main frame's style panel is refreshed,
// also when no style is concerned.
void RefreshTopStitchStylePropertyToThickParametricLine(ElementType type,
                                                        std::vector<TopStitchStyleProperty*> list);
void RefreshTopStitchStylePropertyToThickParametricLine(ElementType type,
                                                        std::vector<StitchProperty*> list);
void RefreshTopStitchStylePropertyToThickParametricLine(ElementType type,
                                                        std::vector<MultiStitchProperty*> list);
void RefreshTopStitchStylePropertyToThickParametricLine(ElementType type,
                                                        std::vector<PuckeringProperty*> list);
void RefreshTopStitchStylePropertyToThickParametricLine(ElementType type,
                                                        std::vector<SeamAllowanceProperty*> list);
// Puckering styles only: the puckering styles are re-applied to the lines that use them.
void RefreshPuckeringPropertyToThickParametricLine(ElementType type,
                                                   std::vector<PuckeringProperty*> list);

} // namespace Tessaline
