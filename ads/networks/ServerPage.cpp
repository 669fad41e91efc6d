/*
 * Joins the configured host and a path, turning a leading "http" into "https"; the path brings its
 * own slash.
 */
#include "ads/networks/ServerPage.h"

#include "platform/engine/data/BuildSettings.h"
#include "platform/web/Address.h"

std::string serverPage(const engine::BuildSettings& settings, const std::string& path) {
    std::string host = settings.text("pages.host");
    if (web::Address::hasScheme(host, "http")) host.replace(0, 4, "https");
    return host + path;
}
