#pragma once

namespace engine {

class Template;

// A field that names a template.
struct TemplateRef {
    const Template* templ = nullptr;
    explicit operator bool() const { return templ != nullptr; }
    const Template& operator*() const;
};

}  // namespace engine
