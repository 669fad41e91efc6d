/*
 * Fills the registry with the built-in component types. The Engine constructor calls it, so these
 * names are known before any scene is loaded.
 */
#include "EngineTypes.h"

#include "Animator.h"
#include "AudioSource.h"
#include "Body.h"
#include "BoxCollider.h"
#include "Button.h"
#include "Camera.h"
#include "Canvas.h"
#include "CircleCollider.h"
#include "Image.h"
#include "Light.h"
#include "ShapeRenderer.h"
#include "Text.h"
#include "TypeRegistry.h"

namespace engine {

// Each string is the key for later lookups, such as the "Type" half of a "Type.member" name, so
// renaming one breaks content and calls that use it.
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
