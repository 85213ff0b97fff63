#include "fabric/Basting.h"

#include <algorithm>

namespace Tessaline {

namespace BastingFile {

constexpr unsigned int kWholeTack = 2;

} // namespace BastingFile

Basting::Basting()
{
    SetName(QStringLiteral("Basting"));
}

void Basting::SelectLineAndPoint(unsigned int part)
{
    Element::Select();
    m_SelectedPart = static_cast<int>(std::min(part, BastingFile::kWholeTack));
}

} // namespace Tessaline
