#include "scene/Controller.h"

#include "scene/Transformer.h"

namespace Tessaline {

Controller::Controller()
{
    Initialize();
}

Controller::~Controller() = default;

void Controller::Initialize()
{
    m_bPlaying = true;
}

void Controller::Detach()
{
    if (Transformer* parent = GetParent())
        parent->DetachController(this);
}

bool Controller::Run(float, void*)
{
    return false;
}

void Controller::SetPlay(bool playing)
{
    m_bPlaying = playing;
}

} // namespace Tessaline
