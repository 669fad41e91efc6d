/*
 * Adds WebViewObject to the given type registry under that same name.
 */
#include "WebTypes.h"

#include "WebViewObject.h"
#include "platform/engine/TypeRegistry.h"

namespace web {

void registerWebTypes(engine::TypeRegistry& registry) { registry.add<WebViewObject>("WebViewObject"); }

}  // namespace web
