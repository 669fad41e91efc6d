#pragma once

#include <string>
#include <vector>

namespace engine {
class Engine;
}

class AdJournal;

// The mediation inspector's content for QA: the configuration, the placements and their
// waterfalls, the steps of each placement's last request, the pacing, the adapters, the
// consent and the last ad events. It reads the mediation controller, its adapters and the
// journal, and changes nothing; the window's overlay and the driver show the same lines.
class AdInspector {
public:
    static std::vector<std::string> lines(engine::Engine& engine, const AdJournal& journal);

    // Whole seconds since 1970 UTC as "HH:MM:SS" (UTC), "never" for 0.
    static std::string clockText(long long seconds);
};
