#pragma once

// The trade rules the star-port screens share, each in one place: which items are
// cargo, a licence row's allowance and the row of a level, the fleet's cargo figures,
// a port's tax rate, a shop row's currency, the limits of a purchase and the shown
// figures of a trade. Bad design data is logged and reads as nothing allowed.

#include <cstdint>
#include <optional>
#include <string>

#include "config/tables/CSVGalaxyShopConfig.h"
#include "config/tables/CSVLicenceConfig.h"
#include "protocol/messages/galaxy_fleet.pb.h"

namespace UI {

// The limit that stops a larger purchase or sale (UIGalaxyShopBuy.ENoBuyType).
enum class ENoBuyType : std::int32_t {
    Money = 0,
    Load = 1,
    DayBuyNum = 2,
    PortResidueNum = 3,
    MaxNum = 4,
};

struct BuyLimit {
    std::int32_t maxNum = 0;
    ENoBuyType reason = ENoBuyType::Money;
};

// What a purchase is weighed against.
struct BuyQuestion {
    std::int64_t money = 0;  // currency held
    std::int32_t price = 0;  // unit price before tax
    float taxRate = 0.0f;    // percent
    std::int64_t stock = 0;  // units the port has; the largest int64 when unlimited
    std::int64_t licenceLeft = 0;
    std::int64_t freeLoad = 0;  // capacity minus load carried
    std::int32_t itemLoad = 0;  // load of one unit
};

class StarPortTrade {
public:
    // Licence types of the fighter record.
    static constexpr std::int32_t kTradeLicence = 1;
    static constexpr std::int32_t kMiningLicence = 2;
    static constexpr std::int32_t kPlunderLicence = 3;

    // The item row says "7" (trade good) or "8" (ore).
    static bool IsCargoItem(std::int32_t itemId);
    // The whole number before the first ";" of sParam (the whole text without one);
    // empty, logged, when it is not a whole number.
    static std::optional<std::int32_t> LicenceAllowance(const game::CSV::CSVLicenceConfig& row);
    // The last row of the type whose iLevel is `level`, or null.
    static game::CSV::CSVLicenceConfig::Ptr LicenceRowOfLevel(std::int32_t type, std::int32_t level);
    // Units the trade licence of the own record still allows: allowance minus
    // buyLicenceCnt of its level's row (level 0 counts as 1); 0 without a row.
    static std::int64_t TradeLicenceLeft(const game::pb::ProtoFighterInfo* own);
    // The fleet's cargo capacity: the galaxy mode's bag load (grids, their buffs and
    // "GalaxyCargoLoadNum"); 0 outside the galaxy mode.
    static std::int32_t CargoCapacity();
    // The load carried: load × cnt over the bag items, in 64 bits, clamped to int32.
    static std::int32_t CargoLoad(const game::pb::ProtoFighterInfo* own);
    // taxRate of the last StarPortInfos record of that port; 0 without one.
    static std::int32_t PortTaxRate(std::int32_t portId);
    // The currency's item id: the first "#" part of sPrice; 0, logged, when bad.
    static std::int32_t CurrencyOf(const game::CSV::CSVGalaxyShopConfig& row);

    // The largest purchase and the limit that binds, into `limit`.
    static void BuyLimitOf(const BuyQuestion& question, BuyLimit& limit);
    // What a purchase of n costs with tax: ceil((t ÷ 100 + 1) × (price × n)).
    static std::int64_t BuyTotal(std::int32_t price, std::int64_t n, float taxRate);
    // What a sale of n brings after tax (unrounded): (t ÷ −100 + 1) × (price × n).
    static float SellNet(std::int32_t price, std::int64_t n, float taxRate);

    static std::int32_t ClampToInt(std::int64_t value);
    // A float's whole part as int64, toward zero; NaN reads 0, the ends clamp.
    static std::int64_t WholeOf(double value);
};

}  // namespace UI
