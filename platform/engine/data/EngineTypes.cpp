/*
 * Ties each of the engine's own component classes to the text that content and "Type.member" calls
 * use for it.
 */
#include "EngineTypes.h"

#include "TypeRegistry.h"
#include "platform/engine/audio/AudioSource.h"
#include "platform/engine/physics/Body.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CircleCollider.h"
#include "platform/engine/render/Animator.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Light.h"
#include "platform/engine/render/ShapeRenderer.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace engine {

// The name is what TypeRegistry::find is asked for later. EntryPoints.cpp answers "is not a
// registered type" when that lookup fails, even if the object has such a component, so a new
// component type needs its line here.
void registerEngineTypes(TypeRegistry& registry) {
    registry.add<Canvas>("Canvas");
    registry.add<Text>("Text");
    registry.add<Image>("Image");
    registry.add<Button>("Button");
    registry.add<AudioSource>("AudioSource");
    registry.add<ShapeRenderer>("ShapeRenderer");
    registry.add<Light>("Light");
    registry.add<Camera>("Camera");
    registry.add<Animator>("Animator");
    registry.add<Body>("Body");
    registry.add<BoxCollider>("BoxCollider");
    registry.add<CircleCollider>("CircleCollider");
}

}  // namespace engine
