#include "CurlTransport.h"

extern "C" web::HttpTransport* gm_open_http_transport() { return new desktop::CurlTransport(); }
