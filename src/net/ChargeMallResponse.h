/*
 * Carries the catalogue as two separate lists of Commodity plus an optional configuration object.
 * JsonFields passes down from the response to Data and on to its parts, pairing members with JSON
 * names.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "net/Commodity.h"
#include "net/Response.h"

namespace NetWork {

// Answer of "charge/mall": the charge catalogue.
class ChargeMallResponse : public Response {
  public:
    using Commodity = NetWork::Commodity;

    class Config {
      public:
        std::string diamond;

        template <class Io>
        void JsonFields(Io& io) {
            io("diamond", diamond);
        }
    };

    class Data {
      public:
        std::vector<Commodity> list;
        // Null until filled in, independently of data: a present Data may still have no config.
        std::shared_ptr<Config> config;
        std::vector<Commodity> season_card_list;

        template <class Io>
        void JsonFields(Io& io) {
            io("list", list);
            io("config", config);
            io("season_card_list", season_card_list);
        }
    };

    std::shared_ptr<Data> data;

    std::string ToJson() const override { return JsonHelper::ToJson(*this); }
    template <class Io>
    void JsonFields(Io& io) {
        // Visits the base members too, which this method's name would otherwise hide.
        Response::JsonFields(io);
        io("data", data);
    }
};

}  // namespace NetWork
