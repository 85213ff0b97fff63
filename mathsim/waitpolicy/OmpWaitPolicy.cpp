#include "mathsim/waitpolicy/OmpWaitPolicy.h"

#include <cstdlib>

namespace {

constexpr const char* kWaitPolicyVariable = "OMP_WAIT_POLICY";
constexpr const char* kSpinCountVariable = "GOMP_SPINCOUNT";

bool g_setByLibrary = false;

// Runs when the library loads, before the OpenMP runtime reads its environment.
__attribute__((constructor)) void ChoosePassiveWaitPolicy()
{
    if (std::getenv(kWaitPolicyVariable) || std::getenv(kSpinCountVariable))
        return;
    g_setByLibrary = setenv(kWaitPolicyVariable, "PASSIVE", 0) == 0;
}

} // namespace

bool OmpWaitPolicy::IsSetByLibrary()
{
    return g_setByLibrary;
}

void OmpWaitPolicy::RestoreEnvironment()
{
    if (g_setByLibrary)
        unsetenv(kWaitPolicyVariable);
}
