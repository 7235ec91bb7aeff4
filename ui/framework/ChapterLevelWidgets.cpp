/*
 * Runs small scene components that Lua screens start and engine callbacks then advance. ReadFields
 * and Awake or Start gather labels, images and positions; a script call such as SetStartMove, Play
 * or SetMove sets the running state; and Update, FixedUpdate or a tween carries it on until a
 * limit is reached. The roller, the hold button and a non-looping mover then report back through
 * the shared CSCalLuaEventCenter. UILevelUtil keeps no state and either acts at once or starts a
 * tween. Names and way points must be added before the call that sets them moving.
 */
#include "ui/framework/ChapterLevelWidgets.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "core/log/Log.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/engine/Utf16.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Bindings.h"
#include "platform/skeleton/SkeletonComponents.h"
#include "platform/tween/Tweeners.h"
#include "ui/framework/LuaCalls.h"
#include "ui/framework/WidgetsIIMethodNumbers.h"

namespace game {
namespace {

// The bool exists only so that the lambda runs during static initialisation. A component class
// added here needs its own line under the name by which the factory is to find it.
const bool kRegistered = [] {
    engine::ComponentFactory::Register<UIChapterJump>("UIChapterJump");
    engine::ComponentFactory::Register<UIDragCheck>("UIDragCheck");
    engine::ComponentFactory::Register<UILevelDragCheck>("UILevelDragCheck");
    engine::ComponentFactory::Register<UILevelStoryTmpShow>("UILevelStoryTmpShow");
    engine::ComponentFactory::Register<UIStarPlayMove>("UIStarPlayMove");
    engine::ComponentFactory::Register<UIMatch>("UIMatch");
    engine::ComponentFactory::Register<UISliderShow>("UISliderShow");
    engine::ComponentFactory::Register<UILevelUtil>("UILevelUtil");
    return true;
}();

Gameplay::CSCalLuaEventCenter& Scripts() { return Gameplay::CSCalLuaEventCenter::Instance(); }

// Leaves `into` untouched when the field is absent, so the reference stays empty and the methods
// below must test it before use.
template <class T>
void ReadComponent(const engine::FieldReader& fields, const char* name, engine::Ref<T>& into) {
    if (fields.Has(name)) into = fields.ComponentField<T>(name);
}

// An alpha tween of anything with a colour (a UI graphic, a sprite renderer).
template <class T>
std::shared_ptr<tween::Tween> FadeAlpha(T& colored, float alpha, float seconds) {
    // The tween can still be running when the component is destroyed, so both lambdas hold a Ref
    // and test it on each call instead of keeping the raw pointer.
    engine::Ref<T> target(&colored);
    auto fade = tween::To<float>([target] { return target ? target->color().a : 0.0f; },
                                 [target](float a) {
                                     if (!target) return;
                                     // The colour is read afresh on each step and only its alpha
                                     // replaced, so a change of red, green or blue made during the
                                     // fade survives.
                                     engine::Color color = target->color();
                                     color.a = a;
                                     target->SetColor(color);
                                 },
                                 alpha, seconds);
    fade->SetTarget(&colored);
    return fade;
}

// The renderers on the objects under `root` that carry a particle system.
std::vector<engine::Renderer*> ParticleRenderers(const engine::Transform& root) {
    std::vector<engine::Renderer*> renderers;
    // Starts from the particle systems, not the renderers, so that sprites and meshes under the
    // same root keep their own sorting order.
    for (engine::ParticleSystem* particles : root.GetComponentsInChildren<engine::ParticleSystem>()) {
        for (engine::Renderer* renderer : particles->GetComponents<engine::Renderer>()) renderers.push_back(renderer);
    }
    return renderers;
}

// Plays on track 0, and does nothing when the component has no animation state to play on.
void StartSkeleton(skeleton::ISkeletonComponent& component, const std::string& animation, bool loop) {
    if (skeleton::AnimationState* state = component.GetAnimationState()) state->SetAnimation(0, animation, loop);
}

// The chapter roller's tiers: from this much clock left, this speed multiple and loss.
struct RollTier {
    float from;
    float multiple;
    float slowdown;
};
constexpr RollTier kRollTiers[] = {{2.0f, 6.0f, 3.6f}, {1.0f, 4.0f, 2.4f}, {0.0f, 2.0f, 1.2f}};
constexpr RollTier kLastRollTier{0.0f, 1.0f, 0.6f};
// Taken off the clock once per FixedUpdate whatever time really passed, so the tiers count steps:
// one unit of clock is 50 steps.
constexpr float kRollStep = 0.02f;
// With the default clock of 3.0 the labels rest for about 25 steps, half a unit of clock, before
// they start to roll.
constexpr float kRollStartsBelow = 2.5f;
constexpr float kPrizeMarkedBelow = 1.0f;
constexpr float kCentreWindow = 2.0f;

}  // namespace

// --- UIChapterJump ----------------------------------------------------------------------

void UIChapterJump::ReadFields(const engine::FieldReader& fields) {
    ReadComponent(fields, "txt_name0", txt_name0);
    ReadComponent(fields, "txt_name1", txt_name1);
    ReadComponent(fields, "txt_name2", txt_name2);
    ReadComponent(fields, "initTrans0", initTrans0);
    ReadComponent(fields, "initTrans1", initTrans1);
    ReadComponent(fields, "initTrans2", initTrans2);
    ReadComponent(fields, "endTrans", endTrans);
}

// Keeps the slots' local positions as the places the labels are later put. Labels and slots need
// the same parent space, because FixedUpdate compares their local coordinates directly.
void UIChapterJump::Awake() {
    HOTFIX_HOOK(methods::UIChapterJump::Awake, void, this);
    if (initTrans0) initPos0 = initTrans0->localPosition();
    if (initTrans1) initPos1 = initTrans1->localPosition();
    if (initTrans2) initPos2 = initTrans2->localPosition();
    if (endTrans) endPos = endTrans->localPosition();
}

// `k` must be 0, 1 or 2, as the array is indexed without a check. The result is null for a label
// that was not assigned, which callers test.
engine::Text* UIChapterJump::Label(int32_t k) const {
    const engine::Ref<engine::Text>* labels[] = {&txt_name0, &txt_name1, &txt_name2};
    return labels[k]->get();
}

// Duplicates are kept, and the last name added with isPrize wins. If the third name is the prize,
// the size is 3 after the push and prizeDrawIndex becomes 2.
void UIChapterJump::AddRandomName(const std::string& name, bool isPrize) {
    HOTFIX_HOOK(methods::UIChapterJump::AddRandomName, void, this, name, isPrize);
    nameList.push_back(name);
    if (isPrize) prizeDrawIndex = static_cast<int32_t>(nameList.size()) - 1;
}

// prizeDrawIndex and prizeMoveIndex keep their values, so a refilled list needs a name added with
// isPrize to point at its own prize.
void UIChapterJump::ClearNameList() {
    HOTFIX_HOOK(methods::UIChapterJump::ClearNameList, void, this);
    nameList.clear();
    drawIndex = -1;
}

// Deals the names in a ring and leaves the index of the dealt one in prizeMoveIndex, which
// FixedUpdate reads right afterwards.
std::string UIChapterJump::GetNameByList() {
    HOTFIX_HOOK(methods::UIChapterJump::GetNameByList, std::string, this);
    if (nameList.empty()) {
        Log::err("UIChapterJump on " + name() + ": no names to deal");
        return {};
    }
    // The index advances before the read: from 0 with three names the deals are 1, 2, 0. The
    // comparison with the current size also brings an index left over from a longer list back to
    // 0.
    prizeMoveIndex = prizeMoveIndex + 1 >= static_cast<int32_t>(nameList.size()) ? 0 : prizeMoveIndex + 1;
    return nameList[prizeMoveIndex];
}

// Puts the labels on their slots and deals each a name. The clock and the speed are not reset
// here; scripts can write both through the binding, and a further roll goes on from whatever they
// hold.
void UIChapterJump::SetStartMove() {
    HOTFIX_HOOK(methods::UIChapterJump::SetStartMove, void, this);
    const engine::Vector3 starts[] = {initPos0, initPos1, initPos2};
    for (int32_t k = 0; k < 3; ++k) {
        if (engine::Text* label = Label(k)) label->transform()->SetLocalPosition(starts[k]);
    }
    for (int32_t k = 0; k < 3; ++k) {
        // Dealt even when the label is missing, so the ring advances by three in each case.
        const std::string dealt = GetNameByList();
        if (engine::Text* label = Label(k)) label->SetText(dealt);
    }
    m_isMove = true;
    // Cleared after the deal, so a prize among the first three names does not count as marked.
    // Only a deal late in the roll can mark a label.
    drawIndex = -1;
}

// One step of the roll: note the positions, run the clock down, pick the tier, then move or redeal
// each label. It works in fixed steps so that the loss of speed depends on the number of steps and
// not on the frame rate.
void UIChapterJump::FixedUpdate() {
    HOTFIX_HOOK(methods::UIChapterJump::FixedUpdate, void, this);
    if (!m_isMove) return;
    engine::Vector3* recorded[] = {&localPos0, &localPos1, &localPos2};
    for (int32_t k = 0; k < 3; ++k) {
        if (engine::Text* label = Label(k)) *recorded[k] = label->transform()->localPosition();
    }
    m_moveTime -= kRollStep;
    if (m_moveTime >= kRollStartsBelow) return;
    RollTier tier = kLastRollTier;
    for (const RollTier& candidate : kRollTiers) {
        if (m_moveTime >= candidate.from) {
            tier = candidate;
            break;
        }
    }
    m_speedMultiple = tier.multiple;
    // From the defaults, 600 loses about 25 x 3.6 = 90 down to a clock of 2, then 50 x 2.4 = 120
    // down to 1, then 50 x 1.2 = 60 down to 0, which leaves about 330.
    m_speed -= tier.slowdown;
    // The prize index can outlast the list it was set for, so its range is checked before nameList
    // is indexed with it below.
    const bool hasPrize = prizeDrawIndex >= 0 && prizeDrawIndex < static_cast<int32_t>(nameList.size());
    for (int32_t k = 0; k < 3; ++k) {
        engine::Text* label = Label(k);
        if (label == nullptr) continue;
        const engine::Vector3 at = *recorded[k];
        // The position from the start of the step decides: a label still at or above the end slot
        // moves down, and one already below it is redealt in the next step.
        if (at.y >= endPos.y) {
            label->transform()->SetLocalPosition(at - engine::Vector3(0.0f, m_speed * engine::Time::deltaTime(), 0.0f));
            const bool atCentre = initTrans1 && engine::Vector3::Distance(label->transform()->localPosition(),
                                                                          initTrans1->localPosition()) < kCentreWindow;
            // The mark alone is not enough, because drawIndex keeps its value when that label
            // leaves at the bottom and gets another name. Comparing the text makes sure the prize
            // is what stands in the centre.
            if (drawIndex == k && atCentre && hasPrize && label->text() == nameList[prizeDrawIndex]) {
                Scripts().CallStartMove(0);
                m_isMove = false;
            }
        } else {
            // Must come before the test below, which compares the prize with the index this call
            // has just moved. If the prize is 2 and the deal brings prizeMoveIndex to 2, this
            // label becomes the marked one.
            const std::string dealt = GetNameByList();
            if (m_moveTime <= kPrizeMarkedBelow && prizeDrawIndex == prizeMoveIndex) drawIndex = k;
            label->SetText(dealt);
            label->transform()->SetLocalPosition(initPos2);
        }
    }
}

// --- UIDragCheck ------------------------------------------------------------------------

void UIDragCheck::ReadFields(const engine::FieldReader& fields) {
    ReadComponent(fields, "img_maskTime", img_maskTime);
    ReadComponent(fields, "txt_maskTime", txt_maskTime);
}

// Shared by release and completion, so both leave the fill at zero and the two countdown parts
// hidden.
void UIDragCheck::HideMask() {
    if (img_maskTime) {
        img_maskTime->SetFillAmount(0.0f);
        img_maskTime->gameObject()->SetActive(false);
    }
    if (txt_maskTime) txt_maskTime->gameObject()->SetActive(false);
}

void UIDragCheck::Start() {
    HOTFIX_HOOK(methods::UIDragCheck::Start, void, this);
    m_waitTime = 1.0f;
    if (img_maskTime) img_maskTime->gameObject()->SetActive(false);
    if (txt_maskTime) txt_maskTime->gameObject()->SetActive(false);
}

// An id below 1 switches the hold off, since Update returns early for it; the initial -1 therefore
// keeps the button idle until a script sets an id.
void UIDragCheck::SetID(int64_t id) {
    HOTFIX_HOOK(methods::UIDragCheck::SetID, void, this, id);
    m_id = id;
}

void UIDragCheck::OnPointerDown(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(methods::UIDragCheck::OnPointerDown, void, this, &eventData);
    m_isClickDown = true;
    m_waitTime = 1.0f;
}

// Letting go before the countdown ends cancels the hold: the flag stops Update and the full second
// is restored for the next press.
void UIDragCheck::OnPointerUp(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(methods::UIDragCheck::OnPointerUp, void, this, &eventData);
    m_isClickDown = false;
    m_waitTime = 1.0f;
    HideMask();
}

// Counts the hold down on the unscaled clock, so a slowed or stopped game time does not lengthen
// it.
void UIDragCheck::Update() {
    HOTFIX_HOOK(methods::UIDragCheck::Update, void, this);
    if (!m_isClickDown || m_id < 1) return;
    m_waitTime -= engine::Time::unscaledDeltaTime();
    // The countdown appears only after about 0.2 s of holding, so a short tap shows nothing.
    if (m_waitTime <= 0.8f) {
        if (img_maskTime) img_maskTime->gameObject()->SetActive(true);
        if (txt_maskTime) txt_maskTime->gameObject()->SetActive(true);
    }
    // The hold lasts exactly one second, so the time left serves as the fill fraction too: 0.6 s
    // left gives a fill of 0.6 and the text "0.6". Another hold length would need a division here.
    if (img_maskTime) img_maskTime->SetFillAmount(m_waitTime);
    if (txt_maskTime) txt_maskTime->SetText(fmt::format("{:.1f}", m_waitTime));
    if (m_waitTime > 0.0f) return;
    // Cleared before the scripts are called, so one press confirms once; holding on does nothing
    // until the next pointer-down.
    m_isClickDown = false;
    HideMask();
    Scripts().CallOnClickUp(m_id);
}

// --- UILevelDragCheck -------------------------------------------------------------------

void UILevelDragCheck::Awake() {
    HOTFIX_HOOK(methods::UILevelDragCheck::Awake, void, this);
    // The cast gives null on an object with a plain transform, and OnDrag then ignores every drag.
    rectTrans = dynamic_cast<engine::RectTransform*>(transform());
}

void UILevelDragCheck::SetIsCanDrag(bool value) {
    HOTFIX_HOOK(methods::UILevelDragCheck::SetIsCanDrag, void, this, value);
    isCanDrag = value;
}

void UILevelDragCheck::SetIsTranslation(bool value) {
    HOTFIX_HOOK(methods::UILevelDragCheck::SetIsTranslation, void, this, value);
    isTranslation = value;
}

void UILevelDragCheck::OnBeginDrag(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(methods::UILevelDragCheck::OnBeginDrag, void, this, &eventData);
    lastPos = eventData.position();
}

// Uses only the vertical part of the pointer's movement, so the map never shifts sideways.
void UILevelDragCheck::OnDrag(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(methods::UILevelDragCheck::OnDrag, void, this, &eventData);
    if (!isCanDrag || !rectTrans) return;
    const float moved = eventData.delta().y;
    rectTrans->SetAnchoredPosition(rectTrans->anchoredPosition() + engine::Vector2(0.0f, moved));
    const engine::Vector3 at = rectTrans->localPosition();
    // The limits apply to the local position, while the move goes through the anchored one, so the
    // step is made first, measured, and taken back whole if it went too far. It is not clamped: at
    // y 3190 a step of 20 reaches 3210 and returns to 3190, while a step of 5 would stay.
    if (at.x < -3400.0f || at.x > 3400.0f || at.y < -3200.0f || at.y > 3200.0f)
        rectTrans->SetAnchoredPosition(rectTrans->anchoredPosition() - engine::Vector2(0.0f, moved));
}

void UILevelDragCheck::OnEndDrag(engine::PointerEventData& eventData) {
    HOTFIX_HOOK(methods::UILevelDragCheck::OnEndDrag, void, this, &eventData);
}

// --- UILevelStoryTmpShow ----------------------------------------------------------------

void UILevelStoryTmpShow::Awake() {
    HOTFIX_HOOK(methods::UILevelStoryTmpShow::Awake, void, this);
    // Takes the label from the same object. Without one the reveal still runs its time and calls
    // the script, but writes nothing.
    text = GetComponent<engine::Text>();
}

// Kills the reveal with its component, so the tween does not run on for a label that is gone.
void UILevelStoryTmpShow::OnDestroy() {
    HOTFIX_HOOK(methods::UILevelStoryTmpShow::OnDestroy, void, this);
    if (seq && seq->IsActive()) seq->Kill();
}

// Starts a new reveal in place of a running one: a tween drives a fraction from 0 to 1, and each
// step writes that share of the text into the label.
void UILevelStoryTmpShow::Play(const std::string& content, const lua::Function& action) {
    HOTFIX_HOOK(methods::UILevelStoryTmpShow::Play, void, this, content, action);
    m_isStart = true;
    m_isFinish = false;
    // Counted in UTF-16 units so that length and cut use the same measure; cutting the UTF-8 bytes
    // could break a character of several bytes.
    const std::u16string units = engine::ToUtf16(content);
    const int32_t length = static_cast<int32_t>(units.size());
    // The division is between integers and drops the remainder: 50 units take 2 s, and fewer than
    // 20 take 0. Empty content keeps the duration of the previous call.
    if (length > 0) m_waitTime = static_cast<float>(length / 20);
    if (seq && seq->IsActive()) seq->Kill();
    engine::Ref<UILevelStoryTmpShow> self(this);
    // Shared because the getter and the setter are separate lambdas that must see the same
    // fraction, and both live on after Play returns.
    auto reveal = std::make_shared<float>(0.0f);
    seq = tween::To<float>([reveal] { return *reveal; },
                           [self, reveal, units, length](float fraction) {
                               *reveal = fraction;
                               if (!self || !self->text) return;
                               // For a length of 50, a fraction of 0.3 shows 15 units; at 1.0 the
                               // count equals the length, so the whole text stands.
                               const int32_t shown = engine::Mathf::RoundToInt(fraction * static_cast<float>(length));
                               self->text->SetText(engine::ToUtf8(units.substr(0, static_cast<size_t>(shown))));
                           },
                           1.0f, m_waitTime);
    seq->SetEase(tween::Ease::Linear).SetTarget(this);
    seq->OnComplete([self, action] {
        // The script is called even if the component is gone. `self` is tested only afterwards,
        // since the callback itself may destroy the component before the flags are written.
        CallLua(action, "UILevelStoryTmpShow.Play");
        if (!self) return;
        self->m_isStart = false;
        self->m_isFinish = true;
    });
}

// Ends a running reveal at once by completing it instead of killing it, which brings the full text
// up. The flags are set here as well, so they also hold when no tween was active.
void UILevelStoryTmpShow::Recycle() {
    HOTFIX_HOOK(methods::UILevelStoryTmpShow::Recycle, void, this);
    if (seq && seq->IsActive()) seq->Complete();
    m_isStart = false;
    m_isFinish = true;
}

// --- UIStarPlayMove ---------------------------------------------------------------------

void UIStarPlayMove::OnDestroy() {
    HOTFIX_HOOK(methods::UIStarPlayMove::OnDestroy, void, this);
    StopWayPointMove();
}

// Points are visited in the order they are added and are local positions, as the mover uses a
// local move.
void UIStarPlayMove::SetAddPoint(float x, float y) {
    HOTFIX_HOOK(methods::UIStarPlayMove::SetAddPoint, void, this, x, y);
    wayPoints.emplace_back(x, y, 0.0f);
}

// Runs one leg, to the point at `index`, and its completion picks the next. An index past the end,
// which includes any start on an empty list, returns quietly, while a negative one is logged.
void UIStarPlayMove::StarWayPointMove(int32_t index, bool forward, bool loop) {
    HOTFIX_HOOK(methods::UIStarPlayMove::StarWayPointMove, void, this, index, forward, loop);
    m_index = index;
    const int32_t count = static_cast<int32_t>(wayPoints.size());
    if (index >= count) return;
    if (index < 0) {
        Log::err(fmt::format("UIStarPlayMove on {0}: no way point {1}", name(), index));
        return;
    }
    // The first leg from an end has no point behind it: the object keeps its heading.
    const int32_t behind = forward ? index - 1 : index + 1;
    if (behind >= 0 && behind < count) {
        const engine::Vector3 heading = wayPoints[index] - wayPoints[behind];
        // Atan2 measures from the right-hand axis, whereas an unrotated object is taken to point
        // up, hence the 90 degrees taken off. A leg straight up gives 90 - 90 = 0, and a leg to
        // the right gives 0 - 90 = -90.
        const float degrees = engine::Mathf::Atan2(heading.y, heading.x) * engine::Mathf::Rad2Deg;
        transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, degrees - 90.0f));
    }
    // Two moves on the same transform would compete, so an earlier leg is stopped before the next
    // begins.
    if (tweener && tweener->IsActive()) tweener->Kill();
    engine::Ref<UIStarPlayMove> self(this);
    // Each leg takes the same 10 seconds whatever its length, so longer legs run faster.
    tweener = tween::DOLocalMove(*transform(), wayPoints[index], 10.0f);
    tweener->OnComplete([self, index, forward, loop] {
        if (!self) return;
        // Read on arrival, not at the start of the leg, so points added in the meantime extend the
        // path.
        const int32_t last = static_cast<int32_t>(self->wayPoints.size()) - 1;
        int32_t next = 0;
        bool ahead = forward;
        // Turns round at either end. With points 0, 1, 2, arriving forward at 2 gives next 1 and
        // backward; arriving backward at 0 gives next 1 and forward. A loop needs at least two
        // points: with one, next becomes -1 and the following call ends in the logged error.
        if (forward) {
            ahead = index < last;
            next = ahead ? index + 1 : index - 1;
        } else {
            ahead = index <= 0;
            next = ahead ? index + 1 : index - 1;
        }
        // Stored before the scripts hear of the arrival, so m_index already names the next point
        // when the move does not loop.
        self->m_index = next;
        if (loop) {
            self->StarWayPointMove(next, ahead, loop);
        } else {
            Scripts().CallCurImg(0);
        }
    });
}

