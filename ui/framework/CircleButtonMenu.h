#pragma once

// A wheel of items laid out on a circle around the menu, for Lua screens: one item is the
// selected one, stepping the selection turns the wheel, and the wheel eases towards its
// new angle by a share of the way each frame. The scripts add the items, fill them in
// `onAddItem` and step the selection; the menu only places and reports.

#include <cstdint>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/template/SerializedFields.h"
#include "platform/lua/Lua.h"

namespace game {

class CircleButtonMenu : public engine::Behaviour, public engine::ISerializedFields {
public:
    int32_t _innerNo = 0;
    int32_t _preSelectIndex = 0;
    float _radius = 36.0f;
    float _angle = 0.0f;
    float _totalAngle = 360.0f;
    float _fixedDelay = 22.5f;
    std::vector<engine::Ref<engine::GameObject>> _items;
    float springAmount = 0.3f;
    float MinDiffAngle = 0.03f;
    bool isDraging = false;
    engine::Ref<engine::GameObject> _prefab;
    // (index, item, count); the scripts set it.
    lua::Function onAddItem;
    float offSet = 0.0f;
    engine::Vector2 leftVec2;
    engine::Vector2 rightVec2;
    engine::Vector2 viewStartVec2{0.0f, 1.0f};
    engine::Vector2 viewEndVec2{1.0f, 0.0f};
    engine::Vector2 dragStart;
    engine::Vector2 dragEnd;
    float startAndle = 0.0f;
    float endAngle = 0.0f;

    // (n - _innerNo) mod n with n items; 0 without items.
    int32_t SelectedIndex() const;
    // Moves the selection `value` places on; nothing without items.
    void SetSelectedIndex(int32_t value);
    int32_t ItemCount() const;
    float Radius() const { return _radius; }
    void SetRadius(float value) { _radius = value; }
    float Angle() const { return _angle; }
    void SetAngle(float value) { _angle = value; }
    float TotalAngle() const { return 360.0f; }
    float FixedDelay() const { return _fixedDelay; }
    std::vector<engine::GameObject*> Items() const;
    // The selected item, or null.
    engine::GameObject* SelectedItem() const;
    bool IsDraging() const { return isDraging; }
    // The menu's world position, x and y.
    engine::Vector2 basePos() const;
    // endAngle - startAndle in degrees, brought into (-180, 180).
    float DiffAngleDeg() const;

    void Next();
    void Prev();
    // 1-based: clones the template as a new last item when there are fewer than `index`
    // items, else takes item index - 1; either way the item is shown.
    void AddItem(int32_t index);
    void RefreshShow();
    // onAddItem for the selected item and the three after it, wrapping round.
    void RefreshAllShownItemData(int32_t count);
    void SetVisbale(bool visable, int32_t starIdx);
    // atan2(p1.y - p2.y, p1.x - p2.x) in radians.
    float GetAndle(engine::Vector2 p1, engine::Vector2 p2) const;

    // Kept for the scripts and patches; they do nothing.
    void Focus(int32_t index);
    void RemoveItem(engine::GameObject* item);
    void RemoveItemAt(int32_t index);
    void OnSelect();
    void OnInSelect();
    void OnBeginDrag();
    void OnDrag();
    void OnEndDrag();

    void Start() override;
    void Update() override;
    // {"_radius", "_fixedDelay", "springAmount", "MinDiffAngle", "offSet": numbers,
    //  "_prefab": {"object": path}}.
    void ReadFields(const engine::FieldReader& fields) override;

private:
    // Places every item at `angle`; InitPos reports each placed item (count 0), UpdatePos
    // refreshes the shown items once at the end in the drag's direction.
    void InitPos(float angle);
    void UpdatePos(float angle);
    void Place(float angle, bool reportEach);
};

}  // namespace game
