#pragma once

#include <memory>
#include <string>

#include "AddressBuilder.h"
#include "HttpTransport.h"

namespace web {

// Finds a transport module in the program's own folder or the build's and opens its
// transport. The module stays loaded until the program ends. Nullptr, with the reason, when
// it is not there, does not load or lacks the entry.
class TransportModule {
public:
    static std::unique_ptr<HttpTransport> open(const std::string& moduleFile, std::string& error);
    // The default module's address builder, opened on first use and kept for the program;
    // nullptr, with the reason, when the module cannot give one (the reason is kept too).
    static const AddressBuilder* addresses(std::string& error);
};

}  // namespace web
