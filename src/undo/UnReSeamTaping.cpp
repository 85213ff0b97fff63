#include "undo/UnReSeamTaping.h"

#include "geometry2d/Line.h"

#include <QtCore/QObject>

namespace Tessaline {

UnReSeamTaping::Taping UnReSeamTaping::Taping::Of(const Line& line)
{
    Taping taping;
    taping.on = line.IsSeamTaping();
    taping.width = line.GetSeamTapingWidth();
    taping.stretch = line.GetSeamTapingStretch();
    taping.shear = line.GetSeamTapingShear();
    taping.bending = line.GetSeamTapingBending();
    return taping;
}

void UnReSeamTaping::Taping::ApplyTo(Line& line) const
{
    if (line.IsSeamTaping() != on)
        line.SetLineToSeamTaping(on);
    line.SetSeamTapingWidth(width);
    if (!on)
        return;
    line.SetSeamTapingStretch(stretch);
    line.SetSeamTapingShear(shear);
    line.SetSeamTapingBending(bending);
}

UnReSeamTaping::UnReSeamTaping(Editor2D* editor, const std::vector<Line*>& lines,
                               const std::vector<Taping>& before)
    : UnReFunctionCloth(editor, QObject::tr("Seam Taping")), m_Lines(lines), m_Before(before)
{
    for (Line* line : m_Lines)
        m_After.push_back(line ? Taping::Of(*line) : Taping());
}

UnReSeamTaping::~UnReSeamTaping() = default;

void UnReSeamTaping::Undo(Editor2D* editor)
{
    UnReFunctionCloth::Undo(editor);
    Apply(m_Before);
}

void UnReSeamTaping::Redo(Editor2D* editor)
{
    UnReFunctionCloth::Redo(editor);
    Apply(m_After);
}

void UnReSeamTaping::Apply(const std::vector<Taping>& tapings)
{
    for (std::size_t i = 0; i < m_Lines.size() && i < tapings.size(); ++i) {
        if (m_Lines[i])
            tapings[i].ApplyTo(*m_Lines[i]);
    }
}

} // namespace Tessaline
