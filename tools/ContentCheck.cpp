/*
 * Looks for mistakes in authored scenes and templates and returns each one as a line that names
 * the file and the object; an empty list means none was found. Some checks build real objects
 * through the engine, others read the JSON as written by way of visitAuthoredObjects(). That walk
 * passes over files it cannot load, so filesBuild() has to run as well for those to be reported.
 * scenesRun() goes further: it loads the scenes into the engine and steps them, which changes the
 * engine's current scene and its captured log.
 */
#include "tools/ContentCheck.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <exception>
#include <map>
#include <set>
#include <string_view>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/TextSplit.h"
#include "platform/engine/data/ContentError.h"
#include "platform/engine/data/ContentLibrary.h"
#include "platform/engine/data/GridTemplate.h"
#include "platform/engine/data/LoadContext.h"
#include "platform/engine/data/ObjectBuilder.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "tools/LevelMap.h"

namespace {

using nlohmann::json;

// This scene runs first in scenesRun(), and buildScene() stages its objects behind those of the
// other scenes.
constexpr const char* kStartupScene = "startup";
// The scenes a player sees; others (developer demos) are only built and started.
const std::set<std::string, std::less<>> kGameScenes = {"startup", "Splash", "NewGame", "WheelFortune",
                                                        "StickersCollection"};
constexpr float kSecondsPerScene = 1.0f;
// The float nearest to 1/60 is slightly too large, so 1 second divided by it falls just below 60
// and the cast in scenesRun() cuts it to 59 frames.
constexpr float kFrameSeconds = 1.0f / 60.0f;

// References the game code dereferences without looking first, by component type. (The
// skip and multiply controls may be left out: the level manager looks before using them.)
const std::map<std::string, std::vector<std::string>, std::less<>> kRequiredReferences = {
    {"GameManager",
     {"Levels", "Lights", "JoystickCanvas", "Joystick", "AdPanel", "btnHelpTime", "btnHelpGhosts", "btnHelpLantern",
      "btnHelpLight", "LevelCompletedMenu", "LevelFailedMenu", "LevelText", "CoinsText", "RewaredText", "timer"}},
    // The player survives without its lights, but a dark level is then unplayable.
    {"PlayerController", {"FlashLights", "Lantern", "BigLight"}},
    {"CopController", {"radar"}},
    {"GhostInteraction", {"copController"}},
    {"ButtonAction", {"timeImage", "baseNumberImg", "numberItemsText"}},
    {"Timer", {"timeText"}},
};

// A missing or malformed list gives a shared empty array, so callers can loop without a check.
// Otherwise the result refers into the object and lives no longer than it does.
const json& componentsOf(const json& object) {
    static const json none = json::array();
    const auto it = object.find("components");
    return it != object.end() && it->is_array() ? *it : none;
}

// The empty string stands for a component without a usable type; it matches none of the types the
// checks look for, so such a component is passed over.
std::string componentType(const json& component) {
    if (!component.is_object()) return "";
    return component.value(engine::ObjectBuilder::typeKeyOf(component), "");
}

// Gives the first component of that type, or null. The pointer leads into the object's own JSON
// and must not outlive it.
const json* componentOf(const json& object, std::string_view type) {
    for (const auto& c : componentsOf(object))
        if (componentType(c) == type) return &c;
    return nullptr;
}

// Visits an object tree; `path` is how object references of the same file name the
// object: from the scene's roots, or from the template's root (which is "." itself).
void visitTree(const json& object, const std::string& path, bool templateRoot,
               const std::function<void(const json&, const std::string&)>& visit) {
    if (!object.is_object()) return;
    const std::string name = object.value("name", "?");
    // A scene root "Canvas" with a child "Play" gives "Canvas" and "Canvas/Play". In a template
    // the root is ".", but its child is plain "Play" and not "./Play", since the root's own name
    // is no part of a path.
    const std::string here = templateRoot ? "." : path.empty() || path == "." ? name : path + "/" + name;
    visit(object, here);
    if (const auto it = object.find("children"); it != object.end() && it->is_array())
        for (const auto& child : *it) visitTree(child, here, false, visit);
}

// Every text value of a component's fields: the object paths it may name among them.
void collectStrings(const json& value, std::set<std::string>& out) {
    // Looping over a JSON object yields its values and not its keys. Type names and ordinary words
    // are gathered too, which matters only when one of them equals an object's path.
    if (value.is_string()) out.insert(value.get<std::string>());
    if (value.is_array() || value.is_object())
        for (const auto& item : value) collectStrings(item, out);
}

// A label that shows a word rather than a number, a time, a multiplier like "x2" or a
// symbol like the pause sign "II".
bool hasWords(const std::string& text) {
    // Three letters in a row make a word: "x2" reaches a run of 1 and "II" of 2, while "Play" gets
    // to 3. Bytes from 0x80 up count as letters, so "Sí" passes as well, its accented letter being
    // two bytes in UTF-8.
    int run = 0;
    // The bytes are read as unsigned because isalpha() is undefined for negative values, which a
    // plain char may hold.
    for (unsigned char ch : text) {
        run = (std::isalpha(ch) != 0 || ch >= 0x80) ? run + 1 : 0;
        if (run >= 3) return true;
    }
    return false;
}

// The order of the tests matters: operator[] on a constant JSON object requires the key to exist,
// and get() requires a string.
bool hasText(const json& entry, std::string_view language) {
    return entry.is_object() && entry.value("lang", "") == language && entry.contains("txt") &&
           entry["txt"].is_string() && !entry["txt"].get<std::string>().empty();
}

// Object paths of a scene resolve among its own roots, then among the start-up scene's,
// which stand for the objects the game keeps across scenes.
class StagedRoots : public engine::LoadContext {
public:
    StagedRoots(engine::Engine& engine, const std::vector<std::unique_ptr<engine::GameObject>>& own,
                const std::vector<std::unique_ptr<engine::GameObject>>& kept)
        : engine_(engine), own_(own), kept_(kept) {}

