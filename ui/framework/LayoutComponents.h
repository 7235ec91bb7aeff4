#pragma once

// Small components that screen templates carry to fit their layout at run time; the
// scripts call their public operations.

#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector4.h"
#include "platform/engine/template/SerializedFields.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/ScrollSnap.h"

namespace game {

// A label's background that grows with its text, never below the template's margins.
class FixLabelImage : public engine::Behaviour, public engine::ISerializedFields {
public:
    engine::Ref<engine::Text> LabContext;  // the child "LabContext" when the template sets none
    engine::Ref<engine::RectTransform> mBG;
    engine::Ref<engine::RectTransform> mLabel;
    float mDiffHeight = 0.0f;
    float mDiffWidth = 0.0f;

    void Refresh();
    void Awake() override;
    void Start() override;
    // {"LabContext": {"object": path}}.
    void ReadFields(const engine::FieldReader& fields) override;
};

// A scroll view that shrinks to its content, never wider than it was made.
class UIChangeScrollViewWidth : public engine::Behaviour, public engine::ISerializedFields {
public:
    engine::Ref<engine::RectTransform> Content;
    engine::Ref<engine::RectTransform> mRect;
    float mWidth = 0.0f;

    void Refresh();
    void Awake() override;
    // {"Content": {"object": path}}.
    void ReadFields(const engine::FieldReader& fields) override;
};

// Keeps a dropdown's open list (a canvas sorted above 10000) at `sortingOrder`, with its
// "Template" siblings, and the root's "Blocker" just below it.
class UIDropdownLayerOrder : public engine::Behaviour, public engine::ISerializedFields {
public:
    int32_t sortingOrder = 402;

    void Start() override;
    // {"sortingOrder": int}.
    void ReadFields(const engine::FieldReader& fields) override;
};

// Clips the particle effects below it to a rectangle of the scene: "_MaskArea" on each
// particle renderer's material. Each renderer gets a copy of its material the first
// time, so masks sharing a material never clip each other's effects.
class SceneParticleMask : public engine::Behaviour {
public:
    engine::Vector2 LeftBottom;
    engine::Vector2 RightTop;
    engine::Vector4 m_Area;
    std::vector<engine::Ref<engine::Renderer>> m_Renders;

    void SetArea(engine::Vector2 leftBottom, engine::Vector2 rightTop);
    void InitParticleMaskArea();

private:
    std::map<int32_t, engine::Ref<engine::Material>> m_OwnMaterials;  // by renderer instance id
};

// Tilts the followed node with its own local position each frame.
class UIBgAround : public engine::Behaviour, public engine::ISerializedFields {
public:
    engine::Ref<engine::Transform> follow;
    engine::Vector2 factor;
    float tilt = 0.0f;
    float pan = 0.0f;

    void Update() override;
    // {"follow": {"object": path}, "factor": [x, y], "tilt": f, "pan": f}.
    void ReadFields(const engine::FieldReader& fields) override;
};

// The ship carousel: panels made from `item` on a scroll-snap list.
class ShipScroll : public engine::Behaviour, public engine::ISerializedFields {
public:
    engine::Ref<UI::ScrollSnap> scrollSnap;
    engine::Ref<engine::GameObject> item;

    // {"scrollSnap": {"object": path}, "item": {"object": path}}.
    void ReadFields(const engine::FieldReader& fields) override;
    // The new panel, or null (logged) without a list or a template.
    engine::GameObject* Add(int32_t index);
    void Remove(int32_t index);
    void SetStart(int32_t index);
    // The centred panel's index; 0 without a list.
    int32_t GetIndex();
};

// Editor support only: binding marks with a choice of component names.
class UIBindingSign : public engine::Behaviour {
public:
    struct SignItem {
        std::string name;
        std::string component;
        std::vector<std::string> choices;
    };

    std::vector<SignItem> SignList;
    std::vector<std::string> choices;
};

}  // namespace game
