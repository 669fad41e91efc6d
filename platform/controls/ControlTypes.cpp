/*
 * Ties each control component type to the text name it is registered under, in one call that takes
 * the registry to fill.
 */
#include "ControlTypes.h"

#include "FieldOfView.h"
#include "Joystick.h"
#include "SplineFollower.h"
#include "SplinePath.h"
#include "platform/engine/data/TypeRegistry.h"

namespace controls {

void registerControlTypes(engine::TypeRegistry& registry) {
    registry.add<Joystick>("Joystick");
    registry.add<SplinePath>("SplinePath");
    registry.add<SplineFollower>("SplineFollower");
    registry.add<FieldOfView>("FieldOfView");
}

}  // namespace controls