    engine::GameObject* object(std::string_view path) const override {
        // A path that begins at one of the scene's own roots but breaks further down also goes on
        // to the kept roots. Null means that neither list has it.
        if (engine::GameObject* o = findIn(own_, path)) return o;
        return findIn(kept_, path);
    }
    engine::Engine& engine() const override { return engine_; }

private:
    static engine::GameObject* findIn(const std::vector<std::unique_ptr<engine::GameObject>>& roots,
                                      std::string_view path) {
        // "Canvas/Menu/Play" picks the root "Canvas" and asks it for "Menu/Play"; a path without a
        // slash is the root itself. Only the first root of that name is searched, so a later one
        // with the same name cannot be reached.
        const auto slash = path.find('/');
        const std::string_view first = path.substr(0, slash);
        for (const auto& root : roots)
            if (root->name() == first)
                return slash == std::string_view::npos ? root.get() : root->findChild(path.substr(slash + 1));
        return nullptr;
    }

    // Only references are held, so both lists must outlive this object; buildRoots() makes it just
    // for the applyFields() call.
    engine::Engine& engine_;
    const std::vector<std::unique_ptr<engine::GameObject>>& own_;
    const std::vector<std::unique_ptr<engine::GameObject>>& kept_;
};

std::vector<std::unique_ptr<engine::GameObject>> buildRoots(
    engine::Engine& engine, const std::string& name, const std::vector<std::unique_ptr<engine::GameObject>>& kept) {
    const json& scene = engine.content().scene(name);
    engine::ObjectBuilder builder(engine, engine.content().sceneFile(name));
    std::vector<std::unique_ptr<engine::GameObject>> roots;
    // All roots are built before any field is applied, since a field may name an object that comes
    // later in the file. Applying fields inside this loop would miss those.
    for (const auto& object : scene["objects"]) roots.push_back(builder.build(object));
    builder.applyFields(StagedRoots(engine, roots, kept));
    return roots;
}

}  // namespace

ContentCheck::ContentCheck(engine::Engine& engine) : engine_(engine) {}

// Reads the file from disk on each call, so that isGrid() and LevelMap get the grid as it is
// written.
json ContentCheck::rawTemplate(const std::string& name) const {
    return engine::ContentLibrary::readJsonFile(engine_.content().dir() / "templates" / (name + ".json"));
}

// References in a template resolve against its own root only, without the start-up scene's objects
// behind it. The caller owns the result.
std::unique_ptr<engine::GameObject> ContentCheck::buildTemplate(const std::string& name) {
    const engine::Template& templ = engine_.content().templ(name);
    engine::ObjectBuilder builder(engine_, templ.file());
    std::unique_ptr<engine::GameObject> root = builder.build(templ.root());
    builder.applyFields(engine::TemplateContext(engine_, *root));
    return root;
}

