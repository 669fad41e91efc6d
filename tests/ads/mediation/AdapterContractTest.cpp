/*
 * Exercises the interface between the controller and a network adapter with an adapter that
 * answers at once. Calls go down from the test through the network interface, and reports go back
 * up through the controller to the events that a screen subscribed to. The adapter reports through
 * the controller it was given in inicializar, so that call has to come before any load or show.
 * Other tests read and write component fields by their "Type.field" names, the way scene data
 * addresses them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/mediation/AdManager.h"
#include "ads/mediation/PubliController.h"
#include "ads/mediation/TaControladorRedParent.h"
#include "platform/engine/data/EntryPoints.h"
#include "tests/support/AdsFixture.h"

namespace {

// An adapter that reports what a real one would, so that the contract can be exercised
// through the interface alone.
class FakeAdapter : public TaControladorRedParent {
public:
    std::vector<std::string> calls;

    void inicializar(PubliController& iac) override {
        controller = &iac;
        calls.emplace_back("inicializar");
    }
    bool isIncentivadoListo(int) override { return ready; }
    void mostrarBanner(int) override { calls.emplace_back("mostrarBanner"); }
    // The reward is reported without an ad in between, so the event arrives before this call
    // returns.
    void mostrarIncentivado(int) override { controller->RecompensaIncentivado(getRed()); }
    // Opened and closed are reported in the order of a real showing, and both arrive within the
    // one call.
    void mostrarInterstitial(int) override {
        controller->InterstitialOpened(getRed());
        controller->InterstitialCerrado(getRed());
    }
    void ocultarBanner() override { calls.emplace_back("ocultarBanner"); }
    // The flag is set before the announcement, so a listener that asks isIncentivadoListo from its
    // handler already gets true.
    void cargarIncentivado() override {
        ready = true;
        controller->IncentivadoCargado(getRed());
    }

protected:
    // The key is set while the component is being added; the identity test reads it directly
    // afterwards without running a frame.
    void created() override { red = "Admob"; }

private:
    engine::Ref<PubliController> controller;
    bool ready = false;
};

// Only serves as the owner of the event registrations.
class ContractScreen : public engine::Behaviour {};

class AdapterContractTest : public AdsFixture {
protected:
    // The type has to be registered under this name before a field such as "FakeAdapter.red" can
    // be looked up.
    AdapterContractTest() { engine().types().add<FakeAdapter>("FakeAdapter"); }
};

// created() sets red but not nombrePublico, so one field shows the adapter's own value and the
// other still holds the default.
TEST_F(AdapterContractTest, IdentityReadsUnknownUntilTheAdapterSetsIt) {
    engine::GameObject& object = engine().createObject("Adapter");
    FakeAdapter& adapter = object.addComponent<FakeAdapter>();

    EXPECT_EQ(adapter.getRed(), "Admob");
    EXPECT_EQ(engine::getField(object, "FakeAdapter.nombrePublico").value(), "unknown");
    EXPECT_EQ(engine::getField(object, "FakeAdapter.red").value(), "Admob");
}

TEST_F(AdapterContractTest, AdapterReportsReachTheScreensThroughTheController) {
    PubliController& controller = engine().createObject("PubliController").addComponent<PubliController>();
    ContractScreen& screen = engine().createObject("Screen").addComponent<ContractScreen>();
    FakeAdapter& adapter = engine().createObject("Adapter").addComponent<FakeAdapter>();
    std::vector<std::string> heard;
    controller.OnIncentivadoCargado.add(screen, [&](auto*, const auto& a) { heard.push_back("cargado " + a.Red); });
    controller.DarRecompensaIncentivado.add(screen,
                                            [&](auto*, const auto& a) { heard.push_back("recompensa " + a.Red); });
    controller.OnInterstitialOpened.add(screen, [&](auto*, const auto& a) { heard.push_back("abierto " + a.Red); });
    controller.OnInterstitialClosed.add(screen, [&](auto*, const auto& a) { heard.push_back("cerrado " + a.Red); });

    // From here on the adapter is used through its interface type only, as the controller would
    // use it.
    TaControladorRed& network = adapter;
    network.inicializar(controller);
    EXPECT_FALSE(network.isIncentivadoListo(0));
    network.cargarIncentivado();
    EXPECT_TRUE(network.isIncentivadoListo(0));
    network.mostrarIncentivado(0);
    network.mostrarInterstitial(0);

    // Comparing the whole list also proves that each report was passed on exactly once and in
    // order.
    EXPECT_EQ(heard, (std::vector<std::string>{"cargado Admob", "recompensa Admob", "abierto Admob", "cerrado Admob"}));
}

// An empty error text means that the field was found and the value accepted, so it is asserted
// before the value is read back.
TEST_F(AdapterContractTest, AdManagerSettingsAreSceneFields) {
    engine::GameObject& object = engine().createObject("AdManager");
    object.addComponent<AdManager>();
    ASSERT_EQ(engine::setField(object, "AdManager.AdNetwork", "UnityAds").error(), "");
    EXPECT_EQ(engine::getField(object, "AdManager.AdNetwork").value(), "UnityAds");
    ASSERT_EQ(engine::setField(object, "AdManager.UnityGameId", "12345").error(), "");
    EXPECT_EQ(engine::getField(object, "AdManager.UnityGameId").value(), "12345");
}

}  // namespace
