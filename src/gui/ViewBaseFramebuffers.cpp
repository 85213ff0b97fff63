// ViewBase: the frame buffers made in the view's context.
#include "gui/ViewBase.h"

#include "render/Framebuffer.h"
#include "render/TSFrmaeBufferObject.h"

#include <exception>

namespace Tessaline {

Framebuffer* ViewBase::CreateFramebuffer()
{
    try {
        return new Framebuffer(this);
    } catch (const std::exception&) {
        return nullptr;
    }
}

TSFrmaeBufferObject* ViewBase::CreateSampledFramebuffer(unsigned width, unsigned height,
                                                        unsigned samples,
                                                        unsigned colorAttachmentCount,
                                                        bool withDepth, bool floatColor,
                                                        bool seamPuckeringOutput)
{
    try {
        return new TSFrmaeBufferObject(width, height, samples, colorAttachmentCount, withDepth,
                                       floatColor, seamPuckeringOutput, this);
    } catch (const std::exception&) {
        return nullptr;
    }
}

} // namespace Tessaline
