/*
 * Hands out newly allocated curl backends through unmangled C names; the caller owns them.
 */
#include "CurlAddressBuilder.h"
#include "CurlTransport.h"

extern "C" web::HttpTransport* gm_open_http_transport() { return new desktop::CurlTransport(); }

extern "C" web::AddressBuilder* gm_open_address_builder() { return new desktop::CurlAddressBuilder(); }