// Also empties the path, so the points have to be added again before another start.
void UIStarPlayMove::StopWayPointMove() {
    HOTFIX_HOOK(methods::UIStarPlayMove::StopWayPointMove, void, this);
    if (tweener && tweener->IsActive()) tweener->Kill();
    tweener = nullptr;
    wayPoints.clear();
}

// --- UIMatch ----------------------------------------------------------------------------

void UIMatch::ReadFields(const engine::FieldReader& fields) {
    fields.Read("speed", speed);
    ReadComponent(fields, "targetRect", targetRect);
}

// Places the object at a fixed x and a random height, and gives it a random width if it is an
// image on a RectTransform.
void UIMatch::Start() {
    HOTFIX_HOOK(methods::UIMatch::Start, void, this);
    transform()->SetLocalPosition({-570.3f, engine::Random::Range(-39.83f, 246.9f), 0.0f});
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform()); rect && GetComponent<engine::Image>()) {
        rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                        static_cast<float>(engine::Random::Range(25, 125)));
    }
    // The target's world position is taken once, so moving the target later has no effect on this
    // object.
    if (targetRect) targetPosition = targetRect->position();
}

// The direction comes from the object's own rotation; the target serves only to end the move, with
// a snap onto it once the distance falls below 0.1.
void UIMatch::Update() {
    HOTFIX_HOOK(methods::UIMatch::Update, void, this);
    if (!isMoving) return;
    const engine::Vector3 right = transform()->rotation() * engine::Vector3::right();
    transform()->SetPosition(transform()->position() + right * (speed * engine::Time::deltaTime()));
    if (engine::Vector3::Distance(transform()->position(), targetPosition) < 0.1f) {
        transform()->SetPosition(targetPosition);
        isMoving = false;
    }
}

