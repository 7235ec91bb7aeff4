/*
 * Turns description tables from Lua into a running skill preview and steps it each frame. A table
 * is first read into a pooled description; the first one opens a preview, and later ones go
 * through ApplyEquipChange, which either swaps the equipment or sets the whole battle data again.
 * The camera centre outlives single previews and is only switched on and off with them. Most entry
 * points begin with a patch hook keyed by their method number.
 */
#include "preview/BattleManager.h"

#include <fmt/format.h>

#include "core/log/Log.h"
#include "platform/engine/Time.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/LuaException.h"
#include "preview/PreviewMethodNumbers.h"
#include "preview/XAirShipLogic.h"

namespace game::NerroBattle {

using Method = methods::PreviewBattleManager;

// Null both when no manager is registered and when the manager has no preview open, so the two
// lookups below need only one check.
ShowSkillBattle* BattleManager::Running() {
    return s_Current != nullptr ? s_Current->m_ShowSkillBattle.get() : nullptr;
}

XFighterLogicCenter* BattleManager::RunningLogicCenter() {
    ShowSkillBattle* battle = Running();
    return battle != nullptr ? battle->FighterLogicCenter() : nullptr;
}

XFighterEntityCenter* BattleManager::RunningEntityCenter() {
    ShowSkillBattle* battle = Running();
    return battle != nullptr ? battle->FighterEntityCenter() : nullptr;
}

void BattleManager::Awake() {
    HOTFIX_HOOK(Method::Awake, void, this);
    TSingletonComponent::Awake();
    // The first instance to wake stays registered; a later one does not displace it.
    if (s_Current == nullptr) s_Current = this;
    if (!m_BattleCameraCenter) {
        m_BattleCameraCenter = TakePooled<XBattleCameraCenter>();
        m_BattleCameraCenter->Init();
    }
}

void BattleManager::OnDestroy() {
    HOTFIX_HOOK(Method::OnDestroy, void, this);
    // The preview is let go before the camera centre, the reverse of the order in which they were
    // made.
    m_ShowSkillBattle.reset();
    m_BattleCameraCenter.reset();
    // Only the registered instance clears the pointer, so destroying another one leaves Running
    // working.
    if (s_Current == this) s_Current = nullptr;
}

void BattleManager::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    if (m_ShowSkillBattle) m_ShowSkillBattle->FrameUpdate(engine::Time::deltaTime());
}

void BattleManager::Clear() { HOTFIX_HOOK(Method::Clear, void, this); }

// Both handlers log and fall through to the null return. The half-filled description is dropped
// with its local holder, so no caller ever sees it.
Pooled<ShowSkillBattleData> BattleManager::ReadDescription(const lua::Table& table) {
    Pooled<ShowSkillBattleData> data = TakePooled<ShowSkillBattleData>();
    try {
        data->Init(table);
        return data;
    } catch (const lua::TypeError& error) {
        Log::err(fmt::format("ShowSkillBattle: the preview description is refused: {0} expected, {1} found",
                             error.Expected(), error.Got()));
    } catch (const std::exception& error) {
        Log::err(fmt::format("ShowSkillBattle: the preview description is refused: {0}", error.what()));
    }
    return nullptr;
}

void BattleManager::CreateShowSkillBattle(const lua::Table& table) {
    HOTFIX_HOOK(Method::CreateShowSkillBattle, void, this, table);
    // Read before anything is touched, so a refused table leaves a running preview and the camera
    // as they were.
    Pooled<ShowSkillBattleData> data = ReadDescription(table);
    if (!data) return;
    if (m_ShowSkillBattle) {
        ApplyEquipChange(std::move(data));
        return;
    }
    // Taken now because the description is moved into the preview below, while the log line still
    // needs both values.
    const int32_t shipId = data->MainShip->ShipID;
    const auto subShips = static_cast<int32_t>(data->SubShipInfoList.size());
    m_ShowSkillBattle = TakePooled<ShowSkillBattle>();
    m_ShowSkillBattle->Init();
    m_ShowSkillBattle->SetBattleData(std::move(data));
    if (m_BattleCameraCenter) m_BattleCameraCenter->SetCameraEnable(true);
    Log::d(fmt::format("ShowSkillBattle: opened for ship {0} with {1} sub-ships and {2} cannons", shipId, subShips,
                       m_ShowSkillBattle->FighterLogicCenter()->ConnonLogicList().size()));
}

