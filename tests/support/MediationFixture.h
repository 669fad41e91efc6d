#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "ads/mediation/PubliController.h"
#include "platform/engine/data/BuildSettings.h"
#include "platform/web/HttpClient.h"
#include "tests/support/AdsFixture.h"
#include "tests/support/TestAdapter.h"

// A started controller whose adapter list holds test adapters with the given keys; the
// configuration request gets the answer the test gives (or none when it fails).
class MediationFixture : public AdsFixture {
public:
    // A configuration answer, wrapped as the server sends it, with one placement.
    static std::string answer(const std::string& placements, const std::string& more = "") {
        return "[{\"tiempo_entre_inters\": [0], \"categories\": [\"\"], " + more + "\"ubicaciones\": [" + placements +
               "]}]";
    }
    static std::string placement(const std::string& id, const std::string& kind, const std::string& orden,
                                 const std::string& more = "") {
        return "{\"id_ubicacion\": \"" + id + "\", \"nombre_ubicacion\": \"" + kind +
               "\", \"resolucion_ubicacion\": \"720 x 1080 px\", \"orden_redes\": [" + orden + "]" + more + "}";
    }

protected:
    void SetUp() override {
        ASSERT_TRUE(engine().settings().loadText(R"({"mediation.host": "http://mediation.test/"})", "test"));
    }

    // Creates the controller and its adapters and lets it start; `body` answers the
    // configuration request (an empty body: the request fails).
    PubliController& start(const std::vector<std::string>& keys, const std::string& body,
                           const std::function<void(PubliController&)>& setUp = {}) {
        web::HttpClient& http = web::HttpClient::of(engine());
        if (body.empty())
            http.answerNext("get_app_cliente", web::HttpResponse{false, 0, "", "Couldn't connect to server"});
        else
            http.answerNext("get_app_cliente", web::HttpResponse{true, 200, body, ""});
        engine::GameObject& object = engine().createObject("PubliController");
        PubliController& c = object.addComponent<PubliController>();
        for (const std::string& key : keys) {
            engine::GameObject& a = engine().createObject("Red" + key);
            // Adapters live across scenes, as the ones in the start-up scene do.
            engine().keepAcrossScenes(a);
            TestAdapter& adapter = a.addComponent<TestAdapter>();
            adapter.setKey(key);
            adapters.push_back(&adapter);
            c.controladoresRedes.emplace_back(&a);
        }
        if (setUp) setUp(c);
        frames(2);
        return c;
    }

    // The ad library's lines since the last call.
    std::vector<std::string> adLines() {
        std::vector<std::string> out;
        const auto& lines = engine().log().captured();
        for (std::size_t i = seen_; i < lines.size(); ++i) out.push_back(lines[i].text);
        seen_ = lines.size();
        return out;
    }
    bool loggedPart(const std::string& part) const { return EngineFixture::logged(part); }
    bool saw(const std::vector<std::string>& lines, const std::string& text) {
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }

    std::vector<TestAdapter*> adapters;

private:
    std::size_t seen_ = 0;
};
