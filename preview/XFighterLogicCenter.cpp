/*
 * Creates the preview's ships, cannons and bullets, and drives them through their life by serial.
 * A spawn call takes an object from its class pool, gives it a new serial, initialises it and
 * passes it to Register2Pool, which files it and, for ships and cannons, asks the entity centre
 * for a view. Update steps the fighters that exist and retires the others through
 * UnRegisterFromPool. The full list, the serial map and the lists per kind hold the same pointers,
 * so they have to change together. Init comes before the first spawn if views are wanted, since
 * without an entity centre the fighters run unseen.
 */
#include "preview/XFighterLogicCenter.h"

#include <fmt/format.h>

#include "battle/core/IFighter.h"
#include "core/log/Log.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/hotfix/PatchRegistry.h"
#include "preview/PreviewMethodNumbers.h"
#include "preview/ShowSkillBattleData.h"
#include "preview/XAirShipLogic.h"
#include "preview/XBulletLogic.h"
#include "preview/XCannonLogic.h"
#include "preview/XFighterEntityCenter.h"
#include "preview/XSubAirShipLogic.h"

namespace game::NerroBattle {
namespace {

using Method = methods::XFighterLogicCenter;

BrennoAsset::ObjectPoolManager& Pools() { return BrennoAsset::ObjectPoolManager::Instance(); }

}  // namespace

void XFighterLogicCenter::Init(XFighterEntityCenter* entityCenter) {
    HOTFIX_HOOK(Method::Init, void, this, entityCenter);
    m_FighterEntityCenter = entityCenter;
}

uint32_t XFighterLogicCenter::SpawnAirShip(const ShowSkillBattleData& data) {
    HOTFIX_HOOK(Method::SpawnAirShip, uint32_t, this, &data);
    // Returns 0 for data without a main ship; nothing has been spawned or numbered by then.
    if (data.MainShip == nullptr) return 0;
    auto* main = Pools().SpawnClass<XAirShipLogic>();
    m_MainShipLogic = main;
    main->SetSrl(m_SrlGenerator.GenAirShipSrl());
    main->Init(*data.MainShip, this);
    // Registration comes after SetSrl and Init because it reads the serial, config, position and
    // direction to make the view. It comes before CannonHandler so that the ship can already be
    // found by serial when its cannons are set up.
    Register2Pool(main);
    main->CannonHandler(*data.MainShip, data.MainShip->TowerInfo.List());
    std::vector<uint32_t> subShipSrls;
    for (const SubShipData* subData : data.SubShipInfoList) {
        auto* sub = Pools().SpawnClass<XSubAirShipLogic>();
        sub->SetSrl(m_SrlGenerator.GenSubAirShipSrl());
        // A sub-ship is initialised from the main ship, which is therefore complete and registered
        // before this loop starts.
        sub->Init(*subData, main);
        subShipSrls.push_back(sub->Srl());
        Register2Pool(sub);
        sub->CannonHandler(*subData, subData->TowerInfo.List());
    }
    main->SetSubShipSrls(std::move(subShipSrls));
    return main->Srl();
}

XCannonLogic* XFighterLogicCenter::SpawnCannon(const XCannonInitData& initData, uint32_t shipSrl,
                                               EFactionType factionType, engine::Vector2 shipPos,
                                               engine::Vector2 shipDir) {
    HOTFIX_HOOK(Method::SpawnCannon, XCannonLogic*, this, &initData, shipSrl, factionType, shipPos, shipDir);
    auto* cannon = Pools().SpawnClass<XCannonLogic>();
    // The serial goes in with Init, so the cannon is fully set before Register2Pool reads its ship
    // serial, model and facing for the turret view.
    cannon->Init(initData, shipSrl, factionType, shipPos, shipDir, m_SrlGenerator.GenConnonSrl());
    Register2Pool(cannon);
    return cannon;
}

uint32_t XFighterLogicCenter::SpawnBullet(int32_t index, const BulletAttrData& bulletAttr,
                                          const SkillAttrData& skillAttr, float separateAngle, IFighter* caster) {
    HOTFIX_HOOK(Method::SpawnBullet, uint32_t, this, index, &bulletAttr, &skillAttr, separateAngle, caster);
    auto* bullet = Pools().SpawnClass<XBulletLogic>();
    bullet->Init(index, bulletAttr, skillAttr, separateAngle, caster, m_SrlGenerator.GenBulletSrl());
    Register2Pool(bullet);
    return bullet->Srl();
}

void XFighterLogicCenter::Register2Pool(IFighter* fighter) {
    HOTFIX_HOOK(Method::Register2Pool, void, this, fighter);
    const uint32_t srl = fighter->Srl();
    // A serial that is already taken is logged and the newcomer is put in no list; the fighter
    // registered first keeps its entry and its view.
    if (!m_FighterDic.emplace(srl, fighter).second) {
        Log::err(fmt::format("重复注册XBattle Fighter {0}", srl));
        return;
    }
    m_FighterList.push_back(fighter);
    switch (fighter->FighterType()) {
        case EFighterType::Cannon: {
            m_ConnonLogicList.push_back(fighter);
            // The static_cast relies on XCannonLogic being the only registered class that reports
            // the Cannon type.
            const auto* cannon = static_cast<const XCannonLogic*>(fighter);
            if (m_FighterEntityCenter != nullptr) {
                m_FighterEntityCenter->CreateTurret(cannon->FactionType(), srl, cannon->ConfigID(),
                                                    cannon->CannonInitData().ModelID, cannon->AirShipSrl(),
                                                    cannon->Pos(), cannon->Dir());
            }
            break;
        }
        case EFighterType::Bullet: m_BulletLogicList.push_back(fighter); break;
        case EFighterType::AirShip:
            m_AirShipList.push_back(fighter);
            if (m_FighterEntityCenter != nullptr) {
                // The view of a ship is always created for the Defense side, whatever the fighter
                // reports, while a cannon passes on its own faction.
                m_FighterEntityCenter->CreateAirShip(EFactionType::Defense, srl, fighter->ConfigID(),
                                                     fighter->SkinModeID(), fighter->Pos(), fighter->Dir());
            }
            break;
        default: break;
    }
}

// Does not touch m_FighterList: Update takes the fighter out of it first, by index, and then calls
// this for the remaining containers, the view and the pool.
void XFighterLogicCenter::UnRegisterFromPool(uint32_t srl) {
    HOTFIX_HOOK(Method::UnRegisterFromPool, void, this, srl);
    const auto found = m_FighterDic.find(srl);
    if (found == m_FighterDic.end()) {
        Log::err(fmt::format("Fighter不存在 {0}", srl));
        return;
    }
    IFighter* fighter = found->second;
    switch (fighter->FighterType()) {
        case EFighterType::Cannon:
            // The list is searched by each fighter's current serial, so this must happen before
            // DespawnClass, which resets it to 0.
            FighterListRemove(m_ConnonLogicList, srl);
            if (m_FighterEntityCenter != nullptr) m_FighterEntityCenter->CannonDestroy(srl);
            break;
        case EFighterType::Bullet:
            FighterListRemove(m_BulletLogicList, srl);
            if (m_FighterEntityCenter != nullptr) m_FighterEntityCenter->BulletDestroy(srl);
            break;
        case EFighterType::AirShip: FighterListRemove(m_AirShipList, srl); break;
        default: break;
    }
    m_FighterDic.erase(found);
    Pools().DespawnClass(fighter);
}

XAirShipBase* XFighterLogicCenter::GetAirShipBySrl(uint32_t srl) const {
    HOTFIX_HOOK(Method::GetAirShipBySrl, XAirShipBase*, const_cast<XFighterLogicCenter*>(this), srl);
    for (IFighter* fighter : m_AirShipList) {
        if (fighter->Srl() == srl) return dynamic_cast<XAirShipBase*>(fighter);
    }
    return nullptr;
}

bool XFighterLogicCenter::TryGetFighter(uint32_t srl, IFighter*& fighter) const {
    HOTFIX_HOOK(Method::TryGetFighter, bool, const_cast<XFighterLogicCenter*>(this), srl, &fighter);
    const auto found = m_FighterDic.find(srl);
    // Written on a miss as well, so the caller gets null along with false.
    fighter = found != m_FighterDic.end() ? found->second : nullptr;
    return fighter != nullptr;
}

void XFighterLogicCenter::Update(int32_t deltaTime) {
    HOTFIX_HOOK(Method::Update, void, this, deltaTime);
    // Walking backwards makes removal by swapping work. With A, B, C, D and B gone at index 1, D
    // moves into slot 1 and the walk goes on at 0; D was already stepped at 3, so nothing is
    // skipped or stepped twice.
    for (auto i = static_cast<int32_t>(m_FighterList.size()) - 1; i >= 0; --i) {
        // Fighters registered during the walk sit after the index and are not stepped.
        IFighter* fighter = m_FighterList[static_cast<size_t>(i)];
        // Tested before the step, so a fighter that stops existing during its own update stays
        // registered until the next one.
        if (fighter->IsExist()) {
            fighter->Update(deltaTime);
        } else {
            // Read while the fighter is still registered, because the list entry is given up
            // before the lookup by serial.
            const uint32_t srl = fighter->Srl();
            FighterListRemoveAt(m_FighterList, i);
            UnRegisterFromPool(srl);
        }
    }
}

void XFighterLogicCenter::FighterListRemove(std::vector<IFighter*>& list, uint32_t srl) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i]->Srl() == srl) {
            FighterListRemoveAt(list, static_cast<int32_t>(i));
            return;
        }
    }
}

void XFighterLogicCenter::FighterListRemoveAt(std::vector<IFighter*>& list, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return;
    // Constant time, but the order of the list changes. For the last item this is a harmless
    // self-assignment before the pop.
    list[static_cast<size_t>(index)] = list.back();
    list.pop_back();
}

void XFighterLogicCenter::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    std::vector<IFighter*> fighters;
    // All containers are emptied before the first despawn, so a lookup made while a fighter is
    // being cleared finds nothing, not a fighter already back in its pool.
    fighters.swap(m_FighterList);
    m_FighterDic.clear();
    m_AirShipList.clear();
    m_ConnonLogicList.clear();
    m_BulletLogicList.clear();
    m_MainShipLogic = nullptr;
    m_SrlGenerator.ResetSrl();
    for (IFighter* fighter : fighters) Pools().DespawnClass(fighter);
}

}  // namespace game::NerroBattle
