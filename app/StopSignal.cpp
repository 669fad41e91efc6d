#include "app/StopSignal.h"

#include <csignal>
#include <initializer_list>

namespace {

volatile std::sig_atomic_t stopSignal = 0;

extern "C" void onStopSignal(int signal) { stopSignal = signal; }

}  // namespace

void StopSignal::install() {
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    // No SA_RESTART: a blocking wait ends early and the loop sees the request.
    for (const int signal : {SIGTERM, SIGINT}) sigaction(signal, &action, nullptr);
}

int StopSignal::received() { return stopSignal; }

void StopSignal::reset() { stopSignal = 0; }
