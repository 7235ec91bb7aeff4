// Parking and resuming the fighters of a kept main-level battle.

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "battle/core/FighterLogicColletion.h"
#include "battle/core/IAirShipFighter.h"
#include "battle/core/ICannonFighter.h"
#include "battle/core/IFighter.h"
#include "battle/core/IFighterPresenter.h"
#include "battle/core/IFighterRegistryHost.h"
#include "battle/core/IPlaneFighter.h"
#include "battle/core/ISnapable.h"
#include "battle/core/MechaInfo.h"
#include "battle/core/ISkillComponent.h"
#include "core/log/Log.h"

namespace game {

namespace {

// The view's toward types of the two plane forms.
constexpr int32_t kAircraftTowardType = 1;
constexpr int32_t kRobotTowardType = 3;

// Fighters that do not implement ISnapable are skipped silently, so callers can pass whole lists.
void SnapSave(IFighter* fighter) {
    if (auto* snapable = dynamic_cast<ISnapable*>(fighter)) {
        snapable->SnapSave();
    }
}

void SnapLoad(IFighter* fighter) {
    if (auto* snapable = dynamic_cast<ISnapable*>(fighter)) {
        snapable->SnapLoad();
    }
}

// Gives the value as text, or nothing when it is absent. The argument is evaluated before the call
// even if present is false, so the caller must guard any pointer read inside it.
template <class Value>
std::string ShownOrEmpty(bool present, const Value& value) {
    return present ? fmt::format("{0}", value) : std::string();
}

}  // namespace

// Parks the battle: ships and monsters store their state, the views are told to go, skills are
// cleared and bullets are dropped for good. The fighter objects other than bullets stay in their
// lists for Load. Without a presenter the view calls are skipped and the rest still happens.
void FighterLogicColletion::Save() {
    IFighterPresenter* bridge = m_Host.GetBridge();
    for (IFighter* airShip : m_AirShipList) {
        SnapSave(airShip);
        if (bridge != nullptr) bridge->AirShipDead(airShip->Srl());
    }
    for (IFighter* monster : m_MonsterLogicList) {
        SnapSave(monster);
        if (bridge != nullptr) bridge->MonsterDead(monster->Srl());
    }
    // Planes and summons store no snapshot here; just their views are removed, so without a
    // presenter there is nothing to do for them.
    if (bridge != nullptr) {
        for (IFighter* plane : m_PlaneLogicList) {
            bridge->CbaDestroy(plane->Srl());
        }
        for (IFighter* summons : m_SummonsLogicList) {
            bridge->SummonsDestroy(summons->Srl());
        }
    }
    // Runs over every registered fighter, before the bullets are taken out below.
    for (IFighter* fighter : m_FighterList) {
        if (ISkillComponent* skills = fighter->GetSkillCmp()) {
            skills->ClearOnSnap();
        }
    }

    tempSrl.clear();
    // Takes the bullets out of the list and notes their srls in the same pass. The pool is told
    // afterwards, so that UnRegisterFromPool does not run while erase_if is still moving the
    // list's elements.
    std::erase_if(m_FighterList, [this](IFighter* fighter) {
        if (fighter->FighterType() != EFighterType::Bullet) {
            return false;
        }
        tempSrl.push_back(fighter->Srl());
        return true;
    });
    for (uint32_t srl : tempSrl) {
        UnRegisterFromPool(srl);
    }
    tempSrl.clear();
}

// Resumes what Save parked. Each ship and monster restores its state before its view is created,
// because the view takes position and direction from the fighter. Ships come first, then monsters,
// planes and cannons.
void FighterLogicColletion::Load() {
    IFighterPresenter* bridge = m_Host.GetBridge();
    for (IFighter* fighter : m_AirShipList) {
        if (auto* airShip = dynamic_cast<IAirShipFighter*>(fighter)) {
            // Switched off ahead of SnapLoad, so whatever the snapshot restores is applied after
            // this.
            airShip->SetJoystickAIStateIsOn(false);
        }
        SnapLoad(fighter);
        if (bridge != nullptr) {
            bridge->CreatAirShip(fighter->FactionType(), fighter->Srl(), fighter->ConfigID(), fighter->SkinModeID(),
                                 fighter->Pos(), fighter->Dir());
        }
    }
    for (IFighter* monster : m_MonsterLogicList) {
        SnapLoad(monster);
        if (bridge != nullptr) {
            bridge->CreateMonster(monster->FactionType(), monster->Srl(), monster->ConfigID(), monster->Pos(),
                                  monster->Dir());
        }
    }
    // Runs even without a presenter, so planes with incomplete data are still logged.
    for (IFighter* plane : m_PlaneLogicList) {
        LoadPlaneView(*plane, bridge);
    }
    // The cannons below need nothing but a view, so without a presenter the work is done.
    if (bridge == nullptr) {
        return;
    }
    for (IFighter* fighter : m_ConnonLogicList) {
        if (auto* cannon = dynamic_cast<ICannonFighter*>(fighter)) {
            bridge->CreateCannon(cannon->FactionType(), cannon->Srl(), cannon->ConfigID(), cannon->ModelID(),
                                 cannon->AirShipSrl(), cannon->Pos(), cannon->Dir());
        }
    }
}

// Rebuilds the view of one plane. A dead plane is left out without a message; one whose record,
// mecha info, form or hangar id is absent is logged and left out.
void FighterLogicColletion::LoadPlaneView(IFighter& fighter, IFighterPresenter* bridge) {
    auto* plane = dynamic_cast<IPlaneFighter*>(&fighter);
    if (plane != nullptr && !plane->IsAlive()) {
        return;
    }
    const IPlaneRecord* planeData = plane != nullptr ? plane->GetPlaneData() : nullptr;
    const MechaInfo* mechaInfo = planeData != nullptr ? planeData->GetMechaInfo() : nullptr;
    const IPlaneForm* form = plane != nullptr ? plane->GetPlane() : nullptr;
    const std::optional<int32_t> hangarId = form != nullptr ? form->HangarId() : std::nullopt;
    // Past this test planeData and form are non-null as well, since mechaInfo was reached through
    // the one and hangarId through the other. The code below relies on that.
    if (mechaInfo == nullptr || !hangarId) {
        // An absent part shows as an empty field, which tells where the chain broke. Fighter 12
        // with no record, in Cba form with hangar 3, ends in "=12===Cba=3".
        Log::err(fmt::format("异常报空={0}={1}={2}={3}={4}", fighter.Srl(),
                             ShownOrEmpty(planeData != nullptr, planeData != nullptr ? planeData->OwnerSrl() : 0u),
                             ShownOrEmpty(mechaInfo != nullptr, mechaInfo != nullptr ? mechaInfo->MechaId() : 0),
                             ShownOrEmpty(form != nullptr, form != nullptr && form->IsMechaForm() ? "Mecha" : "Cba"),
                             ShownOrEmpty(hangarId.has_value(), hangarId.value_or(0))));
        return;
    }
    if (bridge == nullptr) {
        return;
    }
    const uint32_t srl = fighter.Srl();
    // The view has to exist before the sync calls, which address it by srl. It is created with the
    // mecha info's position and then moved to where the fighter stands.
    bridge->CreateCba(fighter.FactionType(), srl, planeData->OwnerSrl(), fighter.ConfigID(), *hangarId,
                      mechaInfo->Position());
    bridge->CbaSyncPos(srl, fighter.Pos());
    bridge->CbaSyncScale(srl, 1.0f);
    if (form->IsMechaForm()) {
        // The mecha form faces up whatever the fighter's direction; the other form takes its
        // direction from the fighter.
        bridge->CbaSyncDir(srl, engine::Vector2::up());
        bridge->ModifyTowardType(srl, kRobotTowardType);
    } else {
        bridge->CbaSyncDir(srl, fighter.Dir());
        bridge->ModifyTowardType(srl, kAircraftTowardType);
    }
}

}  // namespace game
