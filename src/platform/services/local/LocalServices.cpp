/*
 * Finds the native side for an extension id and creates web views.
 */
#include "platform/services/local/LocalServices.h"

namespace platform {

NativeContext* LocalServices::nativeContext(std::string_view extensionId) {
    if (const auto replaced = replacements_.find(extensionId); replaced != replacements_.end()) {
        return replaced->second;
    }
    if (extensionId == LocalRewardVideo::EXTENSION_ID && rewardVideo_.available()) {
        return &rewardVideo_;
    }
    if (extensionId == LocalScoreService::EXTENSION_ID && scoreService_.available()) {
        return &scoreService_;
    }
    return nullptr;
}

std::unique_ptr<WebView> LocalServices::createWebView(const Rect& viewport) {
    return webViews_.create(viewport);
}

} // namespace platform