// The start-up scene is built anew for every other scene, so a fault in it shows up under each of
// their names as well as its own.
std::vector<std::unique_ptr<engine::GameObject>> ContentCheck::buildScene(const std::string& name) {
    std::vector<std::unique_ptr<engine::GameObject>> kept;
    const auto scenes = engine_.content().sceneNames();
    // The start-up scene is not staged behind itself, and content without one simply has no kept
    // objects.
    if (name != kStartupScene && std::find(scenes.begin(), scenes.end(), kStartupScene) != scenes.end())
        kept = buildRoots(engine_, kStartupScene, {});
    return buildRoots(engine_, name, kept);
}

// ---- loading ---------------------------------------------------------------------

std::vector<std::string> ContentCheck::filesBuild() {
    std::vector<std::string> problems;
    for (const auto& name : engine_.content().sceneNames()) {
        // Each file has its own try, so one broken file does not hide the problems of the next.
        // The built objects are dropped at once; only an exception counts.
        try {
            buildScene(name);
        } catch (const std::exception& e) {
            problems.push_back("scene \"" + name + "\": " + e.what());
        }
    }
    for (const auto& name : engine_.content().templateNames()) {
        try {
            buildTemplate(name);
        } catch (const std::exception& e) {
            problems.push_back("template \"" + name + "\": " + e.what());
        }
    }
    return problems;
}

std::vector<std::string> ContentCheck::scenesRun() {
    std::vector<std::string> order = engine_.content().sceneNames();
    // The start-up scene has to run first because later scenes use the objects it keeps. The
    // stable partition leaves the others in their given order.
    std::stable_partition(order.begin(), order.end(), [](const std::string& n) { return n == kStartupScene; });
    std::vector<std::string> problems;
    const int frames = static_cast<int>(kSecondsPerScene / kFrameSeconds);
    for (const auto& name : order) {
        // The log is emptied before loading, so the errors read below belong to this scene, those
        // from its loading included.
        engine_.log().clearCaptured();
        if (const auto loaded = engine_.loadSceneNow(name); !loaded) {
            problems.push_back("scene \"" + name + "\": " + loaded.error());
            continue;
        }
        engine_.stepFrames(frames, kFrameSeconds);
        // A fault in a per-frame hook repeats every frame; it is one problem.
        std::set<std::string> errors;
        // Lines are told apart by their full text, so a message that carries a changing value,
        // such as a position, counts once for each value.
        for (const auto& line : engine_.log().captured())
            // The ad library reports the state of its networks (no configuration, no adapter)
            // as errors of its own, which say nothing of the content.
            if (line.level == engine::LogLevel::Error && !line.text.starts_with("aaa") &&
                errors.insert(line.text).second)
                problems.push_back("scene \"" + name + "\" (running): " + line.text);
    }
    return problems;
}

// ---- levels ----------------------------------------------------------------------

std::vector<std::string> ContentCheck::levelNames() {
    // The names come from two sources: every template written as a grid, even if no GameManager
    // lists it, and every template a GameManager lists, even if it is no grid. The set removes
    // doubles and gives a sorted result.
    std::set<std::string> names;
    for (const auto& name : engine_.content().templateNames()) {
        try {
            if (engine::GridTemplate::isGrid(rawTemplate(name))) names.insert(name);
        } catch (const engine::ContentError&) {
            // An unreadable file is reported by filesBuild().
        }
    }
    visitAuthoredObjects(
        [&](const json& object, const std::string&, const std::string&) {
            const json* manager = componentOf(object, "GameManager");
            if (manager == nullptr || !manager->contains("Levels") || !(*manager)["Levels"].is_array()) return;
            // Entries that name no template are skipped here; requiredReferences() reports them.
            for (const auto& level : (*manager)["Levels"])
                if (level.is_object() && level.contains("level") && level["level"].is_string())
                    names.insert(level["level"].get<std::string>());
        },
        [](const std::string&) { return true; });
    return {names.begin(), names.end()};
}

