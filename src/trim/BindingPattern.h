#pragma once
// The simulated strip of cloth of a binding: a trim pattern in the garment's pattern list,
// one per chain of linked binding items. It knows the binding it belongs to.

#include "pattern/Pattern.h"

namespace Tessaline {

class Binding;

class BindingPattern : public Pattern {
  public:
    BindingPattern() = default;
    ~BindingPattern() override;

    bool IsBindingPattern() const override { return true; }
    Binding* GetConnectedBinding() const { return m_pConnectedBinding; }
    void SetConnectedBinding(Binding* binding) { m_pConnectedBinding = binding; }

  private:
    Binding* m_pConnectedBinding = nullptr;
};

} // namespace Tessaline
