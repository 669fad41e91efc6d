// Any campaign answer of the mediation server: reading it ends in a JSON error, no list, or a
// list as long as the answer's root whose filled positions come first, each campaign with at
// least one creative and its creatives sorted into kinds without inventing any.
#include <string>
#include <string_view>

#include "ads/networks/TaNuestraController.h"
#include "platform/engine/core/Random.h"
#include "platform/web/LenientJson.h"
#include "tests/fuzz/FuzzScratch.h"

namespace {

void checkCampaign(const TaCampanya& c, engine::Random& random) {
    if (c.recursos.empty()) fuzzFailure("a campaign without creatives was read");
    const std::size_t sorted = c.banners.size() + c.inters.size() + c.nativos.size() + c.incentivados.size();
    if (sorted > c.recursos.size()) fuzzFailure("more creatives sorted than read");
    if (c.getBanner(random).has_value() == c.banners.empty()) fuzzFailure("banner pick disagrees with the list");
    if (auto inter = c.getInter(random); inter && inter->tipo != "Interstitial")
        fuzzFailure("an interstitial pick of kind " + inter->tipo);
    if (c.getIncentivado(random).has_value() == c.incentivados.empty()) fuzzFailure("rewarded pick disagrees");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<web::LenientJson> document;
    try {
        document.emplace(web::LenientJson::parse(text));
    } catch (const web::JsonError&) {
        return 0;  // the game logs it and plays without campaigns
    }
    const auto root = document->root();
    const auto campanyas = TaNuestraController::GetCampanyasFromJson(root);
    if (!campanyas) {
        if (root.size() != 0) fuzzFailure("a root with entries gave no list");
        return 0;
    }
    if (campanyas->size() != root.size()) fuzzFailure("the list is not as long as the answer");
    engine::Random random(1);
    bool ended = false;
    for (const auto& c : *campanyas) {
        if (!c) {
            ended = true;
            continue;
        }
        if (ended) fuzzFailure("a campaign after the first unreadable one");
        checkCampaign(*c, random);
    }
    return 0;
}
