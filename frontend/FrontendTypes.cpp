/*
 * Ties the front-end behaviour classes to the name strings by which scene data asks for them.
 */
#include "frontend/FrontendTypes.h"

#include "frontend/AdInspectorOverlay.h"
#include "frontend/LocalizableText.h"
#include "frontend/LocalizarAnimatedImage.h"
#include "frontend/LocalizarImagen.h"
#include "frontend/ParentalGate.h"
#include "frontend/SceneNavigator.h"
#include "frontend/SettingsManager.h"
#include "frontend/SoundManager.h"
#include "frontend/SplashManager.h"
#include "frontend/TutorialScript.h"
#include "frontend/toastMessage.h"
#include "platform/engine/data/TypeRegistry.h"

// The strings are a contract with the scene data, separate from the C++ class names: a class can
// be renamed freely if its string stays, while changing a string cuts off the scenes that use it.
void registerFrontendTypes(engine::TypeRegistry& registry) {
    registry.add<SceneNavigator>("SceneNavigator");
    registry.add<SplashManager>("SplashManager");
    registry.add<SoundManager>("SoundManager");
    registry.add<SettingsManager>("SettingsManager");
    registry.add<LocalizableText>("LocalizableText");
    registry.add<LocalizarImagen>("LocalizarImagen");
    registry.add<LocalizarAnimatedImage>("LocalizarAnimatedImage");
    registry.add<TutorialScript>("TutorialScript");
    registry.add<toastMessage>("toastMessage");
    registry.add<ParentalGate>("ParentalGate");
    registry.add<AdInspectorOverlay>("AdInspectorOverlay");
}
