/*
 * Registers WebViewObject under its name with the engine's type registry.
 */
#include "WebTypes.h"

#include "WebViewObject.h"
#include "platform/engine/data/TypeRegistry.h"

namespace web {

void registerWebTypes(engine::TypeRegistry& registry) { registry.add<WebViewObject>("WebViewObject"); }

}  // namespace web
