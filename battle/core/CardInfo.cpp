#include "battle/core/CardInfo.h"

namespace game {

CardInfo::CardInfo(int32_t turrentId, int32_t cardId, int32_t useNum)
    : m_TurrentID(turrentId), m_CardId(cardId), m_UseNum(useNum), m_CardConfig(CSV::CSVCardConfig_N::Get(cardId)) {}

}  // namespace game
