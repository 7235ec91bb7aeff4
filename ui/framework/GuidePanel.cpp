/*
 * Shows one step of the tutorial guide and moves on to the next. SetGuideData makes a step's row
 * current, Show switches the content on, and ShowGuideUI lays the row out: the click area first,
 * then the masks and dialogue box that are placed from it. A click reaches ClickAreaBtn, which
 * marks the step as clicked and picks the response; NextGuide then shows the following step or
 * ends the guide. Layout, clicks and finishing all read curGuideData, so it must be set first.
 * Child objects are found by path and may be absent.
 */
#include "ui/framework/GuidePanel.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "config/tables/CSVAssetConfig.h"
#include "core/assets/AssetsManager.h"
#include "core/events/Timer.h"
#include "core/log/Log.h"
#include "core/lua/LuaScriptManager.h"
#include "core/ui/DeviceNotch.h"
#include "core/util/StringUtil.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Object.h"
#include "platform/engine/Screen.h"
#include "platform/engine/ui/Button.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"
#include "ui/framework/GuideManager.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UiFrameworkMethodNumbers.h"

namespace UI {
namespace {

using Method = game::methods::GuidePanel;
using game::CSV::CSVGuideConfig;

const bool kRegistered = [] {
    engine::ComponentFactory::Register<GuidePanel>("GuidePanel");
    return true;
}();

// Falls back to 1 when there is no root canvas, so InUiUnits then returns the pixels unchanged.
float ScaleFactor() {
    game::UIRoot* root = game::UIRoot::GetInstance();
    return root != nullptr && root->GetRootCanvas() != nullptr ? root->GetScaleFactor() : 1.0f;
}

// Rounds down: 1125 pixels at a scale of 2 give 562.
int32_t InUiUnits(int32_t pixels) {
    return static_cast<int32_t>(std::floor(static_cast<float>(pixels) / ScaleFactor()));
}

// What a layout kind shows (applied after the click area is placed).
struct Visibility {
    bool background = false;
    bool dialogue = true;
    bool holes = true;
};

// Kinds without a case, the centre and corner layouts among them, take the member defaults:
// dialogue and holes shown, background hidden.
Visibility VisibilityOf(EGuideShowType type) {
    switch (type) {
        case EGuideShowType::Mask: return {true, true, false};
        case EGuideShowType::Dialog: return {false, true, false};
        case EGuideShowType::Finger: return {false, false, false};
        default: return {};
    }
}

// With both anchors on one point the rectangle does not stretch, so a later SetSizeDelta sets its
// real size.
void SetAnchors(engine::RectTransform& rect, engine::Vector2 anchor) {
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
}

// The position is local, counted from the parent's pivot and not from the anchor, so anchors set
// beforehand do not change where the rectangle lands.
void Place(engine::RectTransform& rect, engine::Vector2 position, engine::Vector2 size) {
    rect.SetLocalPosition({position.x, position.y, 0.0f});
    rect.SetSizeDelta(size);
}

void ShowObject(engine::GameObject* object, bool show) {
    if (object != nullptr) object->SetActive(show);
}

// An id without a text yields an empty string, so the label is blanked and does not keep the
// previous step's words.
std::string Lang(int32_t id) { return game::LuaScriptManager::Instance().GetLang(id).value_or(""); }

// The row's shift of the dialogue box: exactly two integers, else none.
std::optional<engine::Vector3> Shift(const CSVGuideConfig& row) {
    if (!row.iListRoleShifting || row.iListRoleShifting->size() != 2) return std::nullopt;
    return engine::Vector3(static_cast<float>((*row.iListRoleShifting)[0]),
                           static_cast<float>((*row.iListRoleShifting)[1]), 0.0f);
}

const char* PanelName(int32_t panelId) {
    switch (static_cast<EGuidePanel>(panelId)) {
        case EGuidePanel::None: return "None";
        case EGuidePanel::PEVFightPanel: return "PEVFightPanel";
    }
    return "";
}

}  // namespace

// Finds a child by its path and remembers it. A failed search is not remembered, so the next call
// tries again.
template <class T>
T* GuidePanel::Child(engine::Ref<T>& cache, const char* path) {
    if (!cache) {
        engine::Transform* node = transform()->Find(path);
        if (node != nullptr) {
            // A transform is the node itself and only needs a cast; any other type is a component
            // on the node's object.
            if constexpr (std::is_base_of_v<engine::Transform, T>) {
                cache = dynamic_cast<T*>(node);
            } else {
                cache = node->gameObject()->GetComponent<T>();
            }
        }
    }
    return cache.get();
}

engine::GameObject* GuidePanel::ChildObject(engine::Ref<engine::GameObject>& cache, const char* path) {
    if (!cache) {
        engine::Transform* node = transform()->Find(path);
        cache = node != nullptr ? node->gameObject() : nullptr;
    }
    return cache.get();
}

// These paths must match the prefab's node names: after a rename the accessor returns null and the
// code using it skips that part. "mask" and "guideProgress" lie outside "content", so switching
// the content leaves them as they are.
engine::GameObject* GuidePanel::contentObj() { return ChildObject(m_contentObj, "content"); }
engine::GameObject* GuidePanel::bgObj() { return ChildObject(m_bgObj, "content/bg"); }
engine::GameObject* GuidePanel::maskParObj() { return ChildObject(m_maskParObj, "content/maskParent"); }
engine::GameObject* GuidePanel::progressObj() { return ChildObject(m_progressObj, "guideProgress"); }
engine::GameObject* GuidePanel::encourageObj() { return ChildObject(m_encourageObj, "content/dialog_Bg/img_dowell"); }
engine::GameObject* GuidePanel::frameObj() { return ChildObject(m_frameObj, "content/clickArea/img_frame"); }
engine::GameObject* GuidePanel::MaskGo() { return ChildObject(m_MaskGo, "mask"); }
RectGuidamceController* GuidePanel::rectMask() { return Child(m_rectMask, "content/maskParent/RectMask"); }
CircleGuideceController* GuidePanel::circleMask() { return Child(m_circleMask, "content/maskParent/CircleMask"); }
engine::RectTransform* GuidePanel::finger() { return Child(m_fingerRect, "content/finger"); }
engine::RectTransform* GuidePanel::dialogBg() { return Child(m_dialogBgRect, "content/dialog_Bg"); }
engine::RectTransform* GuidePanel::curTarget() { return Child(m_curTarRect, "content/curTarPos"); }
engine::RectTransform* GuidePanel::clickArea() { return Child(m_clickRect, "content/clickArea"); }
engine::RectTransform* GuidePanel::clickBtn() { return Child(m_clickBtn, "content/clickBtn"); }
engine::RectTransform* GuidePanel::rolePointRect() { return Child(m_rolePointRect, "content/dialog_Bg/rolePoint"); }
engine::Image* GuidePanel::dialogRole() { return Child(m_dialogRole, "content/dialog_Bg/dialog_Role"); }
engine::Image* GuidePanel::nameBg() { return Child(m_nameBg, "content/dialog_Bg/bg_name"); }
engine::Text* GuidePanel::txtName() { return Child(m_txtName, "content/dialog_Bg/bg_name/txt_name"); }
engine::Text* GuidePanel::txtDialog() { return Child(m_txtDialog, "content/dialog_Bg/dialog_txt"); }
engine::Text* GuidePanel::txtProgress() { return Child(m_txtProgress, "guideProgress/progress_txt"); }
engine::ParticleSystem* GuidePanel::particle01() { return Child(m_particle01, "content/clickArea/particle01"); }
engine::ParticleSystem* GuidePanel::particle02() { return Child(m_particle02, "content/clickArea/particle02"); }

// Asked of the UI root on first use, and again whenever the kept reference is empty.
engine::Camera* GuidePanel::SceneCamera() {
    if (!sceneCamera) {
        game::UIRoot* root = game::UIRoot::GetInstance();
        sceneCamera = root != nullptr ? root->GetSceneCamera() : nullptr;
    }
    return sceneCamera.get();
}

void GuidePanel::Awake() {
    HOTFIX_HOOK(Method::Awake, void, this);
    // Measured once and used for the full-screen click area of a Mask step; PlaceDialogue measures
    // the height anew.
    width = InUiUnits(engine::Screen::width());
    height = InUiUnits(engine::Screen::height());
}

void GuidePanel::Start() {
    HOTFIX_HOOK(Method::Start, void, this);
    // Each button is optional: without it no listener is added and the rest of the panel still
    // works.
    if (engine::RectTransform* button = clickBtn()) {
        if (auto* click = button->gameObject()->GetComponent<engine::Button>()) {
            click->onClick().AddListener(ENGINE_DELEGATE(this, &GuidePanel::ClickAreaBtn));
        }
    }
    if (engine::GameObject* masks = maskParObj()) {
        if (auto* click = masks->GetComponent<engine::Button>()) {
            click->onClick().AddListener(ENGINE_DELEGATE(this, &GuidePanel::ClickMask));
        }
    }
}

// Makes a step current without showing it. Ids 0 and -1 end the guide quietly and leave the
// content for the caller to hide, as ClearGuide does. Any other id without a row is logged, resets
// the current id to 0 and hides the panel.
void GuidePanel::SetGuideData(int32_t guideId) {
    HOTFIX_HOOK(Method::SetGuideData, void, this, guideId);
    const int32_t previous = curGuideId;
    curGuideId = guideId;
    Row row = guideId == 0 || guideId == -1 ? nullptr : CSVGuideConfig::Get(guideId);
    if (!row) {
        curGuideData = nullptr;
        isRunning = false;
        isTowerRunning = false;
        if (guideId != 0 && guideId != -1) {
            game::Log::err(fmt::format("Guide {0}: the step {1} has no row; the guide ends", previous, guideId));
            curGuideId = 0;
            Hide();
        }
        return;
    }
    // Each step starts unclicked, so NextGuide stays blocked until ClickAreaBtn has run for it.
    isClick = false;
    curGuideData = row;
    triggerType = row->iTriggerCondition;
    finishType = row->iFinishCondition;
    responseType = row->iResponseType;
    showType = static_cast<EGuideShowType>(row->iShowType);
    // A nonzero iGuideType is tracked by its own flag and not reported to Lua; only type 0 goes
    // through LuaSetGuideId.
    if (row->iGuideType != 0) {
        isTowerRunning = true;
        isRunning = false;
    } else {
        isRunning = true;
        GuideManager::Instance().LuaSetGuideId(guideId);
    }
}

void GuidePanel::Show() {
    HOTFIX_HOOK(Method::Show, void, this);
    // NextGuide may have left the "mask" object on when a guide ended, so it goes off before a new
    // step appears.
    ShowObject(MaskGo(), false);
    ShowObject(contentObj(), true);
}

void GuidePanel::Hide() {
    HOTFIX_HOOK(Method::Hide, void, this);
    ShowObject(contentObj(), false);
    // The role goes together with its asset, so the next ShowGuideUI has to load it again.
    UnLoadRole(true);
}

// Places the click area in stages: by show type from the row's offset and size, then by hollow
// type or by Lua, which can override that, and last by the camera scale. False only when the click
// area cannot be found.
bool GuidePanel::PlaceClickArea(const CSVGuideConfig& row, engine::Vector2 offset, engine::Vector2 size) {
    engine::RectTransform* area = clickArea();
    if (area == nullptr) return false;
    SetAnchors(*area, {0.5f, 0.5f});
    switch (showType) {
        case EGuideShowType::Center: Place(*area, offset, size); break;
        case EGuideShowType::CenterLeft:
            SetAnchors(*area, {0.0f, 0.5f});
            Place(*area, offset, size);
            break;
        case EGuideShowType::CenterRight:
            SetAnchors(*area, {1.0f, 0.5f});
            Place(*area, offset, size);
            break;
        case EGuideShowType::CenterUp:
            SetAnchors(*area, {0.5f, 1.0f});
            Place(*area, offset, size);
            break;
        case EGuideShowType::CenterDown:
            SetAnchors(*area, {0.5f, 0.0f});
            Place(*area, offset, size);
            break;
        // The one layout that counts the offset from its anchor, the parent's lower left corner,
        // and not from the parent's pivot.
        case EGuideShowType::LeftDown:
            SetAnchors(*area, {0.0f, 0.0f});
            area->SetAnchoredPosition(offset);
            area->SetSizeDelta(size);
            break;
        case EGuideShowType::LeftUp:
            SetAnchors(*area, {0.0f, 1.0f});
            Place(*area, offset, size);
            break;
        case EGuideShowType::RightDown:
            SetAnchors(*area, {1.0f, 0.0f});
            Place(*area, offset, size);
            break;
        case EGuideShowType::RightUp:
            SetAnchors(*area, {1.0f, 1.0f});
            Place(*area, offset, size);
            break;
        // Kinds without a layout case keep the area's present position and size unless the stages
        // below change them.
        default: break;
    }
    if (row.iViewType == 0) {
        switch (static_cast<EGuideHollowType>(row.iHollowType)) {
            case EGuideHollowType::Size: area->SetSizeDelta(size); break;
            case EGuideHollowType::Empty: Place(*area, {0.0f, 0.0f}, {0.0f, 0.0f}); break;
            case EGuideHollowType::ComponentNamePop:
            case EGuideHollowType::ComponengNamePanle: FrameScreenChild(row); break;
            default: break;
        }
    } else if (static_cast<int32_t>(showType) <= static_cast<int32_t>(EGuideShowType::Finger)) {
        // Only show types up to Finger in enum order reach this, so reordering the enum changes
        // which steps ask Lua for their area.
        engine::Vector3 position;
        engine::Vector2 childSize;
        GuideManager::Instance().GetComponentInfo(row.iID, row.sHollowParam.value_or(""), position, childSize);
        area->SetLocalPosition(position);
        area->SetSizeDelta(childSize);
    }
    // Multiplies whatever the stages above left in the area, so it has to come last: at a factor
    // of 1.5, position (100, 40) becomes (150, 60).
    if (row.iCameraScale == 1) {
        const float s = ScaleFactor();
        area->SetLocalPosition(area->localPosition() * s);
        area->SetSizeDelta(area->sizeDelta() * s);
    }
    return true;
}

// Moves the click area over a named child of a screen. sHollowParam holds the screen id and the
// child's name with a semicolon between, so "12;btnOk" means child btnOk of screen 12. If the text
// or the lookup fails, the area keeps the place it already had. PlaceClickArea has found the click
// area before calling, which is why it is used here without a test.
void GuidePanel::FrameScreenChild(const CSVGuideConfig& row) {
    const std::vector<std::string> parts = game::Split(row.sHollowParam.value_or(""), ';');
    if (parts.size() < 2) return;
    int32_t screenId = 0;
    // stoi throws both for text that is no number and for a number too large for an int; either
    // ends the lookup. Trailing letters pass, so "12a" reads as 12.
    try {
        screenId = std::stoi(parts[0]);
    } catch (const std::exception&) {
        return;
    }
    const bool popup = row.iHollowType == static_cast<int32_t>(EGuideHollowType::ComponentNamePop);
    // The cast gives both branches one type, since GetPop and GetPanel return pointers to
    // different classes.
    game::UIScreenBase* screen = popup ? static_cast<game::UIScreenBase*>(GetPop(screenId)) : GetPanel(screenId);
    engine::Vector3 position;
    engine::Vector2 size;
    if (screen == nullptr || !screen->GetComponentByName(parts[1], position, size)) {
        game::Log::w(
            fmt::format("Guide {0}: its click area names the {1} {2} child \"{3}\", which is not there; "
                        "the click area keeps its place",
                        curGuideId, popup ? "pop-up" : "panel", screenId, parts[1]));
        return;
    }
    clickArea()->SetLocalPosition(position);
    clickArea()->SetSizeDelta(size);
}

// Switches both particle effects together. When shown, the first replays at once and the second
// after a timer delay of 0.3.
void GuidePanel::PlayPointing(bool show) {
    engine::ParticleSystem* first = particle01();
    engine::ParticleSystem* second = particle02();
    for (engine::ParticleSystem* effect : {first, second}) {
        if (effect != nullptr) effect->gameObject()->SetActive(show);
    }
    if (!show) return;
    // Stop and the reset to time 0 come before Play so that an effect already running starts over.
    auto restart = [](engine::ParticleSystem* effect) {
        effect->Stop();
        effect->SetTime(0.0f);
        effect->Play();
    };
    if (first != nullptr) restart(first);
    if (second != nullptr) {
        // The callback keeps a reference and tests it, because the effect may be destroyed before
        // the timer fires.
        game::Zarn::Utils::Timer::In(0.3f, [effect = engine::Ref<engine::ParticleSystem>(second), restart] {
            if (effect) restart(effect.get());
        });
    }
}

// Puts the dialogue box just above the click area, with a fallback height near the top of the
// screen. It reads the area's position and size, so PlaceClickArea must have run.
void GuidePanel::PlaceDialogue() {
    engine::RectTransform* box = dialogBg();
    engine::RectTransform* area = clickArea();
    if (box == nullptr || area == nullptr) return;
    const engine::Vector3 at = area->localPosition();
    const engine::Vector2 areaSize = area->sizeDelta();
    const engine::Vector2 boxSize = box->rect().size();
    const int32_t halfHeight = InUiUnits(engine::Screen::height()) / 2;
    // With a half height of 960, an area 200 high and a box 300 high, an area at y 100 gives 353,
    // and 353 + 300 + 80 = 733 fits. At y 500 it gives 753, and 1133 exceeds 960, so the box goes
    // to 960 - 150 - 220 = 590.
    float y = at.y + areaSize.y / 2 + boxSize.y / 2 + 3;
    if (y + boxSize.y + 80 > static_cast<float>(halfHeight)) y = static_cast<float>(halfHeight) - boxSize.y / 2 - 220;
    // Lines up the left edges when both pivots are centred: an area 200 wide at x 0 and a box 600
    // wide give x 200, so both begin at -100.
    const float x = at.x - areaSize.x / 2 + boxSize.x / 2;
    box->SetLocalPosition({x, y, 0.0f});
}

// Lays out the current step and does nothing without one. It does not switch the content on; Show
// does that, and ShowGuide calls the two in order.
void GuidePanel::ShowGuideUI() {
    HOTFIX_HOOK(Method::ShowGuideUI, void, this);
    const Row row = curGuideData;
    if (!row) return;
    gameObject()->SetActive(true);
    engine::Vector2 offset{row->fHollowOffsetX, row->fHollowOffsetY};
    const engine::Vector2 size{row->fHollowOutSizeX, row->fHollowOutSizeY};
    // Rows with iBangs above 0 move down by the notch height: an offset of 500 with a notch of 80
    // becomes 420.
    if (row->iBangs > 0 && game::DeviceNotch::Height() > 0) offset.y -= static_cast<float>(game::DeviceNotch::Height());
    if (!PlaceClickArea(*row, offset, size)) return;
    const bool art = row->iShowArt == 1;
    ShowObject(txtDialog() != nullptr ? txtDialog()->gameObject() : nullptr, !art);
    ShowObject(encourageObj(), art);
    // The flag reads the other way round: iShowFinger 0 turns the effects on.
    PlayPointing(row->iShowFinger == 0);
    // The masks measure the click area in this call, so it must already be in place. Both receive
    // it, though only one shape is switched on further down.
    for (GuideMaskBase* mask : {static_cast<GuideMaskBase*>(rectMask()), static_cast<GuideMaskBase*>(circleMask())}) {
        if (mask != nullptr) mask->SetTarget(clickArea());
    }
    PlaceDialogue();

    if (txtDialog() != nullptr) txtDialog()->SetText(Lang(row->iDescription));
    if (txtName() != nullptr) txtName()->SetText(Lang(row->iRoleName));
    // Not awaited, so text and layout do not wait for the role, which joins them when its asset
    // has loaded.
    tasks::Forget(LoadRole(row->iRole));
    const Visibility visible = VisibilityOf(showType);
    // Both masks are children of the mask parent, so the shape chosen below is visible only while
    // the holes are on.
    ShowObject(maskParObj(), visible.holes);
    ShowObject(clickBtn() != nullptr ? clickBtn()->gameObject() : nullptr, visible.holes);
    const bool circle = row->iHollowShape == 0;
    ShowObject(circleMask() != nullptr ? circleMask()->gameObject() : nullptr, circle);
    ShowObject(rectMask() != nullptr ? rectMask()->gameObject() : nullptr, !circle);
    ShowObject(dialogBg() != nullptr ? dialogBg()->gameObject() : nullptr, visible.dialogue);
    ShowObject(bgObj(), visible.background);
    ShowObject(clickArea() != nullptr ? clickArea()->gameObject() : nullptr, true);

    const std::optional<engine::Vector3> shift = Shift(*row);
    // A Mask step shows no hole, so its click area can fill the screen. This comes after the masks
    // and the dialogue box have used the area's earlier place.
    if (showType == EGuideShowType::Mask) {
        if (dialogBg() != nullptr) dialogBg()->SetLocalPosition(shift.value_or(engine::Vector3()));
        if (clickArea() != nullptr) {
            Place(*clickArea(), {0.0f, 0.0f}, {static_cast<float>(width), static_cast<float>(height)});
        }
    }
    if (shift && dialogBg() != nullptr) dialogBg()->SetLocalPosition(dialogBg()->localPosition() + *shift);
}

void GuidePanel::ShowGuide(int32_t guideId) {
    HOTFIX_HOOK(Method::ShowGuide, void, this, guideId);
    SetGuideData(guideId);
    // The row is empty for an ending or unknown id; stopping here keeps the content from being
    // switched on with nothing to lay out.
    if (!curGuideData) return;
    Show();
    ShowGuideUI();
}

void GuidePanel::ClearGuide() {
    HOTFIX_HOOK(Method::ClearGuide, void, this);
    SetGuideData(-1);
    // Needed as well, because SetGuideData(-1) only drops the step's data and leaves the content
    // on.
    Hide();
}

void GuidePanel::ClickAreaBtn() {
    HOTFIX_HOOK(Method::ClickAreaBtn, void, this);
    // The panel is passed as a parameter because a coroutine keeps its parameters in its own
    // frame. A capture would belong to the lambda object, which is gone once this statement ends,
    // while OpenPop may still be awaited.
    tasks::Forget([](engine::Ref<GuidePanel> self) -> tasks::Task<> {
        const Row row = self->curGuideData;
        if (!row) co_return;
        self->isClick = true;
        if (self->showType == EGuideShowType::Finger) self->Hide();
        // A row with iCallLua set bypasses iResponseType. The script may destroy the panel, hence
        // the test of self before NextGuide.
        if (row->iCallLua != 0) {
            GuideManager::Instance().LuaClickArea();
            if (self) self->NextGuide();
            co_return;
        }
        // Only the responses that reach NextGuide can save the step through SendFinish. With 4, or
        // a value without a case, the step stays current with isClick set, so a later NextGuide
        // call can still move on from it.
        switch (row->iResponseType) {
            case 0:
            case 2:
            case 3:
            case 8:
            case 13:
            case 43:
            case 44:
            case 45:
            case 66: self->NextGuide(); break;
            case 1:
                co_await self->OpenPop(row->iResponseParam);
                if (self) self->NextGuide();
                break;
            case 4: self->Hide(); break;
            // 9 and 46 both make the next step current without laying it out, but in opposite
            // order. SetGuideData may call into Lua, so with 9 whatever the script shows stays,
            // while with 46 the content is hidden afterwards.
            case 9:
                self->Hide();
                self->SetGuideData(row->iNextID);
                break;
            case 46:
                self->SetGuideData(row->iNextID);
                self->Hide();
                break;
            default: break;
        }
    }(this));
}

// Leaves a clicked step. With iNextID 102, step 102 is shown; with 0 the guide ends; with -1 it
// ends too, but the "mask" object is left on until the next Show.
void GuidePanel::NextGuide() {
    HOTFIX_HOOK(Method::NextGuide, void, this);
    const Row row = curGuideData;
    // ShowGuide clears isClick through SetGuideData, so a second call for the same click does
    // nothing.
    if (!isClick || !row) return;
    // Sent before ShowGuide or ClearGuide replaces the current step, so Lua hears of the finished
    // step ahead of the next one.
    if (row->iServerSave == 1) GuideManager::Instance().SendFinish(row->iID);
    if (row->iNextID > 0) {
        ShowGuide(row->iNextID);
        return;
    }
    ShowObject(MaskGo(), row->iNextID == -1);
    ClearGuide();
    UnLoadRole(true);
}

// Moves the data on without needing a click, sending a save or laying out the new step. A next id
// of -1 passes the test too and clears the row in SetGuideData.
void GuidePanel::FinishCurGuide() {
    HOTFIX_HOOK(Method::FinishCurGuide, void, this);
    if (curGuideData && curGuideData->iNextID != 0) SetGuideData(curGuideData->iNextID);
}

// A click on the mask parent does not advance the guide; it only logs a warning that the mask area
// was hit.
void GuidePanel::ClickMask() {
    HOTFIX_HOOK(Method::ClickMask, void, this);
    game::Log::w("点中了引导的Mask区域。如非正常流程，请检查！");
}

tasks::Task<> GuidePanel::OpenPop(int32_t) { co_return; }

game::UIPopupBase* GuidePanel::GetPop(int32_t popId) {
    HOTFIX_HOOK(Method::GetPop, game::UIPopupBase*, this, popId);
    return nullptr;
}

game::UIBattleBase* GuidePanel::GetPanel(int32_t panelId) {
    HOTFIX_HOOK(Method::GetPanel, game::UIBattleBase*, this, panelId);
    game::Log::w(fmt::format("GetPanel  panelId {0}  {1}", panelId, PanelName(panelId)));
    return nullptr;
}

// Half of the width beyond 1420 on a screen wider than the standard ratio, else 0. The limit is
// the same number as GuideManager::kMaxPanelWidth, which caps the panel's width.
float GuidePanel::GetEdgeOffset() {
    HOTFIX_HOOK(Method::GetEdgeOffset, float, this);
    // Cast before dividing, since integer division would turn 1080 / 1920 into 0.
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    if (aspect <= STANDARD_ASPECT_RATIO) return 0.0f;
    // The width the screen would have at the standard height: 1600 gives (1600 - 1420) * 0.5 = 90,
    // and 1300 gives 0.
    const float x = aspect * static_cast<float>(STANDARD_HEIGHT);
    return (x - std::min(x, 1420.0f)) * 0.5f;
}

// Puts a role's model under the dialogue box's role point. Id 0 removes the present model; an id
// the asset table does not know is logged and leaves the present model in place.
tasks::Task<> GuidePanel::LoadRole(int32_t resID) {
    if (resID == 0) {
        UnLoadRole(true);
        co_return;
    }
    const auto asset = game::CSV::CSVAssetConfig::Get(resID);
    if (!asset) {
        game::Log::err(fmt::format("当前资源表ID：{0}在资源表中找不到！", resID));
        m_roleID = resID;
        co_return;
    }
    // The panel or the role point may be destroyed while the asset loads, so both are held by
    // references that are tested after the await.
    engine::Ref<GuidePanel> self(this);
    engine::Ref<engine::RectTransform> point = rolePointRect();
    if (!point) co_return;
    if (m_roleObj) {
        if (point->childCount() > 1) {
            for (int32_t i = point->childCount() - 1; i >= 0; --i)
                engine::Object::Destroy(point->GetChild(i)->gameObject());
        }
        if (m_roleID == resID) co_return;
        UnLoadRole(true);
    }
    engine::Ref<engine::ObjectTemplate> model =
        co_await game::AssetsManager::Instance().LoadAsset<engine::ObjectTemplate>(asset->sPath.value_or(""),
                                                                                   point.get(), 0);
    if (!self || !point || !model) co_return;
    // Another load may have finished during this one, so a model can be present again; without
    // this line it would stay beside the new one.
    if (m_roleObj) engine::Object::Destroy(m_roleObj.get());
    m_roleObjRes = model;
    m_roleObj = model->Instantiate(point.get());
    m_roleID = resID;
}

// Destroys the model; isTrue decides whether the template it was made from is released as well.
// m_roleID keeps its old value, which LoadRole compares only while m_roleObj is set.
void GuidePanel::UnLoadRole(bool isTrue) {
    HOTFIX_HOOK(Method::UnLoadRole, void, this, isTrue);
    if (m_roleObj) engine::Object::Destroy(m_roleObj.get());
    m_roleObj = nullptr;
    if (isTrue && m_roleObjRes) game::AssetsManager::Instance().UnloadAsset(m_roleObjRes.get());
    if (isTrue) m_roleObjRes = nullptr;
}

// Returns a copy, empty when no step is current or its row has no list.
std::vector<int32_t> GuidePanel::GetTriggerParam() const {
    return curGuideData && curGuideData->iListTriggerParam ? *curGuideData->iListTriggerParam : std::vector<int32_t>{};
}

std::vector<int32_t> GuidePanel::GetFinishParam() const {
    return curGuideData && curGuideData->iListFinishParam ? *curGuideData->iListFinishParam : std::vector<int32_t>{};
}

}  // namespace UI