std::vector<std::string> ContentCheck::levels() {
    std::vector<std::string> problems;
    for (const auto& name : levelNames()) {
        // A listed level whose template cannot be built throws out of checkLevel() and becomes a
        // problem of that level, while the rest are still checked.
        try {
            checkLevel(name, problems);
        } catch (const std::exception& e) {
            problems.push_back("level \"" + name + "\": " + e.what());
        }
    }
    return problems;
}

void ContentCheck::checkLevel(const std::string& name, std::vector<std::string>& problems) {
    // The steps depend on each other, so the first one to fail ends the check: one player in the
    // built level, a grid to read, one player start in that grid, and last a route to an exit.
    const std::string where = "level \"" + name + "\": ";
    // Counted on the built copy, so that a player written outside the grid counts too.
    const std::unique_ptr<engine::GameObject> built = buildTemplate(name);
    int players = 0;
    // A std::function is needed because the lambda calls itself by name.
    std::function<void(const engine::GameObject&)> count = [&](const engine::GameObject& o) {
        if (o.componentByTypeName("PlayerController") != nullptr) ++players;
        for (const auto& child : o.children()) count(*child);
    };
    count(*built);
    if (players != 1) {
        problems.push_back(where + std::to_string(players) + " players (a level needs exactly one)");
        return;
    }

    const json raw = rawTemplate(name);
    if (!engine::GridTemplate::isGrid(raw)) {
        problems.push_back(where + "not written as a grid, so its exit cannot be checked");
        return;
    }
    // The map asks this callback for the JSON root of each template it needs by name.
    const LevelMap map =
        LevelMap::fromGrid(raw, [this](const std::string& t) { return engine_.content().templ(t).root(); });
    // This can fail although the count above was right: a player placed outside the grid makes 1
    // in the built level but 0 in the map, and a route needs a start inside the grid.
    if (map.players() != 1) {
        problems.push_back(where + "the grid holds " + std::to_string(map.players()) + " player starts");
        return;
    }
    if (!map.exitReachable())
        problems.push_back(where + "no exit can be reached from the player's start: " + map.whereRouteBreaks());
}

// ---- references and texts ------------------------------------------------------------

void ContentCheck::visitAuthoredObjects(const ObjectVisitor& visit,
                                        const std::function<bool(const std::string&)>& sceneFilter) {
    // The filter applies to scenes alone; templates are visited whatever it says. The visitor gets
    // references, so it has to copy what it wants to keep after the walk.
    auto& content = engine_.content();
    for (const auto& name : content.sceneNames()) {
        if (!sceneFilter(name)) continue;
        try {
            const std::string file = "scene \"" + name + "\"";
            for (const auto& object : content.scene(name)["objects"])
                visitTree(object, "", false, [&](const json& o, const std::string& path) { visit(o, file, path); });
        } catch (const engine::ContentError&) {
            // Reported by filesBuild().
        }
    }
    for (const auto& name : content.templateNames()) {
        try {
            const std::string file = "template \"" + name + "\"";
            // The flag makes the root's path ".", the way a template's own fields refer to it.
            visitTree(content.templ(name).root(), "", true,
                      [&](const json& o, const std::string& path) { visit(o, file, path); });
        } catch (const engine::ContentError&) {
            // Reported by filesBuild().
        }
    }
}

std::vector<std::string> ContentCheck::requiredReferences() {
    std::vector<std::string> problems;
    visitAuthoredObjects(
        [&](const json& object, const std::string& file, const std::string& path) {
            const std::string where = file + ": " + path;
            // This works on the JSON alone, so a missing reference is found even where building
            // the object raises no error.
            for (const auto& component : componentsOf(object)) {
                const std::string type = componentType(component);
                const auto required = kRequiredReferences.find(type);
                if (required == kRequiredReferences.end()) continue;
                for (const auto& field : required->second) {
                    const auto it = component.find(field);
                    // Missing, null and an empty array all count as not set. Whether a given path
                    // leads to an object is not looked at here.
                    if (it == component.end() || it->is_null() || (it->is_array() && it->empty()))
                        problems.push_back(where + ": " + type + "." + field + " is not set");
                }
                // The table above covers a missing or empty list; this looks at each entry of a
                // filled one, and the index in the message tells which of them to mend.
                if (type == "GameManager" && component.contains("Levels") && component["Levels"].is_array())
                    for (std::size_t i = 0; i < component["Levels"].size(); ++i) {
                        const json& level = component["Levels"][i];
                        if (!level.is_object() || !level.contains("level") || !level["level"].is_string())
                            problems.push_back(where + ": GameManager.Levels[" + std::to_string(i) +
                                               "] names no template");
                    }
            }
        },
        [](const std::string&) { return true; });
    return problems;
}