void UIMatch::SetMove(bool move) {
    HOTFIX_HOOK(methods::UIMatch::SetMove, void, this, move);
    isMoving = move;
}

// --- UISliderShow -----------------------------------------------------------------------

void UISliderShow::ReadFields(const engine::FieldReader& fields) { ReadComponent(fields, "m_img", m_img); }

// Restarts the bar from empty. Only the distance between the stamps counts, not the present time,
// and it is measured against elapsed seconds: 100 and 130 give a run of 30 s, half full after 15.
void UISliderShow::SetSliderAndTime(bool run, int64_t startStamp, int64_t endStamp) {
    HOTFIX_HOOK(methods::UISliderShow::SetSliderAndTime, void, this, run, startStamp, endStamp);
    m_waitSliderTime = 0.0f;
    m_isSlider = run;
    // Subtracted as 64-bit integers and only then narrowed, since a float cannot hold large stamps
    // exactly.
    m_waitSliderSumTime = static_cast<float>(endStamp - startStamp);
}

void UISliderShow::Update() {
    HOTFIX_HOOK(methods::UISliderShow::Update, void, this);
    if (!m_isSlider) return;
    m_waitSliderTime += engine::Time::unscaledDeltaTime();
    // Equal stamps would make the division below a division by zero, so the fill is left as it is.
    if (m_waitSliderSumTime == 0.0f) return;
    if (m_img) m_img->SetFillAmount(m_waitSliderTime / m_waitSliderSumTime);
    // Stops once the full time has passed and leaves the last fill standing. An end stamp before
    // the start stamp stops the run on its first update.
    if (m_waitSliderTime >= m_waitSliderSumTime) m_isSlider = false;
}

