#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

// Checks the authored content (content/scenes, content/templates) for what the game
// code relies on and does not guard. The engine must have every component type that
// content may name registered. Each check returns one line per problem, naming the
// file and the object; an empty list means the content passed.
class ContentCheck {
public:
    explicit ContentCheck(engine::Engine& engine);

    // Every scene and template builds through the engine: known types and fields,
    // well-formed values, every object path and template name resolved. Nothing runs.
    std::vector<std::string> filesBuild();
    // The scenes started as the game starts them: the start-up scene first, then each
    // other scene in turn, a second of frames each; every error logged is a problem.
    std::vector<std::string> scenesRun();
    // Each level holds exactly one player, and its exit can be reached from the
    // player's start through keys and bars, around walls and hazards.
    std::vector<std::string> levels();
    // References that the game code uses without looking are set.
    std::vector<std::string> requiredReferences();
    // Every authored label that the player reads has its English and Spanish text.
    std::vector<std::string> texts();
    // What the wheel, the album and the costumes rely on: a prize and an easing curve per
    // wheel; distinct collection types, each holding a sticker of every rarity the prize
    // tables offer; a costume for every value the album can store; a page image and a
    // preview costume for every album page.
    std::vector<std::string> progression();
    // Every button can be hit by a child's finger and only where it shows: none is smaller
    // than kMinButtonSide canvas units on its short side, no two that share a parent
    // overlap, and none lies in the banner's strip at the bottom of the screen.
    std::vector<std::string> buttons();

    // canvas units; about a child's fingertip on a phone held upright
    static constexpr float kMinButtonSide = 88.0f;
    // The share of the screen's height at its bottom that a banner covers (the networks'
    // banners take about 7%): no button belongs there.
    static constexpr float kBannerShare = 0.08f;

    // The level templates: every grid-written template and every template that a
    // GameManager of a scene lists.
    std::vector<std::string> levelNames();
    // The raw (unexpanded) file of a template; throws engine::ContentError.
    nlohmann::json rawTemplate(const std::string& name) const;

private:
    // `file` names the scene or template for messages; `path` is the object's path as the
    // file's own references write it.
    using ObjectVisitor =
        std::function<void(const nlohmann::json& object, const std::string& file, const std::string& path)>;
    // Every object of every scene and template file; `sceneFilter` limits the scenes visited.
    void visitAuthoredObjects(const ObjectVisitor& visit, const std::function<bool(const std::string&)>& sceneFilter);
    std::unique_ptr<engine::GameObject> buildTemplate(const std::string& name);
    // The scene's own roots, built with the start-up scene's beside them.
    std::vector<std::unique_ptr<engine::GameObject>> buildScene(const std::string& name);
    void checkLevel(const std::string& name, std::vector<std::string>& problems);

    engine::Engine& engine_;
};
