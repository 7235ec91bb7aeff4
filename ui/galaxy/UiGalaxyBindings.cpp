// The galaxy screens as the Lua scripts and the method patches see them: the two
// residents (the open overlay as `Current`, its ore panel) and the component parts, with
// the operations the scripts call (the ore panel's mine, as a table in the protocol
// module's form or by serial, its start, refresh and clear; the gate item's jump). The
// library is linked whole, so this block always stays.

#include <memory>

#include "platform/lua/Lua.h"
#include "protocol/lua/MessageTraits.h"
#include "ui/framework/UIBatteManager.h"
#include "ui/galaxy/UIGalaxyCtrlResident.h"
#include "ui/galaxy/UIGalaxyEffectResident.h"
#include "ui/galaxy/UIGalaxyOreView.h"

LUA_BINDING(UiGalaxy) {
    using namespace game;
    lua::Class<UIGalaxyCtrlResident, UIResidentBase>(state, "UIGalaxyCtrlResident")
        .StaticProperty("Current", [] { return UIBatteManager::Instance().GetResident<UIGalaxyCtrlResident>(); })
        .Property("galaxyOreView", [](UIGalaxyCtrlResident& overlay) { return overlay.galaxyOreView.get(); })
        .Method<&UIGalaxyCtrlResident::OnClickDisconnect>("OnClickDisconnect")
        .Method<&UIGalaxyCtrlResident::OnClickBranching>("OnClickBranching");
    lua::Class<UIGalaxyEffectResident, UIResidentBase>(state, "UIGalaxyEffectResident");
    lua::Class<UIPlayerProtalItemView, engine::Behaviour>(state, "UIPlayerProtalItemView")
        .Field("m_galaxyID", &UIPlayerProtalItemView::m_galaxyID)
        .Method<&UIPlayerProtalItemView::OnClickGoTo>("OnClickGoTo");
    lua::Class<UIGalaxyPortalEffectItemView, engine::Behaviour>(state, "UIGalaxyPortalEffectItemView")
        .Field("m_isPlayPortalMoveEffecting", &UIGalaxyPortalEffectItemView::m_isPlayPortalMoveEffecting)
        .Method<&UIGalaxyPortalEffectItemView::EffectBreak>("EffectBreak");
    lua::Class<UIGalaxyOreView, engine::Behaviour>(state, "UIGalaxyOreView")
        .Field("m_residueNum", &UIGalaxyOreView::m_residueNum)
        .Field("m_oreInitTime", &UIGalaxyOreView::m_oreInitTime)
        .Field("m_type", &UIGalaxyOreView::m_type)
        .Method<[](UIGalaxyOreView& view, const pb::ProtoGalaxyMineInfo& info) {
            view.SetData(std::make_shared<pb::ProtoGalaxyMineInfo>(info));
        },
                [](UIGalaxyOreView& view, std::int64_t srlId) { view.SetDataById(srlId); }>("SetData")
        .Method<&UIGalaxyOreView::RefreshShow>("RefreshShow")
        .Method<&UIGalaxyOreView::OnClickStartOre>("OnClickStartOre")
        .Method<&UIGalaxyOreView::OnClearData>("OnClearData");
}