// --- UILevelUtil ------------------------------------------------------------------------

void UILevelUtil::TextFadeTo(engine::Text* label, float alpha, float seconds) {
    HOTFIX_HOOK(methods::UILevelUtil::TextFadeTo, void, this, label, alpha, seconds);
    if (label != nullptr) FadeAlpha(*label, alpha, seconds);
}

// Fades like TextFadeTo, then switches the whole object on or off; a fade-out that should also
// hide the object passes false for activeAfterwards.
void UILevelUtil::ImageFadeTo(engine::Image* image, float alpha, float seconds, bool activeAfterwards) {
    HOTFIX_HOOK(methods::UILevelUtil::ImageFadeTo, void, this, image, alpha, seconds, activeAfterwards);
    if (image == nullptr) return;
    // The object is held by its own Ref because the completion comes later, when the image may no
    // longer exist.
    engine::Ref<engine::GameObject> object(image->gameObject());
    FadeAlpha(*image, alpha, seconds)->OnComplete([object, activeAfterwards] {
        if (object) object->SetActive(activeAfterwards);
    });
}

void UILevelUtil::SpriteRendererFadeTo(engine::SpriteRenderer* renderer, float alpha, float seconds) {
    HOTFIX_HOOK(methods::UILevelUtil::SpriteRendererFadeTo, void, this, renderer, alpha, seconds);
    if (renderer != nullptr) FadeAlpha(*renderer, alpha, seconds);
}

