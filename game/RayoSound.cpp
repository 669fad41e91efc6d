/*
 * Starts looping the acLaser sound when the component is enabled and stops it when disabled.
 */
#include "game/RayoSound.h"

#include "frontend/SoundManager.h"
#include "platform/engine/data/TypeRegistry.h"

void RayoSound::describe(engine::TypeBuilder<RayoSound>&) {}

void RayoSound::enabled() { SoundManager::playContinueLoop(&SoundManager::acLaser); }

void RayoSound::disabled() { SoundManager::stopContinue(&SoundManager::acLaser); }
