/*
 * Loads small scenes under different device languages and reads back which text or sprite the
 * localizing components chose. The language is set on the device before the scene loads, then a
 * frame runs so that the components can act on it. Labels and pictures are checked once after
 * loading, while the animated image is sampled over time. The last two tests feed in faulty
 * content and look at the log as well as the result.
 */
#include <string>
#include <vector>

#include "FrontendFixture.h"
#include "frontend/DeviceLanguage.h"
#include "frontend/LocalizarAnimatedImage.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace {

using engine::SystemLanguage;

// One label of each kind: both languages, an empty Spanish entry, and English only.
constexpr const char* kScene = R"({"objects": [
  {"name": "Both", "components": [{"type": "Text", "text": "authored"}, {"type": "LocalizableText", "textList": [
    {"lang": "English", "txt": "Play"}, {"lang": "Spanish", "txt": "Jugar"}]}]},
  {"name": "EmptySpanish", "components": [{"type": "Text", "text": "authored"}, {"type": "LocalizableText", "textList": [
    {"lang": "Spanish", "txt": ""}, {"lang": "English", "txt": "Close"}]}]},
  {"name": "SpanishOnly", "components": [{"type": "Text", "text": "authored"}, {"type": "LocalizableText", "textList": [
    {"lang": "Spanish", "txt": ""}]}]},
  {"name": "Picture", "components": [{"type": "Image"}, {"type": "LocalizarImagen", "imIng": "en/title", "imEsp": "es/title"}]},
  {"name": "Animated", "components": [{"type": "Image"}, {"type": "LocalizarAnimatedImage",
    "imgsEn": ["en/0", "en/1", "en/2"], "imgsEs": ["es/0", "es/1"]}]}]})";

class LocalizationTest : public FrontendFixture {
protected:
    LocalizationTest() { writeScene("Menu", kScene); }
    // The language goes in before the load, so the components already meet it when they start. A
    // failed ASSERT here only leaves this helper; the calling test carries on.
    void load(SystemLanguage language) {
        engine().device().systemLanguage = language;
        ASSERT_TRUE(engine().loadSceneNow("Menu"));
        frames(1);
    }
    std::string label(const char* object) { return engine().find(object)->getComponent<engine::Text>()->text; }
    std::string sprite(const char* object) { return engine().find(object)->getComponent<engine::Image>()->sprite.path; }
};

TEST_F(LocalizationTest, LabelsAndPicturesFollowTheDeviceLanguage) {
    struct Case {
        SystemLanguage language;
        const char* both;
        const char* emptySpanish;
        const char* spanishOnly;
        const char* picture;
    };
    // The two kinds differ for a language with no entry: in French the labels keep their authored
    // text, but the picture falls back to the English one. A blank Spanish entry falls back to
    // English where there is one, and otherwise leaves the authored text.
    for (const Case& c : {Case{SystemLanguage::English, "Play", "Close", "authored", "en/title"},
                          Case{SystemLanguage::Spanish, "Jugar", "Close", "authored", "es/title"},
                          Case{SystemLanguage::French, "authored", "authored", "authored", "en/title"}}) {
        SCOPED_TRACE(std::string(engine::languageName(c.language)));
        load(c.language);
        EXPECT_EQ(label("Both"), c.both);
        EXPECT_EQ(label("EmptySpanish"), c.emptySpanish);
        EXPECT_EQ(label("SpanishOnly"), c.spanishOnly);
        EXPECT_EQ(sprite("Picture"), c.picture);
        EXPECT_EQ(usesSpanish(engine().device()), c.language == SystemLanguage::Spanish);
    }
}

TEST_F(LocalizationTest, AnimationCyclesItsLanguagesFramesEveryHalfSecond) {
    // The lists differ in length to show that each wraps at its own end: three English frames
    // return to en/0 on the fourth sample, two Spanish ones to es/0 on the third. Italian has no
    // list of its own and takes the English one.
    for (const auto& [language, expected] :
         {std::pair{SystemLanguage::Italian, std::vector<std::string>{"en/0", "en/1", "en/2", "en/0", "en/1"}},
          std::pair{SystemLanguage::Spanish, std::vector<std::string>{"es/0", "es/1", "es/0", "es/1", "es/0"}}}) {
        SCOPED_TRACE(std::string(engine::languageName(language)));
        load(language);
        // The first sample is the frame shown right after loading; the four others follow at
        // half-second steps, 30 frames each.
        std::vector<std::string> shown{sprite("Animated")};
        for (int step = 1; step < 5; ++step) {
            seconds(0.5);
            shown.push_back(sprite("Animated"));
        }
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(LocalizationTest, AnimationStopsWhileHiddenAndGoesOnWhenShownAgain) {
    load(SystemLanguage::English);
    engine::GameObject& animated = *engine().find("Animated");
    seconds(0.5);
    animated.setActive(false);
    // Two seconds would be four steps. Had the animation gone on from index 1, it would stand at 5
    // % 3 = 2, so en/1 below proves that it stood still.
    seconds(2.0);
    EXPECT_EQ(sprite("Animated"), "en/1");
    animated.setActive(true);
    seconds(0.5);
    // It resumes from the frame it stopped at: en/2 follows en/1, with no restart at en/0.
    EXPECT_EQ(sprite("Animated"), "en/2");
}

TEST_F(LocalizationTest, AnEmptyFrameListIsReportedNotACrash) {
    writeScene("Empty", R"({"objects": [{"name": "Animated", "components": [{"type": "Image"},
        {"type": "LocalizarAnimatedImage", "imgsEn": ["en/0"], "imgsEs": []}]}]})");
    // Spanish selects the list without frames; the English one has a frame, so this also shows
    // that the animation does not borrow from it.
    engine().device().systemLanguage = SystemLanguage::Spanish;
    ASSERT_TRUE(engine().loadSceneNow("Empty"));
    seconds(1.0);
    // Only a lower bound, so the test does not depend on how often the error is repeated.
    EXPECT_GE(logged(engine::LogLevel::Error), 1);
    EXPECT_EQ(sprite("Animated"), "");
}

TEST_F(LocalizationTest, AnUnknownLanguageNameIsAContentError) {
    writeScene("Bad", R"({"objects": [{"name": "L", "components": [{"type": "Text"},
        {"type": "LocalizableText", "textList": [{"lang": "Klingon", "txt": "x"}]}]}]})");
    // One bad language name fails the load of the whole scene, and the log names the culprit.
    EXPECT_FALSE(engine().loadSceneNow("Bad"));
    EXPECT_TRUE(loggedText("Klingon"));
}

}  // namespace