// Starts a separate tween per sprite, so each fades from its own current alpha to the common one.
void UILevelUtil::AllChildSpriteRendererFadeTo(engine::Transform* parent, float alpha, float seconds) {
    HOTFIX_HOOK(methods::UILevelUtil::AllChildSpriteRendererFadeTo, void, this, parent, alpha, seconds);
    if (parent == nullptr) return;
    for (engine::SpriteRenderer* renderer : parent->GetComponentsInChildren<engine::SpriteRenderer>())
        FadeAlpha(*renderer, alpha, seconds);
}

// Shifts the sprites' sorting orders by an amount, which keeps their order among themselves: 1 and
// 3 raised by 10 become 11 and 13. Repeated calls add up, and the negative amount undoes one.
void UILevelUtil::AllChildAddCanvas(engine::Transform* parent, int32_t amount) {
    HOTFIX_HOOK(methods::UILevelUtil::AllChildAddCanvas, void, this, parent, amount);
    if (parent == nullptr) return;
    for (engine::SpriteRenderer* renderer : parent->GetComponentsInChildren<engine::SpriteRenderer>())
        renderer->SetSortingOrder(renderer->sortingOrder() + amount);
}

void UILevelUtil::AddParticleSystemSorting(engine::Transform* parent, int32_t amount) {
    HOTFIX_HOOK(methods::UILevelUtil::AddParticleSystemSorting, void, this, parent, amount);
    if (parent == nullptr) return;
    for (engine::Renderer* renderer : ParticleRenderers(*parent))
        renderer->SetSortingOrder(renderer->sortingOrder() + amount);
}

