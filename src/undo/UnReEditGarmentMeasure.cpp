#include "undo/UnReEditGarmentMeasure.h"

#include "tool/GarmentMeasure.h"

#include <algorithm>
#include <memory>

namespace Tessaline {

UnReEditGarmentMeasure::UnReEditGarmentMeasure(Editor2D* editor,
                                               std::vector<GarmentMeasure*> measures,
                                               std::vector<GarmentMeasure*> copies)
    : UnReFunctionCloth(editor, QString()), m_Measures(std::move(measures)),
      m_Copies(std::move(copies))
{
}

UnReEditGarmentMeasure::~UnReEditGarmentMeasure()
{
    for (GarmentMeasure* copy : m_Copies)
        delete copy;
}

void UnReEditGarmentMeasure::Undo(Editor2D*)
{
    const std::size_t count = std::min(m_Measures.size(), m_Copies.size());
    for (std::size_t i = 0; i < count; ++i) {
        GarmentMeasure* const live = m_Measures[i];
        GarmentMeasure* const kept = m_Copies[i];
        if (!live || !kept)
            continue;
        // Without a copy of the live state the exchange would lose it: the pair stays as is.
        const std::unique_ptr<GarmentMeasure> current(live->Copy());
        if (!current)
            continue;
        live->SetPreGarmentMeasureInformation(kept);
        kept->SetPreGarmentMeasureInformation(current.get());
    }
}

void UnReEditGarmentMeasure::Redo(Editor2D* editor)
{
    Undo(editor);
}

} // namespace Tessaline
