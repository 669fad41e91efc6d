/*
 * Makes a P-256 key and a certificate signed with that same key, and stores both as PEM files.
 * ensure returns at once when both files exist, without reading them, so a stored pair is reused
 * until one is removed. Otherwise it fills in the certificate, adds the extensions, signs and
 * writes.
 */
#include "SelfSignedCertificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

// The integral_constant converts to the function pointer Free, so the deleter carries no state and
// a default-made one works.
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;

bool writePem(const std::filesystem::path& file, const std::function<int(FILE*)>& write) {
    FILE* f = std::fopen(file.c_str(), "wb");
    if (f == nullptr) return false;
    const bool ok = write(f) == 1;
    // fclose comes first so that the file is closed even after a failed write; its result counts
    // because buffered bytes may only fail to reach the disk then.
    return std::fclose(f) == 0 && ok;
}

bool addExtension(X509* cert, int nid, const char* value) {
    X509V3_CTX ctx;
    X509V3_set_ctx_nodb(&ctx);
    // The certificate is both issuer and subject here, as it signs itself.
    X509V3_set_ctx(&ctx, cert, cert, nullptr, nullptr, 0);
    X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
    if (ext == nullptr) return false;
    const bool ok = X509_add_ext(cert, ext, -1) == 1;
    // X509_add_ext stores a copy, so this one is still ours to free.
    X509_EXTENSION_free(ext);
    return ok;
}

}  // namespace

engine::Result<void> SelfSignedCertificate::ensure(const std::filesystem::path& dir) {
    std::error_code ec;
    // If just one file is there, both are made anew, since a key and a certificate from different
    // runs would not match.
    if (std::filesystem::exists(certificate(dir), ec) && std::filesystem::exists(key(dir), ec)) return {};
    std::filesystem::create_directories(dir, ec);
    Owned<EVP_PKEY, EVP_PKEY_free> pkey(EVP_EC_gen("P-256"));
    Owned<X509, X509_free> cert(X509_new());
    if (!pkey || !cert) return engine::fail("cannot make a key");
    // The field counts from zero: 2 means X.509 version 3, which extensions require.
    X509_set_version(cert.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(cert.get()), 1);
    // Starting an hour back lets a client whose clock runs slightly behind accept a new
    // certificate.
    X509_gmtime_adj(X509_getm_notBefore(cert.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert.get()), 10L * 365 * 24 * 3600);
    X509_set_pubkey(cert.get(), pkey.get());
    // The name belongs to the certificate and must not be freed.
    X509_NAME* name = X509_get_subject_name(cert.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"), -1, -1,
                               0);
    X509_set_issuer_name(cert.get(), name);
    // A self-signed certificate that is its own CA, so that a client can trust it by file.
    if (!addExtension(cert.get(), NID_basic_constraints, "critical,CA:TRUE") ||
        !addExtension(cert.get(), NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1") ||
        X509_sign(cert.get(), pkey.get(), EVP_sha256()) == 0)
        return engine::fail("cannot sign the certificate");
    const bool written =
        writePem(key(dir),
                 [&](FILE* f) { return PEM_write_PrivateKey(f, pkey.get(), nullptr, nullptr, 0, nullptr, nullptr); }) &&
        writePem(certificate(dir), [&](FILE* f) { return PEM_write_X509(f, cert.get()); });
    if (!written) return engine::fail("cannot write the certificate into " + dir.string());
    return {};
}
