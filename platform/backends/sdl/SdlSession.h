#pragma once

#include <string>

namespace desktop {

// The SDL libraries a window needs (video, events, gamepads, PNG pictures, fonts),
// started for as long as it lives. SDL counts the starts, so windows may come and go.
class SdlSession {
public:
    SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;
    ~SdlSession();

    // Whether the video started; `error()` says why not.
    bool ok() const { return video_; }
    const std::string& error() const { return error_; }

private:
    bool video_ = false;
    bool pads_ = false;
    bool fonts_ = false;
    int pictures_ = 0;
    std::string error_;
};

}  // namespace desktop
