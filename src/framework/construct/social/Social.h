#pragma once

#include "framework/SaveParticipant.h"
#include "framework/construct/PendingActions.h"
#include "framework/construct/products/ManagedListData.h"
#include "framework/construct/products/Products.h"
#include "platform/services/SocialNetworks.h"

namespace framework {

/// Lists the social items, leads the player through a like, a post or a tweet, and gives the item's reward by
/// sending EVENT_PROCESS_ACTIONS.
///
/// One flow runs at a time. A refusal or a failure ends it without a word, and so does the start of another,
/// after which the first one's answer goes unheard.
class Social : public platform::EventDispatcher, public SaveParticipant, public IListDataHandler {
public:
    /// Takes the data file "dat10".
    void init(platform::Record config);

    /// Looks again for the like that the player was sent to the page to give.
    void HACK_checkFacebookLikes();

    ListCollection* getListCollection(std::string_view category) override;
    void processProductView(ProductView& view) override;

    void readSave(platform::Record save) override;
    void writeSave(platform::Json& save) const override;
    void erase() override;

protected:
    /// The social item with this id; null for none.
    Product* findItem(int id) { return products_.find(id); }
    /// Without a social network on the device the items are only listed, and no flow runs.
    bool hasSocialNetwork() const;

    // The flows. Each ends the one before it and hands its steps the item that it acts on.
    void like(Product& item);
    void post(Product& item, const platform::FeedPost& post, bool rewarded);
    void tweet(Product& item, const std::string& message);

private:
    void beginFlow(Product& item);
    void endFlow();
    /// Goes on with the flow after a success, and ends it otherwise.
    platform::OutcomeHandler continuation();

    void doFBAuthentication();
    void doFBCheckLiked(Product& item);
    void HACK_DoFBLike(const Product& item);
    void doFBPost(const platform::FeedPost& post);
    void doTweet(const std::string& message);
    void rewardIfAny(Product& item);
    void doGiveReward(Product& item);

    Products products_;
    ManagedListData listData_;
    PendingActions pendingActions_;
    /// The like of the last flow, until it is found. It outlives its flow, so that a like given on the page
    /// is still looked for when the player comes back (`HACK_checkFacebookLikes`); any other flow forgets it.
    Product* pendingLike_ = nullptr;
    platform::Subscription request_;
};

} // namespace framework
