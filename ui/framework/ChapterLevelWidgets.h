#pragma once

// Components of the Lua chapter, level and draw screens: the three-label name roller
// that slows down and stops on the prize, the hold-to-confirm button, the vertically
// draggable level map, the typewriter text, the ping-pong mover along way points, the
// decoration that slides to a target, the time-driven fill bar and the fade, sorting
// and effect operations of `UILevelUtil`. The roller, the hold button and the mover
// reach the scripts through the callback centre.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/template/SerializedFields.h"
#include "platform/engine/ui/EventSystems.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/lua/Lua.h"
#include "platform/tween/Tween.h"

namespace game {

// Three labels roll down through a window; each that leaves at the bottom is dealt the
// next name and jumps back to the top. The roll slows in tiers of fixed steps, and once
// the clock is low the first label dealt the prize is marked: the roll stops when that
// label passes the centre slot.
class UIChapterJump : public engine::Behaviour, public engine::ISerializedFields {
public:
    engine::Ref<engine::Text> txt_name0;
    engine::Ref<engine::Text> txt_name1;
    engine::Ref<engine::Text> txt_name2;
    engine::Ref<engine::RectTransform> initTrans0;
    engine::Ref<engine::RectTransform> initTrans1;
    engine::Ref<engine::RectTransform> initTrans2;
    engine::Ref<engine::RectTransform> endTrans;
    std::vector<std::string> nameList;
    bool m_isMove = false;
    float m_moveTime = 3.0f;
    float m_speed = 600.0f;
    float m_speedMultiple = 1.0f;
    int32_t prizeDrawIndex = 0;
    int32_t prizeMoveIndex = 0;
    int32_t drawIndex = -1;
    engine::Vector3 localPos0, localPos1, localPos2;
    engine::Vector3 endPos;
    engine::Vector3 initPos0, initPos1, initPos2;
    float m_moveInitTime = 3.0f;
    int32_t m_fixedRate = 30;
    float endDis = 1.0f;

    // The labels and slots by their names.
    void ReadFields(const engine::FieldReader& fields) override;
    void Awake() override;
    void FixedUpdate() override;
    void AddRandomName(const std::string& name, bool isPrize);
    void ClearNameList();
    std::string GetNameByList();
    void SetStartMove();

private:
    engine::Text* Label(int32_t k) const;
};

// A button held for a second confirms: the scripts hear its id through the callback
// centre. The countdown shows from 0.8 s left.
class UIDragCheck : public engine::Behaviour,
                    public engine::ISerializedFields,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler {
public:
    int64_t m_id = -1;
    bool m_isClickDown = false;
    float m_waitTime = 1.0f;
    engine::Ref<engine::Image> img_maskTime;
    engine::Ref<engine::Text> txt_maskTime;

    // "img_maskTime", "txt_maskTime".
    void ReadFields(const engine::FieldReader& fields) override;
    void Start() override;
    void Update() override;
    int64_t ID() const { return m_id; }
    void SetID(int64_t id);
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

private:
    void HideMask();
};

// The level map: drags move it up and down within its bounds.
class UILevelDragCheck : public engine::Behaviour,
                         public engine::IBeginDragHandler,
                         public engine::IDragHandler,
                         public engine::IEndDragHandler {
public:
    engine::Ref<engine::RectTransform> rectTrans;
    bool isCanDrag = true;
    bool isTranslation = true;
    engine::Vector2 lastPos;

    void Awake() override;
    void SetIsCanDrag(bool value);
    void SetIsTranslation(bool value);
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
};

// Types a story text into its label over a twentieth of a second per character.
class UILevelStoryTmpShow : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;
    std::shared_ptr<tween::Tween> seq;
    float m_waitTime = 0.0f;
    int32_t speed = 20;

    void Awake() override;
    void OnDestroy() override;
    bool isStart() const { return m_isStart; }
    void SetIsStart(bool value) { m_isStart = value; }
    bool isFinish() const { return m_isFinish; }
    void SetIsFinish(bool value) { m_isFinish = value; }
    void Play(const std::string& content, const lua::Function& action);
    void Recycle();

private:
    bool m_isStart = false;
    bool m_isFinish = false;
};

// Moves its object along way points, there and back.
class UIStarPlayMove : public engine::Behaviour {
public:
    std::vector<engine::Vector3> wayPoints;
    std::shared_ptr<tween::Tween> tweener;
    int32_t m_index = 0;

    void OnDestroy() override;
    void SetAddPoint(float x, float y);
    void StarWayPointMove(int32_t index, bool forward, bool loop);
    void StopWayPointMove();
};

// A decoration that starts at a random height and width and slides right to its target.
class UIMatch : public engine::Behaviour, public engine::ISerializedFields {
public:
    float speed = 5.0f;
    engine::Ref<engine::RectTransform> targetRect;
    engine::Vector3 targetPosition;
    bool isMoving = false;

    // "speed", "targetRect".
    void ReadFields(const engine::FieldReader& fields) override;
    void Start() override;
    void Update() override;
    void SetMove(bool move);
};

// A fill bar that runs from empty to full over the time between two stamps.
class UISliderShow : public engine::Behaviour, public engine::ISerializedFields {
public:
    bool m_isSlider = false;
    float m_waitSliderTime = 0.0f;
    float m_waitSliderSumTime = 0.0f;
    engine::Ref<engine::Image> m_img;

    // "m_img".
    void ReadFields(const engine::FieldReader& fields) override;
    void Update() override;
    void SetSliderAndTime(bool run, int64_t startStamp, int64_t endStamp);
};

// Fades, sorting orders, layers, effects and skeleton animations of a screen's parts.
class UILevelUtil : public engine::Behaviour {
public:
    void TextFadeTo(engine::Text* text, float alpha, float seconds);
    void ImageFadeTo(engine::Image* image, float alpha, float seconds, bool activeAfterwards);
    void SpriteRendererFadeTo(engine::SpriteRenderer* renderer, float alpha, float seconds);
    void AllChildSpriteRendererFadeTo(engine::Transform* parent, float alpha, float seconds);
    void AllChildAddCanvas(engine::Transform* parent, int32_t amount);
    void AddParticleSystemSorting(engine::Transform* parent, int32_t amount);
    void SetParticleSystemSorting(engine::Transform* parent, int32_t order);
    // "#rrggbb" as a colour of alpha 1; another text is logged and gives white.
    engine::Color ConvertHexToNormalizedColor(const std::string& text);
    void SetLocalMovePosInSetEaseInOutQuint(engine::Transform* moved, engine::Transform* target, float seconds);
    void SetDoLocalMovePosY(float y, float seconds);
    void SetChildrenLayer(const std::string& layer, int32_t amount);
    void SetChildrenLayer1(int32_t layer);
    void PlayEffectInChildAll(engine::Transform* unused);
    void StopEffectInChildAll(engine::Transform* unused);
    void PlayEffectInChildAllRect();
    void PlaySkeletonAnima(engine::Transform* parent, const std::string& animation, bool loop);
    void ThisPlaySkeletonAnima(engine::Transform* own, const std::string& animation, bool loop);
    void AllChildSetSortingOrder(engine::Transform* unused, int32_t order);
    void SetChildSortingOrder(engine::Transform* parent, int32_t order);
};

}  // namespace game
