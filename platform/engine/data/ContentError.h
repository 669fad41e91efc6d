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

// A value that a field or an entry point's argument cannot take, as opposed to an error
// of the work the entry point then does.
class ArgumentError : public ContentError {
public:
    using ContentError::ContentError;
};

}  // namespace engine