// Gives the particle renderers one absolute order, so repeating the call changes nothing, but
// differences between them are lost; AddParticleSystemSorting keeps those.
void UILevelUtil::SetParticleSystemSorting(engine::Transform* parent, int32_t order) {
    HOTFIX_HOOK(methods::UILevelUtil::SetParticleSystemSorting, void, this, parent, order);
    if (parent == nullptr) return;
    for (engine::Renderer* renderer : ParticleRenderers(*parent)) renderer->SetSortingOrder(order);
}

engine::Color UILevelUtil::ConvertHexToNormalizedColor(const std::string& hex) {
    HOTFIX_HOOK(methods::UILevelUtil::ConvertHexToNormalizedColor, engine::Color, this, hex);
    float channels[3] = {};
    // The length is checked first because the loop reads two characters per channel at offsets 1,
    // 3 and 5. "#ff8000" gives 255, 128 and 0, that is 1.0, about 0.502 and 0.0.
    bool valid = hex.size() == 7 && hex[0] == '#';
    for (int32_t i = 0; valid && i < 3; ++i) {
        int32_t value = 0;
        const char* first = hex.data() + 1 + i * 2;
        const auto [end, error] = std::from_chars(first, first + 2, value, 16);
        // from_chars stops quietly at the first character that is no digit: "4g" parses as 4
        // without an error. Requiring both characters to be used up rejects it.
        valid = error == std::errc() && end == first + 2;
        channels[i] = static_cast<float>(value) / 255.0f;
    }
    if (!valid) {
        Log::err("UILevelUtil.ConvertHexToNormalizedColor: \"" + hex + "\" is no #rrggbb colour");
        return engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
    }
    return engine::Color(channels[0], channels[1], channels[2], 1.0f);
}

// Copies the target's local coordinates once at the call, so the two objects meet only if their
// parents share the same space, and a target that moves later is not followed.
void UILevelUtil::SetLocalMovePosInSetEaseInOutQuint(engine::Transform* moved, engine::Transform* target,
                                                     float seconds) {
    HOTFIX_HOOK(methods::UILevelUtil::SetLocalMovePosInSetEaseInOutQuint, void, this, moved, target, seconds);
    if (moved == nullptr || target == nullptr) return;
    tween::DOLocalMove(*moved, target->localPosition(), seconds)->SetEase(tween::Ease::InOutQuint);
}

