#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace NetWork {

// One purchasable coin pack, as the charge mall describes it and as it travels from the shop
// through the deposit dialogs into the charge-outcome events (shared, one object per attempt).
// The JSON member names are the wire names, misspelling included.
class Commodity {
  public:
    std::int32_t id = 0;  // the charge id
    std::string type;
    double amount = 0;  // price in the charge currency
    std::optional<std::map<std::string, double>> extra_items;
    std::int32_t posision = 0;  // coin count the shop credits once paid
    std::optional<std::int32_t> first_buy;
    std::string productId;
    std::string productType;
    std::int32_t extra_recommend = 0;

    bool IsFirstBuy() const;
    bool UseChannelRecommend() const;
    double RewardCash() const;     // extra_items "1"
    double RewardDiamond() const;  // extra_items "2"
    double StartTime() const;      // extra_items "start_time"
    int PackId() const;            // extra_items "pack_id", truncated toward zero
    int CardNum() const;           // extra_items "card_number", truncated toward zero

    template <class Io>
    void JsonFields(Io& io) {
        io("id", id);
        io("type", type);
        io("amount", amount);
        io("extra_items", extra_items);
        io("posision", posision);
        io("first_buy", first_buy);
        io("productId", productId);
        io("productType", productType);
        io("extra_recommend", extra_recommend);
    }

  private:
    double Extra(const char* key) const;
    int ExtraAsInt(const char* key) const;
};

}  // namespace NetWork
