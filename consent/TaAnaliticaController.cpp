/*
 * Connects the app-events SDK to the running engine and fills the static identity fields from
 * build settings and Java calls. Creation loads the settings into the component's own fields and
 * starts the SDK; the first activation copies those fields into the static ones and adds the
 * phone's identifier and locale. SDK callbacks take no part in this: they reach the engine through
 * a shared link. The language code lookup needs none of it and works from the device's language
 * alone.
 */
#include "consent/TaAnaliticaController.h"

#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "platform/android/JavaBridge.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Service.h"
#include "platform/engine/data/BuildSettings.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/device/Device.h"
#include "platform/sdk/AppEvents.h"

namespace {

// The SDK keeps its callbacks for the process, beyond this scene and this engine: they reach
// the engine through this link, which ends with the engine, so a later callback does nothing.
class EngineLink : public engine::Service {
public:
    // A shared cell holding the engine's address, not the address itself: each callback copies the
    // shared pointer, so all of them see the same cell change.
    explicit EngineLink(engine::Engine& e) : engine_(std::make_shared<engine::Engine*>(&e)) {}
    // Empties the cell but does not free it while a callback still holds a share, so a late
    // callback reads null and not a dangling address.
    ~EngineLink() override { *engine_ = nullptr; }
    // A copy would share the cell, and the end of either object would cut the link for both.
    EngineLink(const EngineLink&) = delete;
    EngineLink& operator=(const EngineLink&) = delete;
    void pump() override {}
    std::shared_ptr<engine::Engine*> handle() const { return engine_; }

private:
    std::shared_ptr<engine::Engine*> engine_;
};

}  // namespace

void TaAnaliticaController::describe(engine::TypeBuilder<TaAnaliticaController>& t) {
    t.field("AppID", &TaAnaliticaController::AppID)
        .field("VersionCode", &TaAnaliticaController::VersionCode)
        .entry("inicializarDatos", &TaAnaliticaController::inicializarDatos);
}

// These fields are static and outlive any component, so a new run has to put back the same values
// they are declared with. Clearing the flag makes the next activation gather again.
void TaAnaliticaController::resetClassState() {
    IDApp = 0;
    Version = "1";
    id_telefono.clear();
    pais = "00";
    idioma = "00";
    app_name.clear();
    plataforma = "-";
    inicializada = false;
}

// SDK start -------------------------------------------------------------------------------

void TaAnaliticaController::created() {
    // These two must be set before inicializarDatos copies them into IDApp and Version.
    const engine::BuildSettings& s = engine().settings();
    AppID = static_cast<int>(s.integer("app.number", AppID));
    VersionCode = s.text("app.version", VersionCode);
    // The SDK's state belongs to the process: a component created after the SDK is up only reports
    // the activation and registers no second pair of callbacks.
    if (sdk::AppEvents::IsInitialized()) {
        sdk::AppEvents::ActivateApp();
        return;
    }
    // The callbacks outlive this component (the start-up scene goes): they hold the engine.
    const std::shared_ptr<engine::Engine*> link = engine().service<EngineLink>().handle();
    sdk::AppEvents::Init(
        [link] {
            // The cell is tested when the callback runs, because the engine may have ended since
            // it was registered.
            if (*link != nullptr) InitCallback(**link);
        },
        [link](bool isGameShown) {
            if (*link != nullptr) OnHideUnity(**link, isGameShown);
        });
}

void TaAnaliticaController::InitCallback(engine::Engine& engine) {
    if (sdk::AppEvents::IsInitialized())
        sdk::AppEvents::ActivateApp();
    else
        engine.log().debug("Failed to Initialize the Facebook SDK");
}

void TaAnaliticaController::OnHideUnity(engine::Engine& engine, bool isGameShown) {
    // A scale of 0 stops scaled game time while the SDK's screen covers the game. Uncovering sets
    // 1, whatever the scale was before.
    engine.setTimeScale(isGameShown ? 1.0f : 0.0f);
}

// Identity -------------------------------------------------------------------------------

void TaAnaliticaController::enabled() {
    // The flag is static, so once one component has gathered the identity, later ones skip the
    // Java calls.
    if (!inicializada) inicializarDatos();
}