void UILevelUtil::SetDoLocalMovePosY(float y, float seconds) {
    HOTFIX_HOOK(methods::UILevelUtil::SetDoLocalMovePosY, void, this, y, seconds);
    // x and z are fixed at their present values and tweened along with y, so other sideways
    // movement of this object during the tween would be overridden.
    engine::Vector3 end = transform()->localPosition();
    end.y = y;
    tween::DOLocalMove(*transform(), end, seconds)->SetEase(tween::Ease::InExpo);
}

// The layer name is set outright but the order is shifted, so a second call with the same
// arguments raises the sprites again.
void UILevelUtil::SetChildrenLayer(const std::string& layer, int32_t amount) {
    HOTFIX_HOOK(methods::UILevelUtil::SetChildrenLayer, void, this, layer, amount);
    for (engine::SpriteRenderer* renderer : GetComponentsInChildren<engine::SpriteRenderer>()) {
        renderer->SetSortingLayerName(layer);
        renderer->SetSortingOrder(renderer->sortingOrder() + amount);
    }
}

// Sets the numeric layer of the game objects themselves, which is separate from the sorting layer
// that SetChildrenLayer changes.
void UILevelUtil::SetChildrenLayer1(int32_t layer) {
    HOTFIX_HOOK(methods::UILevelUtil::SetChildrenLayer1, void, this, layer);
    for (engine::Transform* child : GetComponentsInChildren<engine::Transform>(true))
        child->gameObject()->SetLayer(layer);
}

// The argument is ignored: the particle systems are those under this component's own object,
// whatever transform a script passes.
void UILevelUtil::PlayEffectInChildAll(engine::Transform* unused) {
    HOTFIX_HOOK(methods::UILevelUtil::PlayEffectInChildAll, void, this, unused);
    for (engine::ParticleSystem* particles : GetComponentsInChildren<engine::ParticleSystem>()) particles->Play();
}

void UILevelUtil::StopEffectInChildAll(engine::Transform* unused) {
    HOTFIX_HOOK(methods::UILevelUtil::StopEffectInChildAll, void, this, unused);
    for (engine::ParticleSystem* particles : GetComponentsInChildren<engine::ParticleSystem>()) particles->Stop();
}

// Narrower than PlayEffectInChildAll: it plays only particle systems that sit on an object with a
// RectTransform.
void UILevelUtil::PlayEffectInChildAllRect() {
    HOTFIX_HOOK(methods::UILevelUtil::PlayEffectInChildAllRect, void, this);
    for (engine::RectTransform* rect : GetComponentsInChildren<engine::RectTransform>()) {
        for (engine::ParticleSystem* particles : rect->GetComponents<engine::ParticleSystem>()) particles->Play();
    }
}

// Looks for SkeletonAnimation components first and turns to SkeletonGraphic only if there are
// none. Under a parent with both kinds the graphics are left as they are.
void UILevelUtil::PlaySkeletonAnima(engine::Transform* parent, const std::string& animation, bool loop) {
    HOTFIX_HOOK(methods::UILevelUtil::PlaySkeletonAnima, void, this, parent, animation, loop);
    if (parent == nullptr) return;
    const auto animations = parent->GetComponentsInChildren<skeleton::SkeletonAnimation>();
    for (skeleton::SkeletonAnimation* skeletal : animations) StartSkeleton(*skeletal, animation, loop);
    if (!animations.empty()) return;
    for (skeleton::SkeletonGraphic* graphic : parent->GetComponentsInChildren<skeleton::SkeletonGraphic>())
        StartSkeleton(*graphic, animation, loop);
}

// Looks only at the given object and not at its children, with the same preference for
// SkeletonAnimation over SkeletonGraphic.
void UILevelUtil::ThisPlaySkeletonAnima(engine::Transform* own, const std::string& animation, bool loop) {
    HOTFIX_HOOK(methods::UILevelUtil::ThisPlaySkeletonAnima, void, this, own, animation, loop);
    if (own == nullptr) return;
    if (auto* skeletal = own->GetComponent<skeleton::SkeletonAnimation>()) {
        StartSkeleton(*skeletal, animation, loop);
    } else if (auto* graphic = own->GetComponent<skeleton::SkeletonGraphic>()) {
        StartSkeleton(*graphic, animation, loop);
    }
}

// Ignores the transform and sets the mesh renderers under this component's own object.
void UILevelUtil::AllChildSetSortingOrder(engine::Transform* unused, int32_t order) {
    HOTFIX_HOOK(methods::UILevelUtil::AllChildSetSortingOrder, void, this, unused, order);
    for (engine::MeshRenderer* renderer : GetComponentsInChildren<engine::MeshRenderer>())
        renderer->SetSortingOrder(order);
}

