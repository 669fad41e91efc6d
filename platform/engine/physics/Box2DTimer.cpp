// Box2D's profile timer, replaced. Debian's Box2D reads the wall clock six times for every
// island at every step to fill a profile that nothing here reads, and every moving ghost is an
// island of its own: those reads were a sixth of a crowded maze's frame. The library calls its
// timer through its own exported symbols, so these definitions, exported by any program that
// links the engine (platform/CMakeLists.txt), take its place. The profile then reads zero.
#include <box2d/b2_timer.h>

b2Timer::b2Timer() : m_start_sec(0), m_start_usec(0) {}

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const { return 0.0f; }
