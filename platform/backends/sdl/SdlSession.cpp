#include "SdlSession.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace desktop {

SdlSession::SdlSession() {
    video_ = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    if (!video_) {
        error_ = SDL_GetError();
        return;
    }
    // Gamepads are a bonus: the game plays without them.
    pads_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    pictures_ = IMG_Init(IMG_INIT_PNG);
    fonts_ = TTF_Init() == 0;
}

SdlSession::~SdlSession() {
    if (fonts_) TTF_Quit();
    if (pictures_ != 0) IMG_Quit();
    if (pads_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    // The last one out lets SDL release what it holds beyond its subsystems (its D-Bus
    // connection, hints).
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
}

}  // namespace desktop
