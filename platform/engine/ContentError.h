#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Authored content (a scene, a template, a field value) that cannot be used. The
// message names the file, the object path and the field.
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
