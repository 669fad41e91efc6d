#pragma once

// SIGTERM and SIGINT as a request to end cleanly: the running frame finishes, what is not
// saved yet is saved, and the program exits, instead of dying with unsaved writes.
class StopSignal {
public:
    static void install();
    // The signal that asked to stop, 0 while none has.
    static int received();
    // Forgets a received signal (tests).
    static void reset();
};
