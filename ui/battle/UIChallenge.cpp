/*
 * Lets the player challenge the one rival handed over as the screen's parameter. SetParam stores
 * the fighter record, OnInit prints its id, and while the screen is shown a tap on the button
 * sends that id to the battle server.
 */
#include "ui/battle/UIChallenge.h"

#include <any>
#include <string>

#include "core/log/Log.h"
#include "network/BattleServerProxy.h"
#include "network/NetworkManager.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/hotfix/PatchRegistry.h"
#include "protocol/messages/galaxy_challenge.pb.h"
#include "ui/battle/NodeLookup.h"
#include "ui/battle/UiBattleMethodNumbers3.h"
#include "ui/framework/UIScreenTable.h"

namespace UI {
namespace {

using Method = game::methods::UIChallenge;

// The constant exists so that the lambda runs during static initialisation, which makes the class
// known to the component factory and the screen table.
const bool kRegistered = [] {
    engine::ComponentFactory::Register<UIChallenge>("UIChallenge");
    game::UIScreenTable::Register<UIChallenge>(UIChallenge::kTemplateName,
                                               {&game::ReadLuaMessageParam<game::pb::ProtoFighterInfo>});
    return true;
}();

}  // namespace

void UIChallenge::SetParam(const game::ScreenParams& data) {
    HOTFIX_HOOK(Method::SetParam, void, this);
    // Cleared first, so that opening without a usable parameter does not keep the previous rival.
    fighterInfo = nullptr;
    if (data.empty()) return;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing, and it needs
    // the exact type. A shared record is kept as it is; a plain one is copied.
    if (const auto* shared = std::any_cast<std::shared_ptr<game::pb::ProtoFighterInfo>>(&data.front())) {
        fighterInfo = *shared;
    } else if (const auto* info = std::any_cast<game::pb::ProtoFighterInfo>(&data.front())) {
        fighterInfo = std::make_shared<game::pb::ProtoFighterInfo>(*info);
    }
}

void UIChallenge::OnInit() {
    HOTFIX_HOOK(Method::OnInit, void, this);
    btn_challenge = ComponentAt<engine::Button>(transform(), "panel/view/btn_challenge");
    lbl_name = ComponentAt<engine::Text>(transform(), "panel/view/lbl_name");
    // The id appears only if SetParam stored a record before this runs.
    if (lbl_name && fighterInfo) lbl_name->SetText(std::to_string(fighterInfo->playerId()));
}

void UIChallenge::OnShow() {
    HOTFIX_HOOK(Method::OnShow, void, this);
    if (btn_challenge) btn_challenge->onClick().AddListener(ENGINE_DELEGATE(this, &UIChallenge::Challenge));
}

void UIChallenge::OnClose() {
    HOTFIX_HOOK(Method::OnClose, void, this);
    if (btn_challenge) btn_challenge->onClick().RemoveListener(ENGINE_DELEGATE(this, &UIChallenge::Challenge));
}

void UIChallenge::Challenge() {
    HOTFIX_HOOK(Method::Challenge, void, this);
    game::BattleServerProxy* proxy =
        s_Proxy != nullptr ? s_Proxy : game::NetworkManager::Instance().BattleServerProxy();
    // The request carries nothing but the rival's id, so without a record there is nothing to
    // send.
    if (proxy == nullptr || !fighterInfo) {
        game::Log::err("UIChallenge: no rival or no battle server; the challenge is not sent");
        return;
    }
    game::pb::C2SChallangeGalaxyEnemy request;
    request.SetPlayerId(fighterInfo->playerId());
    proxy->C2SChallangeGalaxyEnemy(request);
}

}  // namespace UI
