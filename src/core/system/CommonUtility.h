#pragma once
// The switch that turns the fatal path of a failed assertion into a thrown exception, so
// that work whose internal failures the caller wants to survive (reading a foreign file,
// a test) can catch them instead of ending the program.

namespace Tessaline {

class CommonUtility {
  public:
    static void EnableThrowWhenAssert(bool enable);
    // Throws a std::exception (carrying no text) while the switch is on; otherwise returns.
    // The message is what the fatal dialog would show; it is not carried.
    static void ThrowAssertException(const char* message);

    // Off at load.
    static bool m_bThrowWhenAssert;
};

} // namespace Tessaline
