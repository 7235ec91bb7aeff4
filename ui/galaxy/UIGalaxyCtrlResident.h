#pragma once

// The resident overlay of a galaxy room: the joystick, the mini-map, the boss edge
// indicators, the ore panel, the find-path / follow tip, the follower marker, the gate
// item, the galaxy event button and one bar above every fleet declaring a sun battle.
// It keeps no game state: it shows what the galaxy mode publishes and turns taps into
// calls on it (GalaxyHudServices).

#include <cstdint>
#include <memory>
#include <string>

#include "core/util/Dictionary.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/template/SerializedFields.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "protocol/messages/galaxy_objects.pb.h"
#include "ui/battle/UIJoystickPanel.h"
#include "ui/framework/UIScreenBase.h"
#include "ui/galaxy/GalaxyMiniMapViews.h"
#include "ui/galaxy/UIGalaxyMinMapView.h"

namespace game {

class UIGalaxyOreView;

// The gate item: the galaxy a gate near the own fleet links to, and the jump there.
// Its button is the one on its own object.
class UIPlayerProtalItemView : public engine::Behaviour, public engine::ISerializedFields {
public:
    void OnRefreshShow(const pb::ProtoGalaxyDoorInfo& data);
    void OnClickGoTo();

    void Awake() override;
    void OnDestroy() override;
    void ReadFields(const engine::FieldReader& fields) override;

    engine::Ref<engine::Text> m_txt_name;
    std::int32_t m_galaxyID = 0;
};

class UIGalaxyCtrlResident final : public UIResidentBase, public engine::ISerializedFields {
public:
    static constexpr const char* kTemplateName = "galaxy/galaxyCtrlResident";
    // Seconds of game time the guards of InitTime and switchSceneTime cover.
    static constexpr float kGuardSeconds = 1.0f;
    // Pixels a declare bar stands above its fleet per unit of circle size.
    static constexpr float kDeclareRise = 150.0f;

    // One fleet's sun-battle declaration bar.
    class UIDeclare {
    public:
        UIDeclare(engine::RectTransform* root, engine::GameObject* itemTemplate, std::int64_t playerId);
        UIDeclare(const UIDeclare&) = delete;
        UIDeclare& operator=(const UIDeclare&) = delete;

        void Refresh(std::int64_t playerId);
        void Update();
        void UpdatePos();
        void Destroy();

        engine::Ref<engine::GameObject> declareItem;
        // The declaring fleet is read by player id each frame, never held: a fleet that
        // leaves the room leaves nothing dangling. `hasFleet`: the fleet was known at the
        // last Refresh (a bar without one is never placed).
        std::int64_t playerId = 0;
        bool hasFleet = false;
        engine::Ref<engine::RectTransform> rectTransform;
        float showTime = 0.0f;
        float time = 0.0f;
        engine::Ref<engine::Text> txt_declareValue;
        engine::Ref<engine::Slider> declareSlider;
        std::int32_t state = 0;

    private:
        void ShowValue();
    };

    UIGalaxyCtrlResident();
    ~UIGalaxyCtrlResident() override;

    void OnInit() override;
    void OnShow() override;
    void OnUpdate() override;
    void OnClose() override;
    void OnDispose() override;
    void ReadFields(const engine::FieldReader& fields) override;

    void OnOpenGalaxyProtal(const std::shared_ptr<pb::ProtoGalaxyDoorInfo>& data);
    void OnHideGalaxyProtal();
    void FollowCameraSizeChanged(float size);
    void OnGalaxyEventShow();
    void OnGalaxyEventHide();
    void OnClickExit();
    void OnStartDeclareBattle(std::int64_t playerId);
    void OnStopDeclareBattle(std::int64_t playerId);
    void OnSunMonsterRemove(SunMonster* monster);
    void OnRunFindPath(const std::string& name);
    void OnRunFindPathCompleted();
    void OnFollowTip(const std::string& name);
    void OnFollowCancel();
    void OnDisconnectEvent(bool show);
    void OnBtnGalaxyClickHandler();
    void OnClickOpenGalaxyEventItem();
    void OnClickDisconnect();
    void OnClickBranching();

    std::unique_ptr<UI::UIJoystickPanel> com_joystick;
    std::unique_ptr<UIGalaxyMinMapView> com_minimap;
    BossMonsterView bossMonsterView;
    engine::Ref<engine::Button> btn_galaxy;
    engine::Ref<engine::Button> btn_galaxyEventItem;
    engine::Ref<engine::GameObject> follower;
    engine::Ref<engine::Text> findPathName;
    engine::Ref<UIPlayerProtalItemView> playerProtalItemView;
    engine::Ref<UIGalaxyOreView> galaxyOreView;
    engine::Ref<engine::GameObject> declareItem;
    Dictionary<std::int64_t, std::unique_ptr<UIDeclare>> playerDecalares;
    bool m_isRegister = false;
    float InitTime = 0.0f;
    float switchSceneTime = 0.0f;

private:
    void InitCom();
    void Register();
    void UnRegister();
    void ClearDeclares();
    void ShowTip(const std::string& text);
};

}  // namespace game