// Covers two trees: sprites and particles under `parent`, and mesh renderers under this
// component's own object. A null parent skips only the first part.
void UILevelUtil::SetChildSortingOrder(engine::Transform* parent, int32_t order) {
    HOTFIX_HOOK(methods::UILevelUtil::SetChildSortingOrder, void, this, parent, order);
    if (parent != nullptr) {
        for (engine::SpriteRenderer* renderer : parent->GetComponentsInChildren<engine::SpriteRenderer>())
            renderer->SetSortingOrder(order);
        for (engine::Renderer* renderer : ParticleRenderers(*parent)) renderer->SetSortingOrder(order);
    }
    for (engine::MeshRenderer* renderer : GetComponentsInChildren<engine::MeshRenderer>())
        renderer->SetSortingOrder(order);
}

}  // namespace game

// The strings are the names scripts use, so renaming a C++ member leaves scripts working as long
// as its string stays.
LUA_BINDING(ChapterLevelWidgets) {
    using namespace game;
    // m_moveTime and m_speed are open to scripts because SetStartMove does not reset them; a
    // script can set both before each roll.
    lua::Class<UIChapterJump, engine::Behaviour>(state, "UIChapterJump")
        .Field("m_isMove", &UIChapterJump::m_isMove)
        .Field("m_moveTime", &UIChapterJump::m_moveTime)
        .Field("m_speed", &UIChapterJump::m_speed)
        .Method<&UIChapterJump::AddRandomName>("AddRandomName")
        .Method<&UIChapterJump::ClearNameList>("ClearNameList")
        .Method<&UIChapterJump::GetNameByList>("GetNameByList")
        .Method<&UIChapterJump::SetStartMove>("SetStartMove");
    // ID is bound with a getter alone, so scripts change the id through SetID and its patch hook.
    lua::Class<UIDragCheck, engine::Behaviour>(state, "UIDragCheck")
        .Property("ID", &UIDragCheck::ID)
        .Method<&UIDragCheck::SetID>("SetID");
    lua::Class<UILevelDragCheck, engine::Behaviour>(state, "UILevelDragCheck")
        .Method<&UILevelDragCheck::SetIsCanDrag>("SetIsCanDrag")
        .Method<&UILevelDragCheck::SetIsTranslation>("SetIsTranslation");
    lua::Class<UILevelStoryTmpShow, engine::Behaviour>(state, "UILevelStoryTmpShow")
        .Property("isStart", &UILevelStoryTmpShow::isStart, &UILevelStoryTmpShow::SetIsStart)
        .Property("isFinish", &UILevelStoryTmpShow::isFinish, &UILevelStoryTmpShow::SetIsFinish)
        .Field("speed", &UILevelStoryTmpShow::speed)
        .Method<&UILevelStoryTmpShow::Play>("Play")
        .Method<&UILevelStoryTmpShow::Recycle>("Recycle");
    lua::Class<UIStarPlayMove, engine::Behaviour>(state, "UIStarPlayMove")
        .Method<&UIStarPlayMove::SetAddPoint>("SetAddPoint")
        .Method<&UIStarPlayMove::StarWayPointMove>("StarWayPointMove")
        .Method<&UIStarPlayMove::StopWayPointMove>("StopWayPointMove");
    lua::Class<UIMatch, engine::Behaviour>(state, "UIMatch").Method<&UIMatch::SetMove>("SetMove");
    lua::Class<UISliderShow, engine::Behaviour>(state, "UISliderShow")
        .Method<&UISliderShow::SetSliderAndTime>("SetSliderAndTime");
    lua::Class<UILevelUtil, engine::Behaviour>(state, "UILevelUtil")
        .Method<&UILevelUtil::TextFadeTo>("TextFadeTo")
        .Method<&UILevelUtil::ImageFadeTo>("ImageFadeTo")
        .Method<&UILevelUtil::SpriteRendererFadeTo>("SpriteRendererFadeTo")
        .Method<&UILevelUtil::AllChildSpriteRendererFadeTo>("AllChildSpriteRendererFadeTo")
        .Method<&UILevelUtil::AllChildAddCanvas>("AllChildAddCanvas")
        .Method<&UILevelUtil::AddParticleSystemSorting>("AddParticleSystemSorting")
        .Method<&UILevelUtil::SetParticleSystemSorting>("SetParticleSystemSorting")
        .Method<&UILevelUtil::ConvertHexToNormalizedColor>("ConvertHexToNormalizedColor")
        .Method<&UILevelUtil::SetLocalMovePosInSetEaseInOutQuint>("SetLocalMovePosInSetEaseInOutQuint")
        .Method<&UILevelUtil::SetDoLocalMovePosY>("SetDoLocalMovePosY")
        .Method<&UILevelUtil::SetChildrenLayer>("SetChildrenLayer")
        .Method<&UILevelUtil::SetChildrenLayer1>("SetChildrenLayer1")
        .Method<&UILevelUtil::PlayEffectInChildAll>("PlayEffectInChildAll")
        .Method<&UILevelUtil::StopEffectInChildAll>("StopEffectInChildAll")
        .Method<&UILevelUtil::PlayEffectInChildAllRect>("PlayEffectInChildAllRect")
        .Method<&UILevelUtil::PlaySkeletonAnima>("PlaySkeletonAnima")
        .Method<&UILevelUtil::ThisPlaySkeletonAnima>("ThisPlaySkeletonAnima")
        .Method<&UILevelUtil::AllChildSetSortingOrder>("AllChildSetSortingOrder")
        .Method<&UILevelUtil::SetChildSortingOrder>("SetChildSortingOrder");
}
