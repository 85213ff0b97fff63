#include "animation/WindController.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

namespace Tessaline {

namespace {

constexpr float kPi = 3.1415927f;
// Below this frequency the wind does not oscillate.
constexpr double kMinFrequency = 0.1;

} // namespace

WindController::WindController()
{
    Initialize();
}

WindController::~WindController() = default;

void WindController::Initialize()
{
    SetElementType(ElementType::WindController);
    SetName(QStringLiteral("Wind Controller"));
    m_fElapsedTime = 0.0f;
    SetVisible(false);
    std::srand(static_cast<unsigned int>(std::time(nullptr)));
}

bool WindController::Run(float dt, void*)
{
    const float oscillation = static_cast<double>(m_fFrequency) < kMinFrequency
                                  ? 1.0f
                                  : std::cos(m_fElapsedTime / m_fFrequency * 2.0f * kPi) + 0.5f;
    const int random = std::rand() % 100 - 50;
    m_fCurrentStrength = m_fStrength * oscillation *
                         (static_cast<float>(random) / 50.0f * m_fTurbulence / 25.0f + 1.0f);
    m_v3CurrentDirection = m_v3Direction;
    m_fElapsedTime += dt;
    return true;
}

} // namespace Tessaline
