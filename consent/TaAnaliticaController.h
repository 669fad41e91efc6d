#pragma once

#include <string>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/data/TypeRegistryFwd.h"
#include "platform/engine/device/Device.h"

namespace engine {
class Engine;
}

// Starts the app-events SDK when it is created and, on its first activation, gathers the
// identity of the device and of the app into class-wide fields that the in-house network
// and the consent popup read. Gathering is not guarded: a failing Java call ends it with
// `inicializada` still false, so the next activation of such a component tries again.
class TaAnaliticaController : public engine::Behaviour {
public:
    // Settings from the scene; the build settings "app.number" and "app.version" give them
    // when the component is created, as they do for the mediation controller.
    int AppID = 0;
    std::string VersionCode = "1";

    static inline int IDApp = 0;
    static inline std::string Version = "1";
    static inline std::string id_telefono;
    static inline std::string pais = "00";
    static inline std::string idioma = "00";
    static inline std::string app_name;
    static inline std::string plataforma = "-";
    static inline bool inicializada = false;

    void inicializarDatos();
    // The SDK's callbacks: the end of its initialisation, and its own screens covering
    // (false) or uncovering (true) the game.
    static void InitCallback(engine::Engine& engine);
    static void OnHideUnity(engine::Engine& engine, bool isGameShown);

    // The system language's two-letter code; "EN" for a language outside the table.
    static std::string Get2LetterISOCodeFromSystemLanguage(engine::SystemLanguage language);
    static std::string Get2LetterISOCodeFromSystemLanguage(engine::Engine& engine);

    // Back to a fresh process (a new run, tests).
    static void resetClassState();

    static void describe(engine::TypeBuilder<TaAnaliticaController>& t);

protected:
    void created() override;
    void enabled() override;
};