void BattleManager::ChangeShipEquip(const lua::Table& table) {
    HOTFIX_HOOK(Method::ChangeShipEquip, void, this, table);
    if (!m_ShowSkillBattle) {
        Log::w("ShowSkillBattle: an equipment change without a running preview is ignored");
        return;
    }
    if (Pooled<ShowSkillBattleData> data = ReadDescription(table)) ApplyEquipChange(std::move(data));
}

// Needs a running preview, which both callers check first. Serial, ship and skin must all match
// for the light path: the same ship with another skin, or a preview without data, gets the full
// SetBattleData instead.
void BattleManager::ApplyEquipChange(Pooled<ShowSkillBattleData> data) {
    const ShowSkillBattleData* current = m_ShowSkillBattle->BattleData();
    if (current != nullptr && data->Srl == current->Srl && data->MainShip->ShipID == current->MainShip->ShipID &&
        data->MainShip->SkinConfigID == current->MainShip->SkinConfigID) {
        // The description is only lent here and is released when this method returns; the path
        // below hands over ownership.
        m_ShowSkillBattle->ChangeShipEquip(*data);
        return;
    }
    m_ShowSkillBattle->SetBattleData(std::move(data));
}

void BattleManager::ShowEquipSkill(int32_t equipId) {
    HOTFIX_HOOK(Method::ShowEquipSkill, void, this, equipId);
    if (!m_ShowSkillBattle) {
        Log::w(fmt::format("ShowSkillBattle: equipment {0} cannot show its skill without a running preview", equipId));
        return;
    }
    m_ShowSkillBattle->ShowEquipSkill(equipId);
}

engine::RenderTexture* BattleManager::GetShowSkillRenderTexture() const {
    // The hook is given a non-const manager, so the const is cast away for it.
    HOTFIX_HOOK(Method::GetShowSkillRenderTexture, engine::RenderTexture*, const_cast<BattleManager*>(this));
    // The texture still belongs to the camera centre; the caller gets a plain pointer, or null
    // without a centre.
    return m_BattleCameraCenter ? m_BattleCameraCenter->RenderTexture() : nullptr;
}

void BattleManager::SetCameraSize(int32_t size) {
    HOTFIX_HOOK(Method::SetCameraSize, void, this, size);
    if (m_BattleCameraCenter) m_BattleCameraCenter->SetCameraSize(size);
}

void BattleManager::DeleteShowSkillBattle(bool isDestroy) {
    HOTFIX_HOOK(Method::DeleteShowSkillBattle, void, this, isDestroy);
    if (isDestroy) return;
    // The camera goes off even when no preview is running. The centre itself is kept, so the next
    // CreateShowSkillBattle can switch it on again.
    if (m_BattleCameraCenter) m_BattleCameraCenter->SetCameraEnable(false);
    if (!m_ShowSkillBattle) return;
    m_ShowSkillBattle.reset();
    Log::d("ShowSkillBattle: closed");
}

}  // namespace game::NerroBattle

// The manager's surface as the Lua screens use it, and the preview's classes as the method
// patches see them.
LUA_BINDING(SkillPreview) {
    using namespace game::NerroBattle;
    // GetShowSkillRenderTexture hands this type to Lua, which can read the size of the texture
    // from it.
    lua::Class<engine::RenderTexture, engine::Object>(state, "RenderTexture")
        .Property("width", &engine::RenderTexture::width)
        .Property("height", &engine::RenderTexture::height);
    lua::Class<BattleManager, engine::Behaviour>(state, "NerroBattle.BattleManager")
        .StaticProperty("Instance", [] { return &BattleManager::Instance(); })
        .Method<&BattleManager::CreateShowSkillBattle>("CreateShowSkillBattle")
        .Method<&BattleManager::ChangeShipEquip>("ChangeShipEquip")
        .Method<&BattleManager::ShowEquipSkill>("ShowEquipSkill")
        .Method<&BattleManager::GetShowSkillRenderTexture>("GetShowSkillRenderTexture")
        .Method<&BattleManager::SetCameraSize>("SetCameraSize")
        .Method<&BattleManager::DeleteShowSkillBattle>("DeleteShowSkillBattle");
}
