#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/render/Sprite.h"

namespace engine {

class Log;

// Pictures and sounds by resource path, under the content folder:
// sprites/PATH.png and sounds/PATH.wav.
class Resources {
public:
    Resources(Log& log, std::filesystem::path contentDir);

    // nullptr (and an error line) when the sound is missing or unreadable.
    ClipRef clip(std::string_view path);
    bool hasSprite(std::string_view path) const;
    // An empty sprite (and a warning) when the picture is missing.
    Sprite sprite(std::string_view path) const;
    std::filesystem::path spriteFile(std::string_view path) const;
    const std::filesystem::path& contentDir() const { return dir_; }

private:
    Log& log_;
    std::filesystem::path dir_;
    std::map<std::string, ClipRef, std::less<>> clips_;
};

// Length of a PCM WAV file in seconds; a negative value when it is not one.
double wavDurationSeconds(const std::filesystem::path& file);

}  // namespace engine