std::vector<std::string> ContentCheck::texts() {
    std::vector<std::string> problems;
    // Where the engine does not know the LocalizableText type, plain labels are not asked to have
    // one.
    const bool localizable = engine_.types().find("LocalizableText") != nullptr;
    // Only scenes are narrowed down by this; the labels of all templates are checked too.
    const auto playerScenes = [](const std::string& scene) { return kGameScenes.contains(scene); };
    // Labels that a behaviour of the same file refers to are written by code, which
    // applies the language rule itself.
    std::map<std::string, std::set<std::string>> referenced;
    // The whole walk has to finish before the next one begins, because a label may come earlier in
    // a file than the behaviour that refers to it.
    visitAuthoredObjects(
        [&](const json& object, const std::string& file, const std::string&) {
            for (const auto& component : componentsOf(object)) {
                const std::string type = componentType(component);
                // The labels' own strings are left out, or a label whose text happens to equal its
                // path would excuse itself.
                if (type != "Text" && type != "LocalizableText") collectStrings(component, referenced[file]);
            }
        },
        playerScenes);
    visitAuthoredObjects(
        [&](const json& object, const std::string& file, const std::string& path) {
            const std::string where = file + ": " + path;
            // With a LocalizableText present, the authored text of a Text beside it is not judged,
            // since the list decides what must exist.
            if (const json* loc = componentOf(object, "LocalizableText")) {
                const json list = loc->value("textList", json::array());
                // Each language is reported by itself: a list with only an English entry gives one
                // problem, and a list that is no array gives two.
                for (const char* language : {"English", "Spanish"})
                    if (!list.is_array() ||
                        std::none_of(list.begin(), list.end(), [&](const json& e) { return hasText(e, language); }))
                        problems.push_back(where + ": LocalizableText has no " + std::string(language) + " text");
            } else if (const json* text = componentOf(object, "Text"); text != nullptr && localizable) {
                const std::string shown = text->value("text", "");
                // The path must match a gathered string in full, counted from the root of the same
                // file; a reference from another file does not excuse the label.
                if (hasWords(shown) && !referenced[file].contains(path))
                    problems.push_back(where + ": the label \"" + shown + "\" has no LocalizableText");
            }
            // The picture components are checked apart from the text branch above, because one
            // object can carry both kinds.
            if (const json* image = componentOf(object, "LocalizarImagen"))
                for (const char* field : {"imIng", "imEsp"})
                    if (!image->contains(field) || !(*image)[field].is_string())
                        problems.push_back(where + ": LocalizarImagen." + field + " is not set");
            if (const json* frames = componentOf(object, "LocalizarAnimatedImage"))
                for (const char* field : {"imgsEn", "imgsEs"})
                    if (!frames->contains(field) || !(*frames)[field].is_array() || (*frames)[field].empty())
                        problems.push_back(where + ": LocalizarAnimatedImage." + field + " has no pictures");
        },
        playerScenes);
    return problems;
}

// ---- progression -----------------------------------------------------------------------

