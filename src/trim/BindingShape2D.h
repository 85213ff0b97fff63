#pragma once
// The inner line of a binding item: an open inner shape of the bound pattern, inside it and
// parallel to the bound stretch at the binding's width. The strip's bottom edge is sewn
// to it.

#include "shape/Shape2D.h"

namespace Tessaline {

class BindingShape2D : public Shape2D {
  public:
    BindingShape2D() = default;
    ~BindingShape2D() override;

    bool IsBindingShape() const override { return true; }
};

} // namespace Tessaline
