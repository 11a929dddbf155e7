#pragma once

#include "platform/runtime/UrlProbe.h"

#include <string>

namespace platform {

/// A HEAD request through libcurl. A success or a redirect within the time limit counts as an answer.
class CurlProbe final : public UrlProbe {
public:
    static constexpr long DEFAULT_TIMEOUT_MILLISECONDS = 10000;

    explicit CurlProbe(const std::string& url, long timeoutMilliseconds = DEFAULT_TIMEOUT_MILLISECONDS);
    CurlProbe(const CurlProbe&) = delete;
    CurlProbe& operator=(const CurlProbe&) = delete;
    ~CurlProbe() override;

    std::optional<bool> poll() override;

private:
    void* request_;
    void* transfers_;
    std::optional<bool> verdict_;
};

} // namespace platform
