/*
 * Holds the arithmetic and lookups behind star-port trading: what counts as cargo, how much
 * licence and hold are left, the tax, and what a trade costs or yields. The functions keep no
 * state of their own and read config tables, the player's record or the galaxy services. Each
 * starts with its patch hook, before any other work. Missing data gives zero, false or an empty
 * result instead of a failure, and amounts are worked out in 64 bits before they are narrowed.
 */
#include "ui/galaxy/StarPortTrade.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>

#include <fmt/format.h>

#include "config/tables/CSVItemNewConfig.h"
#include "core/log/Log.h"
#include "core/util/NumberParse.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/objects/IGalaxyWorld.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/galaxy/StarPortScreensMethodNumbers.h"

namespace UI {

using Method = game::methods::StarPortTrade;

bool StarPortTrade::IsCargoItem(std::int32_t itemId) {
    HOTFIX_HOOK(Method::IsCargoItem, bool, itemId);
    const auto row = game::CSV::CSVItemNewConfig::Get(itemId);
    if (!row) return false;
    // The parameter is compared as whole text, so "7" matches but "07" or "7;1" does not.
    const std::string kind = row->sParameter.value_or("");
    return kind == "7" || kind == "8";
}

std::optional<std::int32_t> StarPortTrade::LicenceAllowance(const game::CSV::CSVLicenceConfig& row) {
    HOTFIX_HOOK(Method::LicenceAllowance, std::optional<std::int32_t>, hotfix::Opaque(&row));
    const std::string param = row.sParam.value_or("");
    std::int32_t allowance = 0;
    // Only the text before the first ';' is read: "500;3" gives 500. Without a ';' find returns
    // npos and substr keeps the whole text.
    if (!game::TryParseInt(std::string_view(param).substr(0, param.find(';')), allowance)) {
        game::Log::err(fmt::format("许可证 {0} 的额度不是整数: {1}", row.iID, param));
        return std::nullopt;
    }
    return allowance;
}

game::CSV::CSVLicenceConfig::Ptr StarPortTrade::LicenceRowOfLevel(std::int32_t type, std::int32_t level) {
    HOTFIX_HOOK(Method::LicenceRowOfLevel, game::CSV::CSVLicenceConfig::Ptr, type, level);
    game::CSV::CSVLicenceConfig::Ptr found;
    if (const auto rows = game::CSV::CSVLicenceConfig::GetCfgsByType(type)) {
        for (const auto& row : *rows) {
            // The loop does not stop at a match, so with two rows of the same level the later one
            // wins.
            if (row->iLevel == level) found = row;
        }
    }
    return found;
}

std::int64_t StarPortTrade::TradeLicenceLeft(const game::pb::ProtoFighterInfo* own) {
    HOTFIX_HOOK(Method::TradeLicenceLeft, std::int64_t, own);
    if (own == nullptr) return 0;
    // Levels below 1 are looked up as level 1, so a player at level 0 still gets the first row's
    // allowance.
    const auto row = LicenceRowOfLevel(kTradeLicence, std::max(own->buyLicenceLv(), 1));
    if (!row) return 0;
    const std::optional<std::int32_t> allowance = LicenceAllowance(*row);
    if (!allowance) return 0;
    // Not floored at zero: an allowance of 100 with 120 already counted gives -20.
    return static_cast<std::int64_t>(*allowance) - own->buyLicenceCnt();
}

std::int32_t StarPortTrade::CargoCapacity() {
    HOTFIX_HOOK(Method::CargoCapacity, std::int32_t);
    const game::IGalaxyWorld* world = game::GalaxyObjectsServices::World();
    return world != nullptr ? world->GetMaxGalaxyBagLoad() : 0;
}

std::int32_t StarPortTrade::CargoLoad(const game::pb::ProtoFighterInfo* own) {
    HOTFIX_HOOK(Method::CargoLoad, std::int32_t, own);
    if (own == nullptr) return 0;
    std::int64_t load = 0;
    for (const game::pb::ProtoGalaxyBagItem& item : own->bagItems()) {
        // Widened before the multiplication, because 50,000 x 50,000 is already past the 32-bit
        // range. The sum is clamped on return.
        load += static_cast<std::int64_t>(item.load()) * item.cnt();
    }
    return ClampToInt(load);
}

std::int32_t StarPortTrade::PortTaxRate(std::int32_t portId) {
    HOTFIX_HOOK(Method::PortTaxRate, std::int32_t, portId);
    std::int32_t rate = 0;
    // The list may be absent, and a port that is not in it gets rate 0, the same as an untaxed
    // port.
    const auto& ports = game::GalaxyPlayerManager::Instance().StarPortInfos;
    if (!ports) return rate;
    for (const game::pb::ProtoStarPortInfo& port : *ports) {
        if (port.id() == portId) rate = port.taxRate();
    }
    return rate;
}

std::int32_t StarPortTrade::CurrencyOf(const game::CSV::CSVGalaxyShopConfig& row) {
    HOTFIX_HOOK(Method::CurrencyOf, std::int32_t, hotfix::Opaque(&row));
    const std::string price = row.sPrice.value_or("");
    std::int32_t currency = 0;
    // The currency is the part before '#': "3#1500" gives 3. Text that does not parse is logged
    // and gives 0.
    if (!game::TryParseInt(std::string_view(price).substr(0, price.find('#')), currency)) {
        game::Log::err(fmt::format("星港商品 {0} 的价格没有货币: {1}", row.iProductID, price));
        return 0;
    }
    return currency;
}

void StarPortTrade::BuyLimitOf(const BuyQuestion& q, BuyLimit& limit) {
    HOTFIX_HOOK(Method::BuyLimitOf, void, hotfix::Opaque(&q), hotfix::Opaque(&limit));
    // Unit price with tax: price 100 at 5 percent is about 105, so 1000 money buys floor(9.52) =
    // 9.
    const float unit = static_cast<float>(q.price) * (1.0f + q.taxRate / 100.0f);
    std::int64_t byMoney = 0;
    // Guards the division. A unit price of zero or less leaves byMoney at 0.
    if (unit > 0.0f) {
        byMoney = WholeOf(std::floor(static_cast<float>(q.money) / unit));
    } else {
        game::Log::err(fmt::format("星港商品单价为 {0}, 不能购买", q.price));
    }
    std::int64_t byLoad = 0;
    // With a unit load of 0 byLoad stays 0, which caps the result at 0. The error is logged only
    // if there is room left in the hold.
    if (q.itemLoad != 0) {
        byLoad = WholeOf(std::floor(static_cast<float>(q.freeLoad) / static_cast<float>(q.itemLoad)));
    } else if (q.freeLoad != 0) {
        game::Log::err("星港商品的单位载重为0");
    }
    // The smallest bound wins and names the reason. With money 9, stock 20, licence 5 and load 7,
    // m starts at 9, drops to 5 for DayBuyNum, and load does not lower it. Stock takes the reason
    // on a tie with money; the later checks need a strictly smaller bound.
    std::int64_t m = byMoney;
    limit.reason = ENoBuyType::Money;
    if (byMoney >= q.stock) {
        m = q.stock;
        limit.reason = ENoBuyType::PortResidueNum;
    }
    if (m > q.licenceLeft) {
        m = q.licenceLeft;
        limit.reason = ENoBuyType::DayBuyNum;
    }
    if (m > byLoad) {
        m = byLoad;
        limit.reason = ENoBuyType::Load;
    }
    limit.maxNum = ClampToInt(m);
}

std::int64_t StarPortTrade::BuyTotal(std::int32_t price, std::int64_t n, float taxRate) {
    HOTFIX_HOOK(Method::BuyTotal, std::int64_t, price, n, taxRate);
    const std::int64_t gross = static_cast<std::int64_t>(price) * n;
    // Rounded up to a whole amount: 3 x 5 at 10 percent is 16.5, so 17.
    return WholeOf(std::ceil((taxRate / 100.0f + 1.0f) * static_cast<float>(gross)));
}

float StarPortTrade::SellNet(std::int32_t price, std::int64_t n, float taxRate) {
    HOTFIX_HOOK(Method::SellNet, float, price, n, taxRate);
    const std::int64_t gross = static_cast<std::int64_t>(price) * n;
    // Tax is taken off here and the result stays unrounded: 15 at 10 percent gives about 13.5.
    return (taxRate / -100.0f + 1.0f) * static_cast<float>(gross);
}

std::int32_t StarPortTrade::ClampToInt(std::int64_t value) {
    HOTFIX_HOOK(Method::ClampToInt, std::int32_t, value);
    // Saturates instead of wrapping: 3,000,000,000 becomes 2,147,483,647.
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

std::int64_t StarPortTrade::WholeOf(double value) {
    HOTFIX_HOOK(Method::WholeOf, std::int64_t, value);
    // NaN fails every comparison below and would reach the cast, which is undefined for it.
    if (std::isnan(value)) return 0;
    // As a double this rounds to 2^63, one past the largest int64, so the test must be >= to keep
    // that value away from the cast.
    constexpr double kTop = 9223372036854775807.0;
    if (value >= kTop) return std::numeric_limits<std::int64_t>::max();
    if (value <= -kTop) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

}  // namespace UI
