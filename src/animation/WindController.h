#pragma once
// The wind of the scene (ElementType::WindController, "Wind Controller"): the wind
// property record the solver reads, and a controller that turns the user's strength,
// frequency and turbulence into the strength and direction of each sub-step. Its creator
// adds it to the registry's controller list, where stepping copies its record into the
// garment's solver settings.
//
// This holds the record, the step and the plain wind accessors; the gizmo (matrix,
// drawing, moves) comes with the animation subsystem.

#include "mathsim/solver/WindProperty.h"
#include "scene/Controller.h"

namespace Tessaline {

class WindController : public WindProperty, public Controller {
  public:
    WindController();
    ~WindController() override;

    // ElementType::WindController, named "Wind Controller", hidden, no time elapsed;
    // seeds the C library's random generator with the calendar time.
    void Initialize();

    // One sub-step of dt seconds: the current strength is the strength times the
    // oscillation (period: the frequency, from 0.1 s on) times a random turbulence factor;
    // the current direction is the direction.
    bool Run(float dt, void* data) override;

    // The record alone, as the solver takes it.
    const WindProperty& GetWindProperty() const { return *this; }

    bool GetActivate() const { return m_bActivate; }
    void SetActivate(bool activate) { m_bActivate = activate; }
    // 0 spherical, 1 planar.
    int GetWindType() const { return m_bWindType ? 1 : 0; }
    void SetWindType(int type) { m_bWindType = type != 0; }
    float GetStrength() const { return m_fStrength; }
    void SetStrength(float strength) { m_fStrength = strength; }
    float GetDecay() const { return m_fDecay; }
    void SetDecay(float decay) { m_fDecay = decay; }
    float GetFrequency() const { return m_fFrequency; }
    void SetFrequency(float frequency) { m_fFrequency = frequency; }
    float GetTurbulence() const { return m_fTurbulence; }
    void SetTurbulence(float turbulence) { m_fTurbulence = turbulence; }
    float GetElapsedTime() const { return m_fElapsedTime; }

  private:
    float m_fElapsedTime = 0.0f;
};

} // namespace Tessaline
