/*
 * Looks up a module's entry points by name and calls them to get the HTTP transport or the shared
 * address builder, handing back a null pointer and a reason if the lookup fails.
 */
#include "TransportModule.h"

#include "platform/engine/core/ModuleLoader.h"

namespace web {

std::unique_ptr<HttpTransport> TransportModule::open(const std::string& moduleFile, std::string& error) {
    const auto entry = engine::ModuleLoader::entry(moduleFile.c_str(), "gm_open_http_transport");
    if (!entry) {
        error = entry.error();
        return nullptr;
    }
    // The entry comes back untyped, so this cast must match the module's declaration; the caller
    // owns the result.
    std::unique_ptr<HttpTransport> transport(reinterpret_cast<HttpTransport* (*)()>(*entry)());
    if (!transport) error = "the module " + moduleFile + " could not start its transport";
    return transport;
}

const AddressBuilder* TransportModule::addresses(std::string& error) {
    struct Opened {
        std::unique_ptr<AddressBuilder> builder;
        std::string error;
    };
    // Runs once, on the first call; a failure is kept too and never retried.
    static const Opened opened = [] {
        Opened o;
        const auto entry =
            engine::ModuleLoader::entry(HttpOptions{}.transportModule.c_str(), "gm_open_address_builder");
        if (entry)
            o.builder.reset(reinterpret_cast<AddressBuilder* (*)()>(*entry)());
        else
            o.error = entry.error();
        return o;
    }();
    if (!opened.builder) error = opened.error;
    return opened.builder.get();
}

}  // namespace web
