#pragma once

#include <filesystem>
#include <string>

// The sample backend's own TLS identity for loopback: a key and a self-signed certificate
// for "localhost" and 127.0.0.1, made once and kept in a folder.
class SelfSignedCertificate {
public:
    // Makes cert.pem and key.pem in `dir` unless both are there. False with the reason.
    static bool ensure(const std::filesystem::path& dir, std::string& error);
    static std::filesystem::path certificate(const std::filesystem::path& dir) { return dir / "cert.pem"; }
    static std::filesystem::path key(const std::filesystem::path& dir) { return dir / "key.pem"; }
};