LUA_BINDING(GuidePanel) {
    using UI::GuidePanel;
    // ShowGuide runs the whole sequence for a script; SetGuideData, Show and ShowGuideUI are its
    // parts, to be called in that order. Child objects are bound through their accessors, so a
    // read can trigger the search and may find nothing.
    lua::Class<GuidePanel, engine::Behaviour>(state, "UI.GuidePanel")
        .Method<&GuidePanel::SetGuideData>("SetGuideData")
        .Method<&GuidePanel::Show>("Show")
        .Method<&GuidePanel::Hide>("Hide")
        .Method<&GuidePanel::ShowGuideUI>("ShowGuideUI")
        .Method<&GuidePanel::ShowGuide>("ShowGuide")
        .Method<&GuidePanel::ClearGuide>("ClearGuide")
        .Method<&GuidePanel::NextGuide>("NextGuide")
        .Method<&GuidePanel::FinishCurGuide>("FinishCurGuide")
        .Method<&GuidePanel::ClickAreaBtn>("ClickAreaBtn")
        .Method<&GuidePanel::ClickMask>("ClickMask")
        .Method<&GuidePanel::GetEdgeOffset>("GetEdgeOffset")
        .Method<&GuidePanel::UnLoadRole>("UnLoadRole")
        .Method<&GuidePanel::GetState>("GetState")
        .Method<&GuidePanel::GetChapterState>("GetChapterState")
        .Method<&GuidePanel::GetCurGuideId>("GetCurGuideId")
        .Property("contentObj", &GuidePanel::contentObj)
        .Property("MaskGo", &GuidePanel::MaskGo)
        .Property("clickArea", &GuidePanel::clickArea)
        .Property("dialogBg", &GuidePanel::dialogBg)
        .Property("txtName", &GuidePanel::txtName)
        .Property("txtDialog", &GuidePanel::txtDialog)
        .Property("txtProgress", &GuidePanel::txtProgress)
        .Property("SceneCamera", &GuidePanel::SceneCamera);
}
