#pragma once
// One colour attachment of a frame buffer: the texture bound to it, owned by the frame
// buffer that holds the record.

namespace Tessaline {

class Texture;

class ColorAttachments {
  public:
    explicit ColorAttachments(Texture* t = nullptr) : texture(t) {}
    virtual ~ColorAttachments() = default;
    ColorAttachments(const ColorAttachments&) = default;
    ColorAttachments& operator=(const ColorAttachments&) = default;

    Texture* texture = nullptr;
};

} // namespace Tessaline