namespace {

// An authored enumeration value, by name or by number; -1 when it is neither.
int enumValue(const json& value, const std::vector<std::string_view>& names) {
    // A number is passed on without a range check, so callers have to test it. A name becomes its
    // position in the list: "STICKER_B" gives 1.
    if (value.is_number_integer()) return value.get<int>();
    if (value.is_string())
        for (std::size_t i = 0; i < names.size(); ++i)
            if (value.get<std::string>() == names[i]) return static_cast<int>(i);
    return -1;
}

// The three lists below must keep the same order, because a prize's position is compared directly
// with a rarity's: "STICKER_C" is 2 and so asks for a "VIP" sticker. A new entry belongs at the
// same place in each.
const std::vector<std::string_view> kPrizeTypes = {"STICKER_A", "STICKER_B", "STICKER_C"};
const std::vector<std::string_view> kRarities = {"NORMAL", "PREMIUM", "VIP"};
constexpr std::array<const char*, 3> kRarityNames = {"NORMAL", "PREMIUM", "VIP"};

// A missing field or one that is no array counts as size 0, so callers can compare sizes without
// further checks.
std::size_t listSize(const json& component, const char* field) {
    const auto it = component.find(field);
    return it != component.end() && it->is_array() ? it->size() : 0;
}

// Holds copies, so an entry stays usable after the walk that found it. "where" has the form file,
// colon, space, object path, and progression() takes it apart again.
struct Found {
    std::string where;
    json component;
    json object;
};

// The album page's sticker slots as the page finds them when it starts: active objects
// tagged "Sticker", the page itself included.
std::size_t stickerSlots(const json& object) {
    // An inactive object hides everything below it as well, and a missing "active" means active.
    // Three active slots and one under an inactive parent therefore count as 3.
    if (!object.is_object() || !object.value("active", true)) return 0;
    std::size_t slots = object.value("tag", std::string()) == "Sticker" ? 1 : 0;
    for (const auto& child : object.value("children", json::array())) slots += stickerSlots(child);
    return slots;
}

// A page with more slots than its collection has stickers never unlocks its costume; one
// with fewer hides stickers the wheel gives and unlocks without them.
void checkPageSlots(const std::vector<Found>& pages, const json& collections, std::vector<std::string>& problems) {
    for (const auto& page : pages) {
        // Page numbers count from 0 and a missing one means 0, so with 3 collections the valid
        // numbers are 0 to 2.
        const json number = page.component.value("pageNumber", json(0));
        if (!number.is_number_integer() || number.get<int>() < 0 || number.get<std::size_t>() >= collections.size()) {
            problems.push_back(page.where + ": PageCollectionsManager.pageNumber " + number.dump() +
                               " names no collection");
            continue;
        }
        const json& collection = collections[number.get<std::size_t>()];
        const std::size_t stickers = collection.is_object() ? collection.value("stickers", json::array()).size() : 0;
        // The numbers must be equal; a difference in either direction is a problem.
        if (const std::size_t slots = stickerSlots(page.object); slots != stickers)
            problems.push_back(page.where + ": the page has " + std::to_string(slots) + " sticker slots for the " +
                               std::to_string(stickers) + " stickers of collection " + number.dump());
    }
}

}  // namespace

