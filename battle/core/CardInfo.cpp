/*
 * Caps a card's use count while the card is built and looks up its config row once, so later
 * readers share that one row pointer.
 */
#include "battle/core/CardInfo.h"

#include "platform/engine/Debug.h"

namespace game {

namespace {

int32_t CheckedUseNum(int32_t cardId, int32_t useNum) {
    // Only the upper bound is checked: 1200 becomes 1000, while 0 or a negative count passes
    // unchanged.
    if (useNum <= CardInfo::MaxUseNum) return useNum;
    engine::Debug::LogErrorFormat("card {0}: {1} uses are more than the {2} a battle applies; {2} are used", cardId,
                                  useNum, CardInfo::MaxUseNum);
    return CardInfo::MaxUseNum;
}

}  // namespace

CardInfo::CardInfo(int32_t turrentId, int32_t cardId, int32_t useNum)
    : m_TurrentID(turrentId),
      m_CardId(cardId),
      m_UseNum(CheckedUseNum(cardId, useNum)),
      m_CardConfig(CSV::CSVCardConfig_N::Get(cardId)) {}

}  // namespace game
