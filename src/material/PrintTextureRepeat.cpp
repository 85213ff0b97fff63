#include "material/GraphicRepeatType.h"
#include "material/PrintTexture.h"

namespace Tessaline {

void PrintTexture::SetRepeatType(int repeat)
{
    if (repeat < GRAPHIC_REPEAT_NONE || repeat > GRAPHIC_REPEAT_PATTERN)
        return;
    m_RepeatType = repeat;
}

} // namespace Tessaline
