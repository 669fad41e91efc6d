/*
 * Expands small grid templates and checks how "@" links in legend entries become the names of
 * generated children.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/data/ContentError.h"
#include "platform/engine/data/GridTemplate.h"

namespace {

using nlohmann::json;

// Three rows of four cells with s and L in opposite corners, so each s has one L nearer than the
// other.
json level(const std::string& legend) {
    return json::parse(R"({"name": "L", "cell": 1, "grid": ["s..L", "....", "L..s"], "legend": )" + legend + "}");
}

// Returns a pointer into expanded, which must outlive it, or null when no child has the name.
const json* child(const json& expanded, const std::string& name) {
    for (const auto& c : expanded["children"])
        if (c.value("name", "") == name) return &c;
    return nullptr;
}

TEST(GridTemplateLinks, ALinkNamesTheNearestCellOfItsCharacter) {
    const json out = engine::GridTemplate::expand(level(R"({".": null, "L": {"template": "Laser"},
        "s": {"template": "Switch", "components": [{"type": "Laser", "LaserObj": "@L/Beam"}]}})"),
                                                  "L.json");
    // Names end in row, then column. Switch_0_0 is two cells from Laser_2_0 and three from
    // Laser_0_3; for Switch_2_3 it is the other way round.
    const json* first = child(out, "Switch_0_0");
    const json* second = child(out, "Switch_2_3");
    ASSERT_TRUE(first && second);
    EXPECT_EQ((*first)["components"][0]["LaserObj"], "Laser_2_0/Beam");
    EXPECT_EQ((*second)["components"][0]["LaserObj"], "Laser_0_3/Beam");
}

TEST(GridTemplateLinks, ALinkToANamedEntryUsesItsNameAndAMissingOneIsAnError) {
    const json named =
        engine::GridTemplate::expand(level(R"({".": null, "L": {"name": "Beam"}, "s": {"link": "@L"}})"), "L.json");
    EXPECT_EQ((*child(named, "Cell_0_0"))["link"], "Beam");
    EXPECT_THROW(engine::GridTemplate::expand(level(R"({".": null, "L": null, "s": {"link": "@x"}})"), "L.json"),
                 engine::ContentError);
}

}  // namespace
