#include "editor/Editor2D.h"

#include "scene/UnReFunction.h"

namespace Tessaline {

Editor2D::Editor2D()
{
    SetName(QStringLiteral("2D Editor"));
}

Editor2D::~Editor2D() = default;

void Editor2D::UpdateSelectionChangedElementListOn3D() {}

void Editor2D::StartOverOperation() {}

} // namespace Tessaline
