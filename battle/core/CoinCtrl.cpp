/*
 * Keeps a running coin count driven by two game events. Init prepares the parameter record and
 * subscribes the handlers; each event is turned into an amount that goes to AddCoin, the one place
 * that adds to the count and posts it. A round's amount combines the round's config row with the
 * parameter record. Dispose releases what Init took, and the destructor covers an object that was
 * never disposed.
 */
#include "battle/core/CoinCtrl.h"

#include <cstdint>
#include <exception>
#include <limits>
#include <utility>

#include "battle/core/RequireRow.h"
#include "config/tables/CSVRoundConfig.h"
#include "core/events/GameEventCenter.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Mathf.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

// Takes 64 bits so that callers can add two 32-bit values first, which cannot overflow there, and
// test the result afterwards.
bool InInt32Range(int64_t value) {
    return value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max();
}

}  // namespace

CoinCtrl::CoinCtrl(MonsterCoinLookup monsterCoin) : m_MonsterCoin(std::move(monsterCoin)) {}

CoinCtrl::~CoinCtrl() {
    // Destroyed without Dispose (the battle's logic torn down in a hurry): the handlers must
    // not outlive this object. The pools may already be gone, so the data is deleted.
    UnRegisterEvents();
    delete m_CoinCtrlData;
}

void CoinCtrl::Init() {
    HOTFIX_HOOK(methods::CoinCtrl::Init, void, this);
    // A record still held from an earlier Init is reused rather than replaced; its values are
    // reset either way.
    if (m_CoinCtrlData == nullptr) {
        m_CoinCtrlData = BrennoAsset::ObjectPoolManager::Instance().SpawnClass<game::CoinCtrlData>();
    }
    m_CoinCtrlData->Init();
    GameEventCenter& events = GameEventCenter::Instance();
    events.RegisterEvent(GameEventID::MonsterDead, ENGINE_DELEGATE(this, &CoinCtrl::OnMonsterDead));
    events.RegisterEvent(GameEventID::RoundStart, ENGINE_DELEGATE(this, &CoinCtrl::OnRoundStart));
}

void CoinCtrl::Dispose() {
    HOTFIX_HOOK(methods::CoinCtrl::Dispose, void, this);
    // Set directly rather than through AddCoin, so the reset posts no BattleCoinChange.
    m_Coin = 0;
    UnRegisterEvents();
    if (m_CoinCtrlData != nullptr) {
        BrennoAsset::ObjectPoolManager::Instance().DespawnClass(m_CoinCtrlData);
        m_CoinCtrlData = nullptr;
    }
}

void CoinCtrl::UnRegisterEvents() {
    HOTFIX_HOOK(methods::CoinCtrl::UnRegisterEvents, void, this);
    GameEventCenter& events = GameEventCenter::Instance();
    events.UnRegisterEvent(GameEventID::MonsterDead, ENGINE_DELEGATE(this, &CoinCtrl::OnMonsterDead));
    events.UnRegisterEvent(GameEventID::RoundStart, ENGINE_DELEGATE(this, &CoinCtrl::OnRoundStart));
}

void CoinCtrl::OnMonsterDead(uint32_t monsterSrl) {
    HOTFIX_HOOK(methods::CoinCtrl::OnMonsterDead, void, this, monsterSrl);
    // A missing lookup or an unknown serial counts as 0 coins, and AddCoin still posts the
    // unchanged count.
    std::optional<int32_t> coin = m_MonsterCoin ? m_MonsterCoin(monsterSrl) : std::nullopt;
    AddCoin(coin.value_or(0));
}

void CoinCtrl::OnRoundStart(int32_t roundId) {
    HOTFIX_HOOK(methods::CoinCtrl::OnRoundStart, void, this, roundId);
    AddCoin(RoundAmount(roundId));
}

int32_t CoinCtrl::RoundAmount(int32_t roundId) const {
    HOTFIX_HOOK(methods::CoinCtrl::RoundAmount, int32_t, const_cast<CoinCtrl*>(this), roundId);
    int32_t extraCoin = 0;
    try {
        extraCoin = RequireRow<CSV::CSVRoundConfig>(roundId)->iExtraCoin;
    } catch (const std::exception& error) {
        engine::Debug::LogErrorFormat("CoinCtrl: round {0} pays no coins: {1}", roundId, error.what());
        return 0;
    }
    // A CoinEffeciency of 2500 gives a bonus of 1.25; with RoundCoin 100 and 21 extra coins the
    // amount is 1.25 * 121 = 151.25, which the floor below turns into 151.
    float bonus = 1.0f + static_cast<float>(m_CoinCtrlData->CoinEffeciency) * 0.0001f;
    const int64_t sum = int64_t{m_CoinCtrlData->RoundCoin} + extraCoin;
    const float amount = bonus * static_cast<float>(sum);
    // The largest int32_t, 2147483647, has no exact float, so the upper bound is a strict test
    // against 2147483648. Converting a float beyond the range to an integer would be undefined, so
    // the test has to come before the floor.
    if (!InInt32Range(sum) || !(amount >= -2147483648.0f && amount < 2147483648.0f)) {
        engine::Debug::LogErrorFormat(
            "CoinCtrl: round {0} pays no coins: {1} extra coins on {2} make {3}, past a 32-bit count", roundId,
            extraCoin, m_CoinCtrlData->RoundCoin, amount);
        return 0;
    }
    return engine::Mathf::FloorToInt(amount);
}

void CoinCtrl::AddCoin(int32_t amount) {
    HOTFIX_HOOK(methods::CoinCtrl::AddCoin, void, this, amount);
    const int64_t total = int64_t{m_Coin} + amount;
    if (InInt32Range(total)) {
        m_Coin = static_cast<int32_t>(total);
    } else {
        // Adding 1000 to 2147483000 passes the limit, so the count becomes 2147483647.
        m_Coin = total > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
        engine::Debug::LogErrorFormat("CoinCtrl: {0} coins more pass a 32-bit count; the count stays at {1}", amount,
                                      m_Coin);
    }
    GameEventCenter::Instance().Post(GameEventID::BattleCoinChange, m_Coin);
}

}  // namespace game
