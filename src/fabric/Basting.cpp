#include "fabric/Basting.h"

#include <algorithm>

namespace Tessaline {

namespace {

constexpr unsigned int kWholeTack = 2;

} // namespace

Basting::Basting()
{
    SetName(QStringLiteral("Basting"));
}

void Basting::SelectLineAndPoint(unsigned int part)
{
    Element::Select();
    m_SelectedPart = static_cast<int>(std::min(part, kWholeTack));
}

void Basting::Save(TSVariantMap& /*map*/) {}

} // namespace Tessaline
