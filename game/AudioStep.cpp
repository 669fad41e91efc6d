/*
 * Plays a one-shot from SoundManager's footstep clips on the enabled callback, keeping no state.
 */
#include "game/AudioStep.h"

#include "frontend/SoundManager.h"
#include "platform/engine/data/TypeRegistry.h"

void AudioStep::describe(engine::TypeBuilder<AudioStep>&) {}

void AudioStep::enabled() { SoundManager::playOneShotOf(&SoundManager::acFootSeps); }
