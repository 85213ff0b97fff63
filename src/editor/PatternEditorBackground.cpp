#include "editor/PatternEditor.h"

#include "material/Background2D.h"

namespace Tessaline {

bool PatternEditor::CreateGhostBackground2D(const QString& path)
{
    m_pGhostBackground2D = std::make_unique<Background2D>(path);
    if (m_pGhostBackground2D->IsValidImage())
        return true;
    m_pGhostBackground2D.reset();
    return false;
}

void PatternEditor::SetBackground2D(Background2D* background, bool ghost)
{
    if (!background)
        return;
    if (ghost) {
        m_pGhostBackground2D.reset(background);
        background->SetEnabledEdit(true);
    } else {
        m_pBackground2D.reset(background);
    }
}

void PatternEditor::CopyBackground2D(Background2D*& target, Background2D* source)
{
    if (!source)
        return;
    // The copy is made before the old target goes, so that a source that is the target
    // itself is still there to be read.
    auto copy = std::make_unique<Background2D>(source->GetFilePath());
    copy->SetCenter(source->GetCenter());
    copy->SetAngle(source->GetAngle());
    copy->SetAlpha(source->GetAlpha());
    copy->SetScale(source->GetScale());
    delete target;
    target = copy.release();
}

bool PatternEditor::LoadBackground2D(TSVariantMap& map)
{
    m_pBackground2D = std::make_unique<Background2D>();
    m_pBackground2D->Load(map);
    m_pBackground2D->CreateImage();
    return m_pBackground2D->IsValidImage();
}

bool PatternEditor::DeleteBackground2D(bool ghost)
{
    std::unique_ptr<Background2D>& slot = ghost ? m_pGhostBackground2D : m_pBackground2D;
    if (!slot)
        return false;
    slot.reset();
    return true;
}

} // namespace Tessaline
