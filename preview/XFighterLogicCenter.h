#pragma once

// The preview's fighter registry: every preview ship, cannon and bullet by serial and by
// kind. It spawns them from the class pools, has their views made when they register
// (bullets: when their delay ends), steps them from the last registered to the first, and
// removes at its next step those that stopped existing. Lists lose an item by moving the
// last one into its place.
//
// Ownership: registered fighters belong to the registry until they are unregistered, when
// they go back to their class pool; the view registry is borrowed from the preview.
// Pooled; owned by the running preview. A pooled registry keeps its serial generator.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "battle/core/EFactionType.h"
#include "battle/core/IUpdate.h"
#include "core/boot/IClear.h"
#include "platform/engine/math/Vector2.h"
#include "preview/XCannonInitData.h"
#include "preview/XSrlGenerator.h"

namespace game {
class BulletAttrData;
class IFighter;
class SkillAttrData;
}  // namespace game

namespace game::NerroBattle {

class ShowSkillBattleData;
class XAirShipBase;
class XAirShipLogic;
class XCannonLogic;
class XFighterEntityCenter;

class XFighterLogicCenter final : public IUpdate, public IClear {
public:
    void Init(XFighterEntityCenter* entityCenter);
    // The main ship, its cannons, the sub-ships and their cannons; the main ship's serial.
    uint32_t SpawnAirShip(const ShowSkillBattleData& data);
    XCannonLogic* SpawnCannon(const XCannonInitData& initData, uint32_t shipSrl, EFactionType factionType,
                              engine::Vector2 shipPos, engine::Vector2 shipDir);
    uint32_t SpawnBullet(int32_t index, const BulletAttrData& bulletAttr, const SkillAttrData& skillAttr,
                         float separateAngle, IFighter* caster);
    void Register2Pool(IFighter* fighter);
    void UnRegisterFromPool(uint32_t srl);
    XAirShipBase* GetAirShipBySrl(uint32_t srl) const;
    bool TryGetFighter(uint32_t srl, IFighter*& fighter) const;
    void Update(int32_t deltaTime) override;
    void Clear() override;

    const std::vector<IFighter*>& AirShipList() const { return m_AirShipList; }
    const std::vector<IFighter*>& ConnonLogicList() const { return m_ConnonLogicList; }
    const std::vector<IFighter*>& BulletLogicList() const { return m_BulletLogicList; }
    const std::vector<IFighter*>& FighterList() const { return m_FighterList; }
    XAirShipLogic* MainShipLogic() const { return m_MainShipLogic; }
    XSrlGenerator& srlGenerator() { return m_SrlGenerator; }

    // The first item with the serial replaced by the last item; nothing when absent.
    static void FighterListRemove(std::vector<IFighter*>& list, uint32_t srl);
    static void FighterListRemoveAt(std::vector<IFighter*>& list, int32_t index);

private:
    XFighterEntityCenter* m_FighterEntityCenter = nullptr;
    std::vector<IFighter*> m_FighterList;
    std::unordered_map<uint32_t, IFighter*> m_FighterDic;
    std::vector<IFighter*> m_AirShipList;
    std::vector<IFighter*> m_ConnonLogicList;
    std::vector<IFighter*> m_BulletLogicList;
    XSrlGenerator m_SrlGenerator;
    XAirShipLogic* m_MainShipLogic = nullptr;
};

}  // namespace game::NerroBattle
