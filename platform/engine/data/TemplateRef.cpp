/*
 * Dereferencing an unset reference throws std::runtime_error instead of following a null pointer.
 */
#include "TemplateRef.h"

#include <stdexcept>

namespace engine {

const Template& TemplateRef::operator*() const {
    if (templ == nullptr) throw std::runtime_error("use of an unset template field");
    return *templ;
}

}  // namespace engine
