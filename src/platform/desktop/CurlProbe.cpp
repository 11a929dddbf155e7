/*
 * Finds out whether a URL answers without blocking the caller. The constructor only queues the
 * request; the transfer moves forward while `poll` is called, so it has to be called repeatedly
 * until it returns a value. That verdict is then kept and no more work is done.
 */
#include "platform/desktop/CurlProbe.h"

#include <curl/curl.h>

namespace platform {
namespace {

constexpr long FIRST_SUCCESS_STATUS = 200;
constexpr long FIRST_ERROR_STATUS = 400;

} // namespace

CurlProbe::CurlProbe(const std::string& url, long timeoutMilliseconds)
    : request_(curl_easy_init()), transfers_(curl_multi_init()) {
    curl_easy_setopt(request_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(request_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(request_, CURLOPT_NOBODY, 1L);
    curl_easy_setopt(request_, CURLOPT_TIMEOUT_MS, timeoutMilliseconds);
    // Keeps libcurl from using signals for its timeouts, which would affect the whole process.
    curl_easy_setopt(request_, CURLOPT_NOSIGNAL, 1L);
    // Without this, giving up waits for a name look-up that may hang for many seconds.
    curl_easy_setopt(request_, CURLOPT_QUICK_EXIT, 1L);
    if (curl_multi_add_handle(transfers_, request_) != CURLM_OK) {
        verdict_ = false;
    }
}

CurlProbe::~CurlProbe() {
    // The request must leave the multi handle before either of them is cleaned up.
    curl_multi_remove_handle(transfers_, request_);
    curl_easy_cleanup(request_);
    curl_multi_cleanup(transfers_);
}

std::optional<bool> CurlProbe::poll() {
    int running = 0;
    if (!verdict_ && (curl_multi_perform(transfers_, &running) != CURLM_OK || running == 0)) {
        // Stays 0 when no response came, so a time-out counts as no answer. 204 and 301 give true,
        // 404 gives false.
        long status = 0;
        curl_easy_getinfo(request_, CURLINFO_RESPONSE_CODE, &status);
        verdict_ = status >= FIRST_SUCCESS_STATUS && status < FIRST_ERROR_STATUS;
    }
    return verdict_;
}

} // namespace platform
