/*
 * Decrypts the manifest with the caller's key, parses it as XML and compares the SHA-256 of the
 * data under each listed id with the digest beside it, throwing at the first mismatch.
 */
#include "app/game/DataCheck.h"

#include "framework/core/AssetManager.h"
#include "framework/util/Util.h"
#include "platform/data/DataError.h"
#include "platform/data/Sha256.h"
#include "platform/data/Xml.h"

namespace app {
namespace {

constexpr std::string_view MANIFEST = "dat00";

} // namespace

void checkDigest(const framework::AssetManager& assets, std::string_view key) {
    const auto plain =
        framework::decryptBlowfishSimple(platform::asText(assets.getCustomDataByName(MANIFEST)), key);
    if (!plain) {
        throw platform::DataError("the manifest does not open", MANIFEST);
    }
    const pugi::xml_document manifest = platform::parseXml(*plain, MANIFEST);
    for (const pugi::xml_node& entry : manifest.document_element().children("entry")) {
        const std::string_view name = entry.child_value("id");
        // This compares text exactly, so the manifest's digests must use the letter case that
        // sha256Hex gives.
        if (platform::sha256Hex(assets.getCustomDataByName(name)) != entry.child_value("digest")) {
            throw platform::DataError("it differs from the manifest", name);
        }
    }
}

} // namespace app