namespace {

// Removes the space character only; tabs and other blanks stay. "My Game 2" becomes "MyGame2".
std::string withoutBlanks(std::string text) {
    std::erase(text, ' ');
    return text;
}

}  // namespace

void TaAnaliticaController::inicializarDatos() {
    IDApp = AppID;
    Version = VersionCode;
    {
        android::JavaClass player(android::JavaBridge::kPlayerClass);
        const android::JavaObject activity = player.getStaticObject("currentActivity");
        const android::JavaObject resolver = activity.callObject("getContentResolver");
        android::JavaClass secure("android.provider.Settings$Secure");
        // Android's Settings.Secure.getString is a static method that wants a content resolver,
        // hence the walk from the player class to its current activity and on to the resolver.
        id_telefono = secure.callStaticString("getString", {&resolver, std::string("android_id")});
    }
    engine().log().debug("aaa TaAnalyticaController-65: ID Teléfono->" + id_telefono);
    app_name = withoutBlanks(android::JavaBridge::profile().productName);
    plataforma = "-";
    // The placeholders go in before the locale is asked, so a failing call leaves "00" and not a
    // value from an earlier gathering. If only the language call fails, the country is already the
    // new one.
    pais = "00";
    idioma = "00";
    plataforma = "Android";
    {
        // Both handles go when this block is left, a failing call included.
        android::JavaClass localeClass("java.util.Locale");
        android::JavaObject locale = localeClass.callStaticObject("getDefault");
        pais = locale.callString("getCountry");
        idioma = locale.callString("getLanguage");
        locale.dispose();
        localeClass.dispose();
    }
    inicializada = true;
}

// System language code ----------------------------------------------------------------------

std::string TaAnaliticaController::Get2LetterISOCodeFromSystemLanguage(engine::SystemLanguage language) {
    using L = engine::SystemLanguage;
    // Hebrew and Indonesian carry the older codes IW and IN, not HE and ID, so compare against
    // these spellings. Keep the array size equal to the number of rows: a larger size adds rows
    // with a null code, and a match on one would build a string from null.
    static constexpr std::array<std::pair<L, const char*>, 40> kCodes{{
        {L::Afrikaans, "AF"},  {L::Arabic, "AR"},     {L::Basque, "EU"},    {L::Belarusian, "BY"},
        {L::Bulgarian, "BG"},  {L::Catalan, "CA"},    {L::Chinese, "ZH"},   {L::Czech, "CS"},
        {L::Danish, "DA"},     {L::Dutch, "NL"},      {L::English, "EN"},   {L::Estonian, "ET"},
        {L::Faroese, "FO"},    {L::Finnish, "FI"},    {L::French, "FR"},    {L::German, "DE"},
        {L::Greek, "EL"},      {L::Hebrew, "IW"},     {L::Hungarian, "HU"}, {L::Icelandic, "IS"},
        {L::Indonesian, "IN"}, {L::Italian, "IT"},    {L::Japanese, "JA"},  {L::Korean, "KO"},
        {L::Latvian, "LV"},    {L::Lithuanian, "LT"}, {L::Norwegian, "NO"}, {L::Polish, "PL"},
        {L::Portuguese, "PT"}, {L::Romanian, "RO"},   {L::Russian, "RU"},   {L::SerboCroatian, "SH"},
        {L::Slovak, "SK"},     {L::Slovenian, "SL"},  {L::Spanish, "ES"},   {L::Swedish, "SV"},
        {L::Thai, "TH"},       {L::Turkish, "TR"},    {L::Ukrainian, "UK"}, {L::Vietnamese, "VI"},
    }};
    const auto it = std::find_if(kCodes.begin(), kCodes.end(), [&](const auto& row) { return row.first == language; });
    return it != kCodes.end() ? it->second : "EN";
}

// Asks the engine's device, not the `idioma` field, so it also works before the identity has been
// gathered.
std::string TaAnaliticaController::Get2LetterISOCodeFromSystemLanguage(engine::Engine& engine) {
    return Get2LetterISOCodeFromSystemLanguage(engine.device().systemLanguage);
}
