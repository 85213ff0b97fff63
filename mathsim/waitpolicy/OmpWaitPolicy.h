#pragma once

// How the OpenMP runtime's idle threads wait. The runtime reads its wait policy from the
// environment once, when it loads, and offers no call to change it later; by default its
// threads spin for a while at every join and between parallel regions, which on a machine
// shared with other work takes processors from that work and from the solver's own threads.
//
// This small library (libQorOmpWaitPolicy, needed by QorMathSimulate after the OpenMP runtime,
// so that the dynamic loader runs its initialiser before the runtime's) sets
// OMP_WAIT_POLICY=PASSIVE in the environment when it loads, unless the environment already
// names a policy (OMP_WAIT_POLICY or GOMP_SPINCOUNT): a user's own choice stands. Idle threads
// then sleep at once. QorMathSimulate takes the setting out of the environment again when it
// loads, after the runtime has read it, so that programs started from here see the user's
// environment unchanged. A program that loaded the OpenMP runtime before this library (one
// that opens QorMathSimulate later by hand) keeps the runtime's default.
class OmpWaitPolicy {
  public:
    // Whether the passive policy was set here at load (false: the environment named one).
    static bool IsSetByLibrary();
    // Takes the setting made at load out of the environment; no effect otherwise.
    static void RestoreEnvironment();
};
