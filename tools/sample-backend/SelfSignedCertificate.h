#pragma once

#include <filesystem>
#include <string>

#include "platform/engine/core/Result.h"

// The sample backend's own TLS identity for loopback: a key and a self-signed certificate
// for "localhost" and 127.0.0.1, made once and kept in a folder.
class SelfSignedCertificate {
public:
    // Makes cert.pem and key.pem in `dir` unless both are there, or says why not.
    static engine::Result<void> ensure(const std::filesystem::path& dir);
    static std::filesystem::path certificate(const std::filesystem::path& dir) { return dir / "cert.pem"; }
    static std::filesystem::path key(const std::filesystem::path& dir) { return dir / "key.pem"; }
};
