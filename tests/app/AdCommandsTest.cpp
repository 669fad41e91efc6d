/*
 * Loads a scene whose ad order tables contain empty keys and checks that the two ads print
 * commands show them unchanged.
 */
#include <gtest/gtest.h>

#include <string>

#include "DriverFixture.h"

namespace {

class AdCommandsTest : public DriverFixture {};

// The tables are printed as held: an empty key keeps its place in a waterfall.
TEST_F(AdCommandsTest, WaterfallsAndPlacementsShowEmptyKeys) {
    // In "-Admob" the key before the dash is empty, in "Unity-" the one after it. The empty
    // incentivado entry must still get its line, ending right after the index and a space.
    writeFile("scenes/Ads.json", R"({"objects": [{"name": "PubliController", "components": [
      {"type": "PubliController", "ordenPorDefectoBanners": ["-Admob"], "ordenPorDefectoInters": ["Unity-"],
       "ordenPorDefectoIncentivados": [""], "ordenPorDefectoNativos": ["Admob"]}]}]})");
    const std::string out = output("load Ads\nframes 1\nprint ads waterfalls\nprint ads placements\n");
    for (const char* line :
         {"ads waterfall banner 0 -Admob\n", "ads waterfall interstitial 0 Unity-\n", "ads waterfall incentivado 0 \n",
          "ads waterfall nativo 0 Admob\n", " orden=-Admob ignorarTiempos=false\n", " orden=Unity- ignorarTiempos"})
        EXPECT_NE(out.find(line), std::string::npos) << line << " not in\n" << out;
}

}  // namespace
