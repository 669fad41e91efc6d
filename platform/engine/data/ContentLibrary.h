#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "Template.h"

namespace engine {

// The authored data files: content/scenes/NAME.json and content/templates/NAME.json.
// Files are read once and kept.
class ContentLibrary {
public:
    explicit ContentLibrary(std::filesystem::path dir);

    // Throw ContentError naming the file when it is missing or malformed.
    const Template& templ(std::string_view name);
    const nlohmann::json& scene(std::string_view name);
    std::string sceneFile(std::string_view name) const;

    std::vector<std::string> sceneNames() const;
    std::vector<std::string> templateNames() const;
    const std::filesystem::path& dir() const { return dir_; }

    // Throws ContentError naming the file for anything but a regular file of JSON without
    // NUL bytes, nested at most 100 deep, whose numbers a float can hold.
    static nlohmann::json readJsonFile(const std::filesystem::path& file);

private:
    nlohmann::json readConfined(const std::filesystem::path& file) const;

    std::filesystem::path dir_;
    std::map<std::string, std::unique_ptr<Template>, std::less<>> templates_;
    std::map<std::string, nlohmann::json, std::less<>> scenes_;
};

}  // namespace engine
