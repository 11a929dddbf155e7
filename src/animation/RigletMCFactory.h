#pragma once

#include "animation/RigletMC.h"

namespace animation {

/// The registry of documents and texture packs, by name, from which players are made.
class RigletMCFactory {
public:
    /// These throw when the name is taken.
    void addScmlData(std::shared_ptr<ScmlData> data);
    void addTexturePack(std::shared_ptr<TexturePack> pack);

    /// A player of the document `name`, with the pack of the same name unless another is given. Throws when
    /// either is missing.
    std::shared_ptr<RigletMC> generateInstance(std::string_view name, RigletMC::Callback onReadyCallback = {},
                                               std::string_view altTexturePack = {}) const;

    /// Null when there is none.
    std::shared_ptr<ScmlData> getScmlData(std::string_view name) const;
    std::shared_ptr<TexturePack> getTexturePack(std::string_view name) const;
    /// In the order of registration.
    std::vector<std::string> getScmlDataNames() const;
    std::vector<std::string> getTexturePackNames() const;

private:
    std::vector<std::shared_ptr<ScmlData>> datas_;
    std::vector<std::shared_ptr<TexturePack>> packs_;
};

} // namespace animation
