/*
 * Checks what a network adapter does when it reports and no PubliController was created. Each case
 * adds one adapter to a bare object and hands back a callable report, which the test runs three
 * times before it reads the log. One warning line must appear and no error.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ads/networks/NetworkTypes.h"
#include "ads/networks/TaAdmobController.h"
#include "ads/networks/TaNuestraController.h"
#include "ads/networks/TaUnityAdsController.h"
#include "platform/engine/core/GameObject.h"
#include "tests/support/AdsFixture.h"

namespace {

// An adapter whose report has no controller to go to: the report is skipped and the
// missing controller is said once, however many reports follow.
struct NoControllerCase {
    // Becomes the test name suffix, while red is the key expected in the warning text. They are
    // equal in these cases but serve different ends.
    const char* name;
    const char* red;
    // Adds the adapter and gives back one of its reports.
    std::function<std::function<void()>(engine::GameObject&)> adapter;
};

class ControllerAccessTest : public AdsFixture, public ::testing::WithParamInterface<NoControllerCase> {};

TEST_P(ControllerAccessTest, AReportWithoutAControllerIsSkippedWithOneWarning) {
    registerNetworkTypes(engine().types());
    engine::GameObject& object = engine().createObject("Network");
    // Adds the adapter as a side effect and returns a closure that refers to it, so the object has
    // to outlive the calls below.
    const std::function<void()> report = GetParam().adapter(object);
    for (int i = 0; i < 3; ++i) report();
    // Three reports against one expected line: a warning per report would count 3. For the Unity
    // case the text is "aaa Unity: there is no PubliController to report to".
    EXPECT_EQ(logged(std::string("aaa ") + GetParam().red + ": there is no PubliController to report to"), 1);
    for (const auto& line : engine().log().captured()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

INSTANTIATE_TEST_SUITE_P(Adapters, ControllerAccessTest,
                         ::testing::Values(NoControllerCase{"Admob", "Admob",
                                                            [](engine::GameObject& o) -> std::function<void()> {
                                                                // The inner lambda may capture this local reference,
                                                                // because it is bound to the component itself, which
                                                                // lives on after the outer lambda returns.
                                                                auto& a = o.addComponent<TaAdmobController>();
                                                                return [&a] { a.obtenerRecompensa(); };
                                                            }},
                                           NoControllerCase{"Unity", "Unity",
                                                            [](engine::GameObject& o) -> std::function<void()> {
                                                                auto& a = o.addComponent<TaUnityAdsController>();
                                                                return [&a] { a.obtenerRecompensa(); };
                                                            }},
                                           NoControllerCase{"Nuestra", "Nuestra",
                                                            [](engine::GameObject& o) -> std::function<void()> {
                                                                // Here the report is set off by a load request, not
                                                                // by a reward as in the other two cases.
                                                                auto& a = o.addComponent<TaNuestraController>();
                                                                return [&a] { a.cargarIncentivado(); };
                                                            }}),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
