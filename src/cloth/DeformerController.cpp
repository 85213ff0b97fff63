#include "cloth/DeformerController.h"

namespace Tessaline {

DeformerController::DeformerController()
{
    Initialize();
}

DeformerController::~DeformerController() = default;

void DeformerController::Initialize()
{
    SetElementType(ElementType::DeformerController);
}

bool DeformerController::Run(const PatternList&, const bool&)
{
    return false;
}

void DeformerController::ProcessUndoInfo() {}

} // namespace Tessaline