std::vector<std::string> ContentCheck::progression() {
    std::vector<std::string> problems;
    // One walk gathers the components that depend on each other, and the checks then compare them
    // across files. Asking for a type that was not found gives an empty list, so content without a
    // wheel or an album raises no problem for it.
    std::map<std::string, std::vector<Found>> found;
    visitAuthoredObjects(
        [&](const json& object, const std::string& file, const std::string& path) {
            for (const auto& component : componentsOf(object)) {
                const std::string type = componentType(component);
                if (type == "SpinWheel" || type == "StickersData" || type == "ClothesManager" ||
                    type == "PaginableScroll" || type == "PageCollectionsManager")
                    found[type].push_back({file + ": " + path, component, object});
            }
        },
        [](const std::string&) { return true; });

    // Rarities the prize tables can ask for (a sticker prize of type A, B or C).
    std::set<int> offered;
    for (const auto& wheel : found["SpinWheel"]) {
        if (listSize(wheel.component, "prizes") == 0) problems.push_back(wheel.where + ": SpinWheel has no prizes");
        if (listSize(wheel.component, "animationCurves") == 0)
            problems.push_back(wheel.where + ": SpinWheel has no animation curve");
        // Only types that map to 0, 1 or 2 ask for a sticker; unknown names give -1 and, like
        // larger numbers, are passed over.
        for (const auto& prize : wheel.component.value("prizes", json::array()))
            if (prize.is_object() && prize.contains("type"))
                if (const int rarity = enumValue(prize["type"], kPrizeTypes); rarity >= 0 && rarity < 3)
                    offered.insert(rarity);
    }

    // Keeps the longest collection list of all stores. With 3 collections the costume check below
    // needs 4 costumes, one for the plain look and one for each collection.
    std::size_t collections = 0;
    for (const auto& store : found["StickersData"]) {
        const json list = store.component.value("collections", json::array());
        collections = std::max(collections, list.size());
        // The pages are compared with the collections of every store found, so a second
        // StickersData anywhere reports its differences too.
        checkPageSlots(found["PageCollectionsManager"], list, problems);
        std::set<std::string> types;
        for (std::size_t c = 0; c < list.size(); ++c) {
            const std::string where = store.where + ": StickersData.collections[" + std::to_string(c) + "]";
            // A missing type reads as "PIJAMA", so leaving it out in one collection and writing it
            // in another counts as a repeat. The JSON text is compared, so a name and a number for
            // the same type do not match.
            const std::string type = list[c].is_object() ? list[c].value("type", json("PIJAMA")).dump() : "?";
            if (!types.insert(type).second) problems.push_back(where + " repeats the collection type " + type);
            std::set<int> rarities;
            // A sticker without a type is NORMAL, and one that is no object gives -1, which
            // satisfies no prize.
            for (const auto& sticker : list[c].value("stickers", json::array()))
                rarities.insert(sticker.is_object() ? enumValue(sticker.value("type", json("NORMAL")), kRarities) : -1);
            // Each collection must serve every rarity on offer: if one wheel has a "STICKER_C"
            // prize, a collection without a VIP sticker is a problem.
            for (int rarity : offered)
                if (!rarities.contains(rarity))
                    problems.push_back(where + " has no " + kRarityNames.at(static_cast<std::size_t>(rarity)) +
                                       " sticker for the wheel's prizes");
        }
    }

    // Costume values the album stores: 0 (plain) to the number of collections.
    for (const auto& clothes : found["ClothesManager"])
        if (listSize(clothes.component, "costumes") < collections + 1)
            problems.push_back(clothes.where + ": ClothesManager has " +
                               std::to_string(listSize(clothes.component, "costumes")) + " costumes for " +
                               std::to_string(collections + 1) + " values the album can store");

    // The pages are the direct children of the object that carries the scroll. More pictures than
    // pages are accepted, fewer are not.
    for (const auto& pager : found["PaginableScroll"]) {
        const std::size_t pages = listSize(pager.object, "children");
        if (listSize(pager.component, "rawImages") < pages)
            problems.push_back(pager.where + ": PaginableScroll has fewer rawImages than its " + std::to_string(pages) +
                               " pages");
        // Finds the ClothesManager that "kidsClothes" points to: its path must end the "where"
        // text and the part before the first colon, the file, must be the same. The ": " in front
        // makes the whole path match, so "Kid" does not find "Canvas/Kid". A scroll with 4 pages
        // then needs 5 costumes.
        for (const auto& clothes : found["ClothesManager"])
            if (pager.component.value("kidsClothes", json()).is_string() &&
                clothes.where.ends_with(": " + pager.component["kidsClothes"].get<std::string>()) &&
                clothes.where.substr(0, clothes.where.find(':')) == pager.where.substr(0, pager.where.find(':')) &&
                listSize(clothes.component, "costumes") < pages + 1)
                problems.push_back(pager.where + ": the preview's costume list is shorter than its " +
                                   std::to_string(pages) + " pages and the plain look");
    }
    return problems;
}

// ---- buttons -----------------------------------------------------------------------------

