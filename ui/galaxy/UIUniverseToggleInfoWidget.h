/*
 * Declares the widget and the objects it drives. UIUniverseToggleInfoWidget owns the tabs and a
 * cache of lists, one per tab type, each made on its first show and kept until OnDispose or
 * destruction. The lists derive from UIUniverseInfoBase, whose Show and Hide call the virtual
 * hooks, and own their boxes. Tabs and boxes give the engine listeners bound to their own address,
 * so they are held by unique_ptr and cannot be copied. Control runs from tab to widget to list to
 * box, and a click comes back through the box's stored callback.
 */
#pragma once

// The universe panel's foldable information widget: three tabs (the constellations by
// position kind, the player's and the union's star ports, the marked galaxies), each a
// list of name boxes whose click moves the universe camera to the place. The two port
// lists are asked for on every show of the panel and kept from the last replies. Plain
// objects bound to nodes of the panel's template.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Text.h"
#include "platform/engine/ui/Toggle.h"
#include "protocol/messages/galaxy_planet.pb.h"
#include "protocol/messages/gens_galaxy.pb.h"

namespace UI {

enum class UIUniverseToggleType : std::int32_t { None = 0, Constellation = 1, Starport = 2, GalaxyMark = 3 };

// One star port ready for display, its name and level already resolved by the reply handlers.
// SrlId orders the rows, GalaxyId is what a click uses, and Level 0 means that no level is shown.
struct UIUniversePortInfoData {
    std::int64_t SrlId = 0;
    std::int32_t PortId = 0;
    std::int32_t GalaxyId = 0;
    std::int32_t Level = 0;
    std::string Name;
};

// One clickable row cloned from a list's template. It is refilled through SetData rather than
// recreated, so its id and callback belong to the latest fill only.
class UIUniverseInfoBox {
public:
    UIUniverseInfoBox(engine::GameObject* infoBox, engine::Transform* parent);
    ~UIUniverseInfoBox();
    UIUniverseInfoBox(const UIUniverseInfoBox&) = delete;
    UIUniverseInfoBox& operator=(const UIUniverseInfoBox&) = delete;

    void SetData(std::int32_t id, std::int32_t lv, const std::string& name, std::function<void(std::int32_t)> callback);
    void Hide();
    void SetActive(bool show);
    void Click();

    engine::Ref<engine::GameObject> mGo;
    engine::Ref<engine::Transform> mTrans;
    engine::Ref<engine::Text> mLabName;
    // Handed to mClickCallback on a click. The list decides its meaning: a constellation id, a
    // galaxy id or, for star ports, the row number.
    std::int32_t mID = 0;
    std::function<void(std::int32_t)> mClickCallback;

private:
    engine::Ref<engine::Button> m_Button;
};

// Common part of the three lists. Show activates the node, then calls Register and OnShow; Hide
// deactivates it, then calls UnRegister and OnHide. Whoever destroys a list has to call UnRegister
// first, as this destructor does not.
class UIUniverseInfoBase {
public:
    explicit UIUniverseInfoBase(engine::Transform* root);
    virtual ~UIUniverseInfoBase() = default;
    UIUniverseInfoBase(const UIUniverseInfoBase&) = delete;
    UIUniverseInfoBase& operator=(const UIUniverseInfoBase&) = delete;

    virtual UIUniverseToggleType Type() const = 0;
    // Not called by the base; a derived class that needs it must call it itself.
    virtual void OnInit() {}
    virtual void OnShow() {}
    virtual void Register() {}
    virtual void UnRegister() {}
    virtual void OnHide() {}

    void Show();
    void Hide();

    engine::Ref<engine::Transform> mRoot;
    engine::Ref<engine::GameObject> mGo;

protected:
    // The list content "InfoScroll/Viewport/Content" and its hidden template "InfoBox".
    void FindList();
    // Boxes 0..n-1 filled by `fill(i, box)` (made from the template as needed), the rest
    // hidden, the content back at horizontal position 0.
    void FillList(std::size_t n, const std::function<void(std::size_t, UIUniverseInfoBox&)>& fill);

    engine::Ref<engine::GameObject> mInfoBox;
    engine::Ref<engine::Transform> mContent;
    engine::Ref<engine::RectTransform> mContentRect;
    // Bound by the star-port and galaxy-mark lists; it stays null in the constellation list.
    engine::Ref<engine::Text> mLabTip;

public:
    // Grows to the largest count filled so far and is not trimmed; boxes beyond the current count
    // are hidden for reuse.
    std::vector<std::unique_ptr<UIUniverseInfoBox>> mInfoBoxList;
};

class UIUniverseConstellationInfo final : public UIUniverseInfoBase {
public:
    explicit UIUniverseConstellationInfo(engine::Transform* root);
    UIUniverseToggleType Type() const override { return UIUniverseToggleType::Constellation; }
    void OnInit() override;
    void OnShow() override;
    void TypeClick();

