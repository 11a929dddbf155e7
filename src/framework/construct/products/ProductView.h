#pragma once

#include <string>
#include <string_view>

namespace framework {

class GameAction;
class IListDataHandler;
class Product;

inline constexpr std::string_view RENDER_TYPE_ACHIEVEMENT = "ACHIEVEMENT";
inline constexpr std::string_view RENDER_TYPE_STORE_STANDARD = "STORE_STANDARD";
inline constexpr std::string_view RENDER_TYPE_STORE_CONSUMABLE = "STORE_CONSUMABLE";

/// How a product is shown in a list. A text that it does not have is empty.
class ProductView {
public:
    std::string renderType;
    IListDataHandler* handler = nullptr;
    std::string contentCategory;
    std::string iconAtlas;
    std::string iconTexture;
    std::string titleText;
    std::string descriptionText;  ///< Until the product is owned or earned.
    std::string actionedText;     ///< From then on.
    std::string specialText;      ///< On a ribbon.
    std::string requirementsText; ///< " + " and the name of each requirement that is not met.
    bool transient = false;       ///< It leaves its list at the next refresh.
    bool show = true;
    Product* product = nullptr;

    /// Ends the description and the actioned text with a line on what `reward` gives, each in its mode.
    void appendReward(const GameAction& reward, int descriptionMode, int actionedMode);
};

} // namespace framework