namespace {

// Climbs from the object to its root and puts each name in front. Unlike the paths from
// visitTree(), a template's root appears here by its name and not as ".".
std::string objectPath(const engine::GameObject& object) {
    std::string path = object.name();
    for (const engine::GameObject* o = object.parent(); o != nullptr; o = o->parent()) path = o->name() + "/" + path;
    return path;
}

// The sizes are rounded for reading only, so a button just under the limit can be printed with the
// limit itself.
std::string sizeText(const engine::UiRect& r) {
    const auto whole = [](float v) { return std::to_string(static_cast<int>(std::lround(v))); };
    return whole(r.width()) + " x " + whole(r.height());
}

// The pointers are borrowed and hold only while the owners live. This gives checkButtons() one
// type for scene roots and for children alike.
std::vector<const engine::GameObject*> objectsOf(const std::vector<std::unique_ptr<engine::GameObject>>& owned) {
    std::vector<const engine::GameObject*> objects;
    objects.reserve(owned.size());
    for (const auto& o : owned) objects.push_back(o.get());
    return objects;
}

// Edges that merely touch do not overlap: a button ending at 100 and another starting at 100 pass.
bool overlap(const engine::UiRect& a, const engine::UiRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Objects that share a parent (or are all roots of one file), and below them every level.
// Hidden buttons count as well: each shows at some time, and then it must be whole.
const engine::Canvas* canvasOf(const engine::GameObject& object) {
    // The search starts at the object itself and stops at the nearest canvas, whose height applies
    // to the button; null means there is none above it.
    for (const engine::GameObject* o = &object; o != nullptr; o = o->parent())
        if (const auto* canvas = o->getComponent<engine::Canvas>()) return canvas;
    return nullptr;
}

void checkButtons(const std::vector<const engine::GameObject*>& siblings, const std::string& file, bool banner,
                  std::vector<std::string>& problems) {
    // Only buttons with the same parent are compared with each other; an overlap between buttons
    // under different parents is not looked for.
    std::vector<const engine::Button*> buttons;
    for (const auto* object : siblings)
        if (const auto* button = object->getComponent<engine::Button>()) buttons.push_back(button);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const engine::UiRect r = buttons[i]->rect();
        // The shorter side decides, so a button of 200 x 30 is judged by its 30.
        if (std::min(r.width(), r.height()) < ContentCheck::kMinButtonSide)
            problems.push_back(file + ": " + objectPath(buttons[i]->gameObject()) + ": the button is " + sizeText(r) +
                               ", smaller than a child's finger (" +
                               std::to_string(static_cast<int>(ContentCheck::kMinButtonSide)) + " on each side)");
        const engine::Canvas* canvas = canvasOf(buttons[i]->gameObject());
        // Positions grow downwards, so a larger bottom lies lower on the screen. With a height of
        // 1000 and a share of 0.1, say, a button may reach down to 900. Without a canvas there is
        // no height to measure against.
        if (banner && canvas != nullptr && r.bottom > canvas->referenceHeight * (1.0f - ContentCheck::kBannerShare))
            problems.push_back(file + ": " + objectPath(buttons[i]->gameObject()) + " reaches into the bottom " +
                               std::to_string(static_cast<int>(ContentCheck::kBannerShare * 100)) +
                               "% of the screen, where a banner shows: a tap meant for it could open the ad");
        // Starting at i + 1 reports each pair once and keeps a button from being compared with
        // itself.
        for (std::size_t j = i + 1; j < buttons.size(); ++j)
            if (overlap(r, buttons[j]->rect()))
                problems.push_back(file + ": " + objectPath(buttons[i]->gameObject()) + " and " +
                                   buttons[j]->gameObject().name() + " overlap");
    }
    // Descends through every object, with or without a button, so that groups nested inside plain
    // containers are checked too.
    for (const auto* object : siblings) checkButtons(objectsOf(object->children()), file, banner, problems);
}

}  // namespace

namespace {

// The scenes that show banners: what the scenes' "escenasConBanners" fields name.
std::set<std::string> bannerScenes(const nlohmann::json& value) {
    std::set<std::string> names;
    // The field holds names parted by commas, so "Splash,NewGame" gives two. They are later
    // matched exactly against the scene names.
    if (value.is_object() && value.contains("escenasConBanners") && value["escenasConBanners"].is_string()) {
        for (const std::string& name : engine::split(value["escenasConBanners"].get<std::string>(), ','))
            names.insert(name);
    }
    // The search goes through arrays and objects at any depth, so it does not depend on which
    // component carries the field.
    if (value.is_structured())
        for (const auto& item : value) names.merge(bannerScenes(item));
    return names;
}

}  // namespace

std::vector<std::string> ContentCheck::buttons() {
    std::vector<std::string> problems;
    std::set<std::string> banners;
    // All scenes are read before any is checked, because the field in one scene can name another.
    for (const auto& name : engine_.content().sceneNames()) banners.merge(bannerScenes(engine_.content().scene(name)));
    for (const auto& name : engine_.content().sceneNames()) {
        try {
            // The built scene is a temporary that lives until the end of this statement, so the
            // borrowed pointers hold for the whole check. Storing the result of objectsOf() for
            // later use would leave them dangling.
            checkButtons(objectsOf(buildScene(name)), "scene \"" + name + "\"", banners.contains(name), problems);
        } catch (const std::exception&) {
            // A scene that does not build is reported by filesBuild().
        }
    }
    for (const auto& name : engine_.content().templateNames()) {
        try {
            const auto root = buildTemplate(name);
            // The root is the only one at its level, so overlaps are found only among objects
            // below it. A template belongs to no scene, hence no banner check.
            checkButtons({root.get()}, "template \"" + name + "\"", false, problems);
        } catch (const std::exception&) {
            // Reported by filesBuild().
        }
    }
    return problems;
}
