#include "EngineTypes.h"

#include "AudioSource.h"
#include "Button.h"
#include "Canvas.h"
#include "Image.h"
#include "Text.h"
#include "TypeRegistry.h"

namespace engine {

void registerEngineTypes(TypeRegistry& registry) {
    registry.add<Canvas>("Canvas");
    registry.add<Text>("Text");
    registry.add<Image>("Image");
    registry.add<Button>("Button");
    registry.add<AudioSource>("AudioSource");
}

}  // namespace engine
