#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "HttpClient.h"

namespace web {

// What moves HttpClient's requests over the network: libcurl in the module gm_curl.so, which
// the client loads on its first request so that a start carries none of libcurl's libraries.
// Nothing blocks and nothing calls back: the client asks what has ended.
class HttpTransport {
public:
    using Id = std::uint64_t;
    using Finished = std::vector<std::pair<Id, HttpResponse>>;

    virtual ~HttpTransport() = default;

    // A GET of `url` under `options`; false, with the reason, when it cannot begin.
    virtual bool start(Id id, const std::string& url, const HttpOptions& options, std::string& error) = 0;
    // Moves the running transfers on and appends those that ended to `finished`.
    virtual void advance(Finished& finished) = 0;
};

}  // namespace web

// The transport module's one entry, by this name.
extern "C" web::HttpTransport* gm_open_http_transport();
