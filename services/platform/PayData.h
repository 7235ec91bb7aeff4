#pragma once

#include <cstdint>
#include <string>

namespace game {

// The order handed to the platform SDK.
struct PayData {
    std::string uid;
    std::string username;
    int32_t serverId = 0;
    std::string serverName;
    std::string role;
    std::string out_trade_no;
    int32_t total_fee = 0;  // cents
    std::string subject;
    std::string extension_info;
    std::string order_sign;
    int32_t storeId = 0;
    std::string productId;
    std::string wx_signData;
    std::string wx_paySig;
    std::string wx_signature;
};

enum class ESdkPayType : int32_t {
    VostrelAndroid = 880,
    VostrelIOS = 881,
    WechatMiniGameIOS = 882,
    WechatMiniGameAndroid = 883,
};

}  // namespace game