    engine::Ref<engine::Text> mLabConstellationType;
    std::vector<std::int32_t> mType;
    // Holds at least one id for every kind in mType, since a kind's entry is created together with
    // its first id.
    std::map<std::int32_t, std::vector<std::int32_t>> mType2IdDic;
    // The kind that the next TypeClick draws, not the one on screen.
    std::size_t mTypeIndex = 0;

private:
    engine::Ref<engine::Button> m_TypeButton;
};

class UIUniverseStarportInfo final : public UIUniverseInfoBase {
public:
    explicit UIUniverseStarportInfo(engine::Transform* root);
    UIUniverseToggleType Type() const override { return UIUniverseToggleType::Starport; }
    void SetData(const std::vector<UIUniversePortInfoData>& player, const std::vector<UIUniversePortInfoData>& guild);
    void OnShow() override;

    // A copy of both port lists, player first; the boxes' ids index into it.
    std::vector<UIUniversePortInfoData> mPortInfoDataList;
};

class UIUniverseGalaxyMarkInfo final : public UIUniverseInfoBase {
public:
    explicit UIUniverseGalaxyMarkInfo(engine::Transform* root);
    UIUniverseToggleType Type() const override { return UIUniverseToggleType::GalaxyMark; }
    void OnShow() override;
    void Register() override;
    void UnRegister() override;
    void RefreshInfoBox();
};

// Binds one engine toggle to a tab type: it reports switching on through mTogCallback and colours
// the label either way.
class UIUniverseToggle {
public:
    UIUniverseToggle(engine::Toggle* toggle, UIUniverseToggleType type,
                     std::function<void(UIUniverseToggleType)> callback);
    ~UIUniverseToggle();
    UIUniverseToggle(const UIUniverseToggle&) = delete;
    UIUniverseToggle& operator=(const UIUniverseToggle&) = delete;

    void ToggleOn(bool isOn);
    void SetTog(bool isOn);

    engine::Ref<engine::Toggle> mToggle;
    UIUniverseToggleType Type;
    std::function<void(UIUniverseToggleType)> mTogCallback;
    engine::Ref<engine::Text> mLabName;
    engine::Color mSelectedColor;
    engine::Color mUnselectedColor;
};

class UIUniverseToggleInfoWidget {
public:
    explicit UIUniverseToggleInfoWidget(engine::Transform* node);
    ~UIUniverseToggleInfoWidget();
    UIUniverseToggleInfoWidget(const UIUniverseToggleInfoWidget&) = delete;
    UIUniverseToggleInfoWidget& operator=(const UIUniverseToggleInfoWidget&) = delete;

    void Register();
    void UnRegister();
    void OnShow();
    void OnClose();
    void OnDispose();
    void UnfoldClick();
    void TogClick(UIUniverseToggleType type);
    void HideInfo();
    void ShowInfo();
    void OnS2CGetGensGalaxyPorts(std::shared_ptr<game::pb::S2CGetGensGalaxyPorts> ret);
    void OnS2CGetSelfPlayerStarPort(std::shared_ptr<game::pb::S2CGetSelfPlayerStarPort> ret);

    engine::Ref<engine::Transform> mTrans;
    engine::Ref<engine::RectTransform> mRect;
    engine::Ref<engine::Transform> mImgUnfold, mImgFewer;
    engine::Ref<engine::Transform> mConstellationInfoTrans, mStarportInfoTrans, mGalaxyMarkInfoTrans;
    // The constellation tab, which OnShow selects.
    std::unique_ptr<UIUniverseToggle> mDefaultUIUniverseToggle;
    // Names the list that HideInfo and ShowInfo act on, so the old list has to be hidden before
    // this changes.
    UIUniverseToggleType mCurrentInfoType = UIUniverseToggleType::None;
    // While false, TogClick records the chosen tab without showing its list.
    bool mUnfold = true;
    // The node's height at construction, restored on unfolding; 0 when the node is not a
    // RectTransform.
    float mMaxH = 0.0f;
    std::map<UIUniverseToggleType, std::unique_ptr<UIUniverseInfoBase>> mUniverseInfoCacheDic;
    // Refilled by the server replies whatever tab is open; the star-port list sees the new rows at
    // its next ShowInfo.
    std::vector<UIUniversePortInfoData> mPlayerProtInfoList, mUnionProtInfoList;

private:
    std::unique_ptr<UIUniverseInfoBase> CreateInfo(UIUniverseToggleType type);

    std::unique_ptr<UIUniverseToggle> m_starportToggle, m_galaxyMarkToggle;
    engine::Ref<engine::Button> m_unfoldButton;
};

}  // namespace UI
