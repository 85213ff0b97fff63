#include "render/VertexBufferUtility.h"

#include "pattern/Pattern.h"
#include "render/IRenderable.h"
#include "render/IndexBuffer.h"
#include "render/Shape.h"
#include "render/VertexBuffer.h"
#include "render/VertexBuffers.h"

namespace Tessaline {

namespace {

void MarkShapeSlotsDirty(const Shape* shape, unsigned int first, unsigned int count)
{
    if (!shape)
        return;
    const std::vector<VertexBuffer*>& shapeBuffers = shape->GetVertexBuffers();
    for (unsigned int slot = first; slot < first + count && slot < shapeBuffers.size(); ++slot) {
        if (shapeBuffers[slot])
            shapeBuffers[slot]->MakeDirty();
    }
}

void MarkSetLocationsDirty(const IRenderable* renderable, unsigned int first, unsigned int count)
{
    const VertexBuffers* set = renderable ? renderable->GetVBO() : nullptr;
    if (!set)
        return;
    for (unsigned int location = first; location < first + count; ++location) {
        if (VertexBuffer* buffer = set->GetVertexBuffer(static_cast<VertexLocations>(location)))
            buffer->MakeDirty();
    }
}

} // namespace

void VertexBufferUtility::MakeDirtyPosition(const Shape* shape)
{
    MarkShapeSlotsDirty(shape, LOCATION_POSITION, 1);
    // A button head's 3D positions have a buffer of their own beside the shape's.
    const Pattern* pattern = shape ? shape->GetPattern() : nullptr;
    if (VertexBuffer* positions3D = pattern ? pattern->GetPosition3DVertexBuffer() : nullptr)
        positions3D->MakeDirty();
}

void VertexBufferUtility::MakeDirtyNormal(const Shape* shape)
{
    MarkShapeSlotsDirty(shape, LOCATION_NORMAL, 1);
}

void VertexBufferUtility::MakeDirtyTextureCoord(const Shape* shape)
{
    MarkShapeSlotsDirty(shape, LOCATION_TEXCOORD0, VertexBuffers::GetMaxTexCoordCount());
}

void VertexBufferUtility::MakeDirtyColor(const Shape* shape)
{
    MarkShapeSlotsDirty(shape, LOCATION_COLOR, 1);
}

void VertexBufferUtility::MakeDirtyPosition(const IRenderable* renderable)
{
    MarkSetLocationsDirty(renderable, LOCATION_POSITION, 1);
}

void VertexBufferUtility::MakeDirtyNormal(const IRenderable* renderable)
{
    MarkSetLocationsDirty(renderable, LOCATION_NORMAL, 1);
}

void VertexBufferUtility::MakeDirtyTextureCoord(const IRenderable* renderable)
{
    MarkSetLocationsDirty(renderable, LOCATION_TEXCOORD0, VertexBuffers::GetMaxTexCoordCount());
}

void VertexBufferUtility::MakeDirtyColor(const IRenderable* renderable)
{
    MarkSetLocationsDirty(renderable, LOCATION_COLOR, 1);
}

void VertexBufferUtility::MakeDirtyIndex(const IRenderable* renderable)
{
    const VertexBuffers* set = renderable ? renderable->GetVBO() : nullptr;
    if (set && set->GetIndexBuffer())
        set->GetIndexBuffer()->MakeDirty();
}

} // namespace Tessaline
