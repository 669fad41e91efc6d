#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

// A sound loaded by resource path ("sounds/win"). Its duration lets a backend
// without audio output still tell when a play ends.
struct AudioClip {
    std::string path;
    double duration = 0.0;
    std::filesystem::path file;
};

using ClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
