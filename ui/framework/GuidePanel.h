#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "config/tables/CSVGuideConfig.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/template/ObjectTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tasks/Task.h"
#include "ui/framework/GuideMasks.h"
#include "ui/framework/UIScreenBase.h"

namespace UI {

enum class EGuideShowType : int32_t {
    None = 0,
    MaskHollow = 1,
    Mask = 2,
    Dialog = 3,
    Finger = 4,
    Center = 5,
    CenterLeft = 6,
    CenterRight = 7,
    CenterUp = 8,
    CenterDown = 9,
    LeftDown = 10,
    LeftUp = 11,
    RightDown = 12,
    RightUp = 13,
};
enum class EGuideHollowType : int32_t { None = 0, Size = 1, Empty = 2, ComponentNamePop = 3, ComponengNamePanle = 4 };
enum class EResponseType : int32_t { None = 0, OpenPop = 1, HideGuide = 4, UseSkill = 8, HideAndNext = 9 };
enum class EGuidePanel : int32_t { None = 0, PEVFightPanel = 1 };
// The trigger and finish conditions are the Lua side's; the panel keeps them.
enum class EGuideTriggerType : int32_t {};
enum class EGuideFinishType : int32_t {};

// The view of one tutorial step: a click area over the control to press, a hole cut
// out of the dimming mask around it, the dialogue box with the speaker, the pointing
// effects, and the reaction to a click that moves the guide on. The guide manager
// loads one into "GuideLayer" and feeds it steps. Its children are found by path on
// first use ("content/clickArea", ...).
//
// A step whose click area names a screen or child that is not there, or a next step
// that has no row, is logged with the step and ends the guide.
class GuidePanel : public engine::Behaviour {
public:
    using Row = game::CSV::CSVGuideConfig::Ptr;

    static constexpr int32_t STANDARD_WIDTH = 1080;
    static constexpr int32_t STANDARD_HEIGHT = 2520;
    static constexpr float STANDARD_ASPECT_RATIO = 1080.0f / 2520.0f;

    engine::Ref<engine::GameObject> m_roleObj;
    engine::Ref<engine::ObjectTemplate> m_roleObjRes;
    int32_t m_roleID = 0;
    int32_t curGuideId = 0;
    int32_t width = 0;
    int32_t height = 0;
    Row curGuideData;
    int32_t triggerType = 0;
    int32_t finishType = 0;
    int32_t responseType = 0;
    EGuideShowType showType = EGuideShowType::None;
    bool isRunning = false;
    bool isTowerRunning = false;
    bool isClick = false;

    // The screen size in UI units.
    void Awake() override;
    // The click button and the mask take their clicks.
    void Start() override;

    void SetGuideData(int32_t guideId);
    void Show();
    void Hide();
    void ShowGuideUI();
    void ShowGuide(int32_t guideId);
    void ClearGuide();
    void NextGuide();
    void FinishCurGuide();
    void ClickAreaBtn();
    void ClickMask();
    tasks::Task<> OpenPop(int32_t popId);
    game::UIPopupBase* GetPop(int32_t popId);
    game::UIBattleBase* GetPanel(int32_t panelId);
    // The side margin, in the standard 2520-high frame, of a screen wider than 1080/2520.
    float GetEdgeOffset();
    tasks::Task<> LoadRole(int32_t resID);
    void UnLoadRole(bool isTrue);

    bool GetState() const { return isRunning || isTowerRunning; }
    bool GetChapterState() const { return isTowerRunning; }
    int32_t GetCurGuideId() const { return curGuideId; }
    int32_t GetTriggerType() const { return triggerType; }
    int32_t GetFinishType() const { return finishType; }
    std::vector<int32_t> GetTriggerParam() const;
    std::vector<int32_t> GetFinishParam() const;

    engine::GameObject* contentObj();
    engine::GameObject* bgObj();
    engine::GameObject* maskParObj();
    engine::GameObject* progressObj();
    engine::GameObject* encourageObj();
    engine::GameObject* frameObj();
    engine::GameObject* MaskGo();
    RectGuidamceController* rectMask();
    CircleGuideceController* circleMask();
    engine::RectTransform* finger();
    engine::RectTransform* dialogBg();
    engine::RectTransform* curTarget();
    engine::RectTransform* clickArea();
    engine::RectTransform* clickBtn();
    engine::RectTransform* rolePointRect();
    engine::Image* dialogRole();
    engine::Image* nameBg();
    engine::Text* txtName();
    engine::Text* txtDialog();
    engine::Text* txtProgress();
    engine::ParticleSystem* particle01();
    engine::ParticleSystem* particle02();
    engine::Camera* SceneCamera();

private:
    template <class T>
    T* Child(engine::Ref<T>& cache, const char* path);
    engine::GameObject* ChildObject(engine::Ref<engine::GameObject>& cache, const char* path);
    // Places the click area by the step's layout kind; false without a click area.
    bool PlaceClickArea(const game::CSV::CSVGuideConfig& row, engine::Vector2 offset, engine::Vector2 size);
    // The click area from a named child of a compiled screen; a missing screen or child is
    // logged and the area keeps its place and size.
    void FrameScreenChild(const game::CSV::CSVGuideConfig& row);
    void PlayPointing(bool show);
    // Above the click area, its left edge on the area's, kept below the top.
    void PlaceDialogue();

    engine::Ref<engine::GameObject> m_contentObj, m_bgObj, m_maskParObj, m_progressObj, m_encourageObj, m_frameObj,
        m_MaskGo;
    engine::Ref<RectGuidamceController> m_rectMask;
    engine::Ref<CircleGuideceController> m_circleMask;
    engine::Ref<engine::RectTransform> m_fingerRect, m_dialogBgRect, m_curTarRect, m_clickRect, m_clickBtn,
        m_rolePointRect;
    engine::Ref<engine::Image> m_dialogRole, m_nameBg;
    engine::Ref<engine::Text> m_txtName, m_txtDialog, m_txtProgress;
    engine::Ref<engine::ParticleSystem> m_particle01, m_particle02;
    engine::Ref<engine::Camera> sceneCamera;
};

}  // namespace UI
