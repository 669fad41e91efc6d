/*
 * Reads scenes and templates by name from JSON files under one folder and caches them for later
 * calls. A name is checked, made into a path, confined to the folder by readConfined() and read by
 * readJsonFile(), which limits size, nesting and number range before the document is used. Grid
 * templates are expanded before they are stored. Unusable content is thrown as ContentError before
 * anything is cached, so the next call reads the file again.
 */
#include "ContentLibrary.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ContentError.h"
#include "ContentPath.h"
#include "GridTemplate.h"
#include "platform/engine/store/RegularFile.h"

namespace engine {

namespace {
// With no dot or slash let through, a name cannot steer the path built from it: "../x" is refused.
// The cast is needed because isalnum is undefined for negative char values.
bool plainName(std::string_view name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == ' ';
    });
}

// Deeper than any authored file needs: every step that reads, builds, copies or prints
// content may then recurse safely.
constexpr std::size_t kMaxDepth = 100;
// 16 << 20 is 16,777,216 bytes, or 16 MiB.
constexpr std::size_t kMaxFileBytes = 16u << 20;

// Nesting past kMaxDepth, and numbers past the float range, which would break the float
// fields' conversion.
void checkShape(const nlohmann::json& doc, const std::string& file) {
    // An explicit stack instead of recursion, so deep nesting cannot exhaust the call stack here.
    // The root is level 1 and plain values count too: in [[7]] the 7 sits at level 3.
    std::vector<std::pair<const nlohmann::json*, std::size_t>> pending = {{&doc, 1}};
    while (!pending.empty()) {
        const auto [value, depth] = pending.back();
        pending.pop_back();
        if (depth > kMaxDepth)
            throw ContentError(file + ": nested deeper than " + std::to_string(kMaxDepth) + " levels");
        // Integers need no test: the largest 64-bit one, about 1.8e19, is far below the float
        // limit of about 3.4e38.
        if (value->is_number_float()) {
            const double v = value->get<double>();
            if (!std::isfinite(v) || std::fabs(v) > std::numeric_limits<float>::max())
                throw ContentError(file + ": the number " + value->dump() + " is out of range");
        }
        if (value->is_structured())
            for (const auto& child : *value) pending.emplace_back(&child, depth + 1);
    }
}

std::vector<std::string> stemsIn(const std::filesystem::path& dir) {
    std::vector<std::string> out;
    std::error_code ec;
    // Passing the error code makes a missing folder give an empty list instead of an exception.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec))
        if (entry.path().extension() == ".json") out.push_back(entry.path().stem().string());
    // Directory order is unspecified; sorting makes the list repeatable.
    std::sort(out.begin(), out.end());
    return out;
}
}  // namespace

ContentLibrary::ContentLibrary(std::filesystem::path dir) : dir_(std::move(dir)) {}

nlohmann::json ContentLibrary::readJsonFile(const std::filesystem::path& file) {
    using Kind = RegularFile::Contents::Kind;
    const auto contents = RegularFile::read(file, kMaxFileBytes);
    if (contents.kind == Kind::NotAFile)
        throw ContentError(file.string() + ": cannot open the file: it is " + contents.problem);
    if (contents.kind != Kind::Text) throw ContentError(file.string() + ": cannot open the file: " + contents.problem);
    // The JSON reader would take a NUL for the end of the text and ignore what follows.
    if (const auto nul = contents.text.find('\0'); nul != std::string::npos)
        throw ContentError(file.string() + ": a NUL byte at offset " + std::to_string(nul));
    nlohmann::json doc;
    try {
        doc = nlohmann::json::parse(contents.text);
    } catch (const nlohmann::json::exception& e) {
        // A parse error, or a number too big for any type (1e400).
        throw ContentError(file.string() + ": not valid JSON: " + e.what());
    }
    checkShape(doc, file.string());
    return doc;
}

const Template& ContentLibrary::templ(std::string_view name) {
    if (auto it = templates_.find(name); it != templates_.end()) return *it->second;
    if (!plainName(name)) throw ContentError("\"" + std::string(name) + "\" is not a template name");
    const auto file = dir_ / "templates" / (std::string(name) + ".json");
    nlohmann::json root = readConfined(file);
    try {
        // Expansion precedes the object check, which therefore judges the expanded result.
        if (GridTemplate::isGrid(root)) root = GridTemplate::expand(root, file.string());
    } catch (const nlohmann::json::exception& e) {
        throw ContentError(file.string() + ": " + e.what());
    }
    if (!root.is_object()) throw ContentError(file.string() + ": a template is one object");
    // Must follow the object check, since indexing an array by a key throws.
    if (!root.contains("name")) root["name"] = std::string(name);
    auto t = std::make_unique<Template>(std::string(name), std::move(root), file.string());
    // The cache holds a pointer, so the returned reference stays good when later templates are
    // added.
    return *templates_.emplace(std::string(name), std::move(t)).first->second;
}

std::string ContentLibrary::sceneFile(std::string_view name) const {
    return (dir_ / "scenes" / (std::string(name) + ".json")).string();
}

const nlohmann::json& ContentLibrary::scene(std::string_view name) {
    if (auto it = scenes_.find(name); it != scenes_.end()) return it->second;
    if (!plainName(name)) throw ContentError("\"" + std::string(name) + "\" is not a scene name");
    nlohmann::json j = readConfined(sceneFile(name));
    // The order counts: on a non-const object, j["objects"] would insert a null if the key were
    // absent.
    if (!j.is_object() || !j.contains("objects") || !j["objects"].is_array())
        throw ContentError(sceneFile(name) + ": a scene is an object with a list \"objects\"");
    return scenes_.emplace(std::string(name), std::move(j)).first->second;
}

nlohmann::json ContentLibrary::readConfined(const std::filesystem::path& file) const {
    // A link inside the content folder must not lead a read outside it.
    if (!ContentPath::inside(dir_, file)) throw ContentError(file.string() + ": lies outside the content folder");
    return readJsonFile(file);
}

std::vector<std::string> ContentLibrary::sceneNames() const { return stemsIn(dir_ / "scenes"); }
std::vector<std::string> ContentLibrary::templateNames() const { return stemsIn(dir_ / "templates"); }

}  // namespace engine
