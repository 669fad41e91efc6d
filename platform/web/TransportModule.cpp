#include "TransportModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

namespace web {

namespace {

void* load(const std::string& moduleFile, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    for (const fs::path& dir : {ec ? fs::path() : self.parent_path(), fs::path(GM_MODULE_DIR)}) {
        if (dir.empty() || !fs::exists(dir / moduleFile, ec)) continue;
        if (void* module = dlopen((dir / moduleFile).c_str(), RTLD_NOW | RTLD_LOCAL)) return module;
        error = dlerror();
        return nullptr;
    }
    error = "the module " + moduleFile + " is not installed";
    return nullptr;
}

}  // namespace

std::unique_ptr<HttpTransport> TransportModule::open(const std::string& moduleFile, std::string& error) {
    void* module = load(moduleFile, error);
    if (module == nullptr) return nullptr;
    using Entry = HttpTransport* (*)();
    auto entry = reinterpret_cast<Entry>(dlsym(module, "gm_open_http_transport"));
    if (entry == nullptr) {
        error = "the module " + moduleFile + " has no gm_open_http_transport";
        return nullptr;
    }
    std::unique_ptr<HttpTransport> transport(entry());
    if (!transport) error = "the module " + moduleFile + " could not start its transport";
    return transport;
}

const AddressBuilder* TransportModule::addresses(std::string& error) {
    struct Opened {
        std::unique_ptr<AddressBuilder> builder;
        std::string error;
    };
    static const Opened opened = [] {
        Opened o;
        void* module = load(HttpOptions{}.transportModule, o.error);
        if (module == nullptr) return o;
        using Entry = AddressBuilder* (*)();
        auto entry = reinterpret_cast<Entry>(dlsym(module, "gm_open_address_builder"));
        if (entry == nullptr)
            o.error = "the module " + HttpOptions{}.transportModule + " has no gm_open_address_builder";
        else
            o.builder.reset(entry());
        return o;
    }();
    if (!opened.builder) error = opened.error;
    return opened.builder.get();
}

}  // namespace web
