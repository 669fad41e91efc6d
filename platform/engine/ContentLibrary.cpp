/*
 * Loads scenes and templates as JSON from two folders under one directory and keeps each parsed
 * result under its name, so a file is read at its first successful request and an edit made on
 * disk after that is not picked up. The name listings, by contrast, read the folders afresh.
 * Content that cannot be used raises ContentError before anything is cached, so the next request
 * tries the file again.
 */
#include "ContentLibrary.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "ContentError.h"
#include "GridTemplate.h"

namespace engine {

namespace {
// The name becomes part of a file path, and neither a dot nor a slash gets through, so "../Level"
// cannot lead out of the folder. The cast matters because std::isalnum is undefined for a negative
// char.
bool plainName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == ' ';
    });
}

std::vector<std::string> stemsIn(const std::filesystem::path& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.path().extension() == ".json") out.push_back(entry.path().stem().string());
    // Directory order is unspecified; sorting makes the list repeatable.
    std::sort(out.begin(), out.end());
    return out;
}
}  // namespace

ContentLibrary::ContentLibrary(std::filesystem::path dir) : dir_(std::move(dir)) {}

nlohmann::json ContentLibrary::readJsonFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw ContentError(file.string() + ": cannot open the file");
    std::stringstream text;
    text << in.rdbuf();
    try {
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        throw ContentError(file.string() + ": not valid JSON: " + e.what());
    }
}

const Template& ContentLibrary::templ(std::string_view name) {
    if (auto it = templates_.find(name); it != templates_.end()) return *it->second;
    if (!plainName(name)) throw ContentError("\"" + std::string(name) + "\" is not a template name");
    const auto file = dir_ / "templates" / (std::string(name) + ".json");
    nlohmann::json root = readJsonFile(file);
    // Expanded first, so that both forms pass the checks below and are cached as ordinary objects.
    if (GridTemplate::isGrid(root)) root = GridTemplate::expand(root, file.string());
    if (!root.is_object()) throw ContentError(file.string() + ": a template is one object");
    if (!root.contains("name")) root["name"] = std::string(name);
    auto t = std::make_unique<Template>(std::string(name), std::move(root), file.string());
    // The map holds a pointer to the template, so the returned reference stays good while other
    // entries are added.
    return *templates_.emplace(std::string(name), std::move(t)).first->second;
}

std::string ContentLibrary::sceneFile(std::string_view name) const {
    return (dir_ / "scenes" / (std::string(name) + ".json")).string();
}

const nlohmann::json& ContentLibrary::scene(std::string_view name) {
    if (auto it = scenes_.find(name); it != scenes_.end()) return it->second;
    if (!plainName(name)) throw ContentError("\"" + std::string(name) + "\" is not a scene name");
    nlohmann::json j = readJsonFile(sceneFile(name));
    if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array())
        throw ContentError(sceneFile(name) + ": a scene is an object with a list \"objects\"");
    return scenes_.emplace(std::string(name), std::move(j)).first->second;
}

std::vector<std::string> ContentLibrary::sceneNames() const { return stemsIn(dir_ / "scenes"); }
std::vector<std::string> ContentLibrary::templateNames() const { return stemsIn(dir_ / "templates"); }

}  // namespace engine
