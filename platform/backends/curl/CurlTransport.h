#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/web/HttpTransport.h"

namespace desktop {

// HTTP(S) GETs over libcurl's multi interface, TLS verification always on.
class CurlTransport final : public web::HttpTransport {
public:
    CurlTransport();
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    bool start(Id id, const std::string& url, const web::HttpOptions& options, std::string& error) override;
    void advance(Finished& finished) override;

private:
    struct Running;

    // The running transfer of a finished easy handle, read back from the handle itself.
    std::unique_ptr<Running> takeRunning(void* easy);
    static web::HttpResponse responseOf(Running& r, int code);

    void* multi_ = nullptr;
    std::vector<std::unique_ptr<Running>> running_;
};

}  // namespace desktop
