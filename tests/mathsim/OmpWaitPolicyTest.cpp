#include "mathsim/waitpolicy/OmpWaitPolicy.h"

#include <gtest/gtest.h>

#include <omp.h>

#include <cstdlib>
#include <string>

namespace {

// The OpenMP runtime's own account of the settings it read at load.
std::string RuntimeSettings()
{
    testing::internal::CaptureStderr();
    omp_display_env(1);
    return testing::internal::GetCapturedStderr();
}

} // namespace

TEST(OmpWaitPolicy, RuntimeWaitsPassivelyAndTheEnvironmentIsLeftAsItWas)
{
    if (!OmpWaitPolicy::IsSetByLibrary())
        GTEST_SKIP() << "the test environment names a wait policy of its own";
    const std::string settings = RuntimeSettings();
    EXPECT_NE(settings.find("GOMP_SPINCOUNT = '0'"), std::string::npos) << settings;
    EXPECT_EQ(std::getenv("OMP_WAIT_POLICY"), nullptr);
    // Taking the setting out again changes nothing.
    OmpWaitPolicy::RestoreEnvironment();
    EXPECT_EQ(std::getenv("OMP_WAIT_POLICY"), nullptr);
}
