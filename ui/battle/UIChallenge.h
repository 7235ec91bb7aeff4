#pragma once

// A small galaxy panel that offers to challenge one rival: it shows the rival's player id
// and sends the challenge to the battle server at each tap (the reply is the network's).
// Opened with the rival's fighter record as its only parameter.

#include <memory>

#include "platform/engine/Ref.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "protocol/messages/galaxy_fleet.pb.h"
#include "ui/framework/UIScreenBase.h"

namespace game {
class BattleServerProxy;
}

namespace UI {

class UIChallenge final : public game::UIBattleBase {
public:
    static constexpr const char* kTemplateName = "galaxy/UIChallenge";

    // Where the requests go; null (the default) is the network's battle-server proxy.
    static void SetBattleServerProxy(game::BattleServerProxy* proxy) { s_Proxy = proxy; }

    void SetParam(const game::ScreenParams& data) override;
    void Challenge();

protected:
    void OnInit() override;
    void OnShow() override;
    void OnClose() override;

private:
    static inline game::BattleServerProxy* s_Proxy = nullptr;

    engine::Ref<engine::Button> btn_challenge;
    engine::Ref<engine::Text> lbl_name;
    std::shared_ptr<const game::pb::ProtoFighterInfo> fighterInfo;
};

}  // namespace UI
