#include "material/PrintTextureList.h"

namespace Tessaline {

void PrintTextureList::RepeatGraphic(GraphicRepeatType repeat)
{
    for (PrintTexture* graphic : *this)
        if (graphic)
            graphic->SetRepeatType(repeat);
}

} // namespace Tessaline
