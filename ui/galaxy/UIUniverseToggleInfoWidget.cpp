/*
 * Runs the tabbed lists of the universe panel. A tab click or the fold button reaches
 * UIUniverseToggleInfoWidget, which hides the current list and, when unfolded, creates or reuses
 * the one for mCurrentInfoType and shows it. A list fills reusable UIUniverseInfoBox rows through
 * FillList, and a click on a row hands its id to a callback that finds a config row and moves the
 * camera. Server replies refill the two port lists held by the widget, which ShowInfo copies into
 * the star-port list. The lists register their events in Show and drop them in Hide; the widget's
 * own Register and UnRegister are for its owner to pair.
 */
#include "ui/galaxy/UIUniverseToggleInfoWidget.h"

#include <algorithm>

#include <fmt/format.h>

#include "config/tables/CSVConstellationConfig.h"
#include "config/tables/CSVGalaxyConfig.h"
#include "config/tables/CSVGalaxyPlayerPortConfig.h"
#include "config/tables/CSVUnionGalaxyPortConfig.h"
#include "core/events/GameEventCenter.h"
#include "galaxy/world/GalaxyServers.h"
#include "platform/engine/math/ColorUtility.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/LangText.h"
#include "ui/battle/NodeLookup.h"
#include "ui/galaxy/GalaxyCells.h"
#include "ui/galaxy/UniverseScreensMethodNumbers.h"
#include "ui/galaxy/UniverseScreensServices.h"

namespace UI {
namespace {

using WidgetMethod = game::methods::UIUniverseToggleInfoWidget;
using ToggleMethod = game::methods::UIUniverseToggle;
using BaseMethod = game::methods::UIUniverseInfoBase;
using ConstellationMethod = game::methods::UIUniverseConstellationInfo;
using StarportMethod = game::methods::UIUniverseStarportInfo;
using MarkMethod = game::methods::UIUniverseGalaxyMarkInfo;
using BoxMethod = game::methods::UIUniverseInfoBox;
namespace CSV = game::CSV;

engine::Color Html(const char* text) {
    engine::Color color;
    engine::ColorUtility::TryParseHtmlString(text, color);
    return color;
}

// The camera glides to the first two numbers of a design coordinate list.
template <class List>
void MoveCameraTo(const List& coordinate) {
    // A list with fewer than two numbers leaves the camera where it is; numbers after the second
    // are ignored.
    if (coordinate.size() >= 2)
        game::UniverseScreensServices::World().CameraAniMove(static_cast<float>(coordinate[0]),
                                                             static_cast<float>(coordinate[1]));
}

// Called after a fill even when there are rows: setting an empty text then clears the message that
// an earlier, empty fill left behind.
void SetTip(const engine::Ref<engine::Text>& tip, bool empty, const char* key) {
    if (tip) tip->SetText(empty ? Lang(std::string(key)) : std::string());
}

// A strict less-than, as std::stable_sort requires. Ports with equal serials keep the order they
// had in the server's reply.
bool BySerial(const UIUniversePortInfoData& a, const UIUniversePortInfoData& b) { return a.SrlId < b.SrlId; }

}  // namespace

// ---- UIUniverseInfoBox

UIUniverseInfoBox::UIUniverseInfoBox(engine::GameObject* infoBox, engine::Transform* parent) {
    engine::GameObject* clone = CloneRow(infoBox, parent);
    mGo = engine::Ref<engine::GameObject>(clone);
    // Without a clone, mGo, mLabName and m_Button stay null. The other methods check them, so such
    // a box accepts data but shows nothing.
    if (clone == nullptr) return;
    mTrans = engine::Ref<engine::Transform>(clone->transform());
    mLabName = ComponentAt<engine::Text>(clone->transform(), "LabName");
    m_Button = engine::Ref<engine::Button>(clone->GetComponent<engine::Button>());
    if (m_Button) m_Button->onClick().AddListener(ENGINE_DELEGATE(this, &UIUniverseInfoBox::Click));
}

UIUniverseInfoBox::~UIUniverseInfoBox() {
    // The listener is bound to this object's address, so it has to go before the box does; a later
    // click on the clone would otherwise call into a destroyed box.
    if (m_Button) m_Button->onClick().RemoveListener(ENGINE_DELEGATE(this, &UIUniverseInfoBox::Click));
}

void UIUniverseInfoBox::SetData(std::int32_t id, std::int32_t lv, const std::string& name,
                                std::function<void(std::int32_t)> callback) {
    HOTFIX_HOOK(BoxMethod::SetData, void, this, id, lv, name);
    // Callback and id are replaced together because boxes are reused: the box may have stood for
    // another row in the previous fill, and a click has to follow the new one.
    mClickCallback = std::move(callback);
    mID = id;
    // A level of 0 or below is not shown: the name "Vega" with lv 3 gives "VegaLv.3", with lv 0
    // just "Vega".
    if (mLabName) mLabName->SetText(lv > 0 ? fmt::format("{0}Lv.{1}", name, lv) : name);
    SetActive(true);
}

void UIUniverseInfoBox::Hide() {
    HOTFIX_HOOK(BoxMethod::Hide, void, this);
    SetActive(false);
}

void UIUniverseInfoBox::SetActive(bool show) {
    HOTFIX_HOOK(BoxMethod::SetActive, void, this, show);
    // Acts on a real change only, so refilling a box that is already visible does not activate it
    // again.
    if (mGo && mGo->activeSelf() != show) mGo->SetActive(show);
}

void UIUniverseInfoBox::Click() {
    HOTFIX_HOOK(BoxMethod::Click, void, this);
    if (mClickCallback) mClickCallback(mID);
}

// ---- UIUniverseInfoBase and its kinds

UIUniverseInfoBase::UIUniverseInfoBase(engine::Transform* root)
    : mRoot(root), mGo(root != nullptr ? root->gameObject() : nullptr) {}

// The node is active and the events are registered by the time OnShow fills the list. There is no
// guard against a second call, so a Hide has to come between two Shows or Register would run
// twice; TogClick and UnfoldClick keep that order.
void UIUniverseInfoBase::Show() {
    HOTFIX_HOOK(BaseMethod::Show, void, this);
    if (mGo) mGo->SetActive(true);
    Register();
    OnShow();
}

// Can run on a list that is already hidden, for instance when the widget is folded and then
// closed, so overrides of UnRegister and OnHide must cope with repeated calls.
void UIUniverseInfoBase::Hide() {
    HOTFIX_HOOK(BaseMethod::Hide, void, this);
    if (mGo) mGo->SetActive(false);
    UnRegister();
    OnHide();
}

// The list constructors call this first, because FillList needs the template and the parent found
// here. If the content is not a RectTransform, mContentRect is null and FillList skips the
// position reset.
void UIUniverseInfoBase::FindList() {
    mContent = engine::Ref<engine::Transform>(NodeAt(mRoot.get(), "InfoScroll/Viewport/Content"));
    mContentRect = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(mContent.get()));
    mInfoBox = ObjectAt(mContent.get(), "InfoBox");
    SetShown(mInfoBox, false);
}

// Boxes are pooled. With 5 boxes and n = 3, boxes 0 to 2 are refilled and boxes 3 and 4 hidden; a
// later n = 7 refills all five and clones two more.
void UIUniverseInfoBase::FillList(std::size_t n, const std::function<void(std::size_t, UIUniverseInfoBox&)>& fill) {
    for (std::size_t i = 0; i < n; ++i) {
        if (i >= mInfoBoxList.size()) {
            // With no template the list cannot grow, so filling stops at the boxes that exist. The
            // hiding loop below then does nothing, as the list is shorter than n.
            if (!mInfoBox) break;
            mInfoBoxList.push_back(std::make_unique<UIUniverseInfoBox>(mInfoBox.get(), mContent.get()));
        }
        fill(i, *mInfoBoxList[i]);
    }
    for (std::size_t i = n; i < mInfoBoxList.size(); ++i) mInfoBoxList[i]->Hide();
    if (mContentRect) mContentRect->SetAnchoredPosition({0.0f, mContentRect->anchoredPosition().y});
}

UIUniverseConstellationInfo::UIUniverseConstellationInfo(engine::Transform* root) : UIUniverseInfoBase(root) {
    FindList();
    mLabConstellationType = ComponentAt<engine::Text>(root, "BtnConstellationType/LabConstellationType");
    m_TypeButton = ComponentAt<engine::Button>(root, "BtnConstellationType");
    if (m_TypeButton) m_TypeButton->onClick().AddListener([this] { TypeClick(); });
    // The base class never calls OnInit, so the constructor does it here, once the nodes are
    // bound.
    OnInit();
}

// Groups the constellation ids by position kind, leaving out kind 0. Rows with positions 2, 1, 0,
// 2 give mType {2, 1}, and kind 2 holds the ids of the first and the last row. The kinds are
// cycled in the order they first appear in the table, not by number, which is why mType exists
// beside the sorted map.
void UIUniverseConstellationInfo::OnInit() {
    HOTFIX_HOOK(ConstellationMethod::OnInit, void, this);
    mType.clear();
    mType2IdDic.clear();
    for (const auto& row : CSV::CSVConstellationConfig::DataList) {
        if (!row || row->iPosition == 0) continue;
        auto [entry, added] = mType2IdDic.try_emplace(row->iPosition);
        if (added) mType.push_back(row->iPosition);
        entry->second.push_back(row->iID);
    }
}

void UIUniverseConstellationInfo::OnShow() {
    HOTFIX_HOOK(ConstellationMethod::OnShow, void, this);
    // Each show starts again at the first kind, whatever kind was on screen before.
    mTypeIndex = 0;
    TypeClick();
}

// Draws the kind at mTypeIndex and steps the index afterwards, so the index names the kind the
// next click will draw. With two kinds, OnShow draws mType[0] and leaves 1; a click then draws
// mType[1] and wraps to 0.
void UIUniverseConstellationInfo::TypeClick() {
    HOTFIX_HOOK(ConstellationMethod::TypeClick, void, this);
    // This also protects the modulo at the end, which would divide by zero without kinds.
    if (mType.empty()) return;
    const std::int32_t kind = mType[mTypeIndex];
    const std::vector<std::int32_t>& ids = mType2IdDic[kind];
    // The fill function runs inside FillList, so it can hold ids by reference. The click callback
    // outlives this call, so it captures nothing and looks the constellation up again by its id.
    FillList(ids.size(), [&ids](std::size_t i, UIUniverseInfoBox& box) {
        const auto row = CSV::CSVConstellationConfig::Get(ids[i]);
        std::int32_t lv = 0;
        // An id without an entry keeps level 0 and is therefore shown by name alone.
        CSV::CSVConstellationConfig::Id2LvDic.TryGetValue(ids[i], lv);
        box.SetData(ids[i], lv, row ? Lang(row->iName) : std::string(), [](std::int32_t id) {
            if (const auto constellation = CSV::CSVConstellationConfig::Get(id))
                MoveCameraTo(List(constellation->fListCoordinate));
        });
    });
    // A kind other than 1 or 2 has no text here and leaves the label as it was.
    if (mLabConstellationType && (kind == 1 || kind == 2))
        mLabConstellationType->SetText(Lang(kind == 1 ? 9981 : 9982));
    mTypeIndex = (mTypeIndex + 1) % mType.size();
}

UIUniverseStarportInfo::UIUniverseStarportInfo(engine::Transform* root) : UIUniverseInfoBase(root) {
    FindList();
    mLabTip = ComponentAt<engine::Text>(root, "LabTip");
}

// The player's ports come first, the guild's after them. Both are copied, so a reply that refills
// the widget's lists while this tab is open does not shift the row numbers its boxes hold.
void UIUniverseStarportInfo::SetData(const std::vector<UIUniversePortInfoData>& player,
                                     const std::vector<UIUniversePortInfoData>& guild) {
    HOTFIX_HOOK(StarportMethod::SetData, void, this, hotfix::Opaque(&player), hotfix::Opaque(&guild));
    mPortInfoDataList = player;
    mPortInfoDataList.insert(mPortInfoDataList.end(), guild.begin(), guild.end());
}

void UIUniverseStarportInfo::OnShow() {
    HOTFIX_HOOK(StarportMethod::OnShow, void, this);
    FillList(mPortInfoDataList.size(), [this](std::size_t i, UIUniverseInfoBox& box) {
        const UIUniversePortInfoData& row = mPortInfoDataList[i];
        // The box id is the row number, not a port id, because the click needs the row's GalaxyId.
        // The range check covers a list that became shorter after the fill: index 4 with 3 rows
        // left does nothing.
        box.SetData(static_cast<std::int32_t>(i), row.Level, row.Name, [this](std::int32_t index) {
            if (index < 0 || static_cast<std::size_t>(index) >= mPortInfoDataList.size()) return;
            if (const auto galaxy = CSV::CSVGalaxyConfig::Get(mPortInfoDataList[index].GalaxyId))
                MoveCameraTo(List(galaxy->fListCoordinate));
        });
    });
    SetTip(mLabTip, mPortInfoDataList.empty(), "NoneStarportTip");
}

UIUniverseGalaxyMarkInfo::UIUniverseGalaxyMarkInfo(engine::Transform* root) : UIUniverseInfoBase(root) {
    FindList();
    mLabTip = ComponentAt<engine::Text>(root, "LabTip");
}

void UIUniverseGalaxyMarkInfo::OnShow() {
    HOTFIX_HOOK(MarkMethod::OnShow, void, this);
    RefreshInfoBox();
}

// Called from Show and undone from Hide, so mark changes redraw the list only while it is shown.
// Changes made in the meantime are picked up by OnShow, which reads the marks afresh.
void UIUniverseGalaxyMarkInfo::Register() {
    HOTFIX_HOOK(MarkMethod::Register, void, this);
    game::GameEventCenter::Instance().RegisterEvent(game::GameEventID::GalaxyMarkRefresh,
                                                    ENGINE_DELEGATE(this, &UIUniverseGalaxyMarkInfo::RefreshInfoBox));
}

void UIUniverseGalaxyMarkInfo::UnRegister() {
    HOTFIX_HOOK(MarkMethod::UnRegister, void, this);
    game::GameEventCenter::Instance().UnRegisterEvent(game::GameEventID::GalaxyMarkRefresh,
                                                      ENGINE_DELEGATE(this, &UIUniverseGalaxyMarkInfo::RefreshInfoBox));
}

// Serves both as the first fill and as the event handler. The whole mark list is read again each
// time, so the boxes of removed marks are hidden by FillList. Level 0 is passed, so only the
// galaxy's name appears.
void UIUniverseGalaxyMarkInfo::RefreshInfoBox() {
    HOTFIX_HOOK(MarkMethod::RefreshInfoBox, void, this);
    const std::vector<std::int32_t> marks = game::UniverseScreensServices::World().GalaxyMarkList();
    FillList(marks.size(), [&marks](std::size_t i, UIUniverseInfoBox& box) {
        const auto galaxy = CSV::CSVGalaxyConfig::Get(marks[i]);
        box.SetData(marks[i], 0, galaxy ? Lang(galaxy->iName) : std::string(), [](std::int32_t id) {
            if (const auto row = CSV::CSVGalaxyConfig::Get(id)) MoveCameraTo(List(row->fListCoordinate));
        });
    });
    SetTip(mLabTip, marks.empty(), "NoneGalaxyMarkTip");
}

// ---- UIUniverseToggle

UIUniverseToggle::UIUniverseToggle(engine::Toggle* toggle, UIUniverseToggleType type,
                                   std::function<void(UIUniverseToggleType)> callback)
    : mToggle(toggle),
      Type(type),
      mTogCallback(std::move(callback)),
      mSelectedColor(Html("#010408")),
      mUnselectedColor(Html("#677179")) {
    // Without a toggle no listener is attached and SetTog returns at once, so the widget gets no
    // callback for that tab.
    if (toggle == nullptr) return;
    mLabName = ComponentAt<engine::Text>(toggle->transform(), "LabName");
    toggle->onValueChanged().AddListener(ENGINE_DELEGATE(this, &UIUniverseToggle::ToggleOn));
}

UIUniverseToggle::~UIUniverseToggle() {
    if (mToggle) mToggle->onValueChanged().RemoveListener(ENGINE_DELEGATE(this, &UIUniverseToggle::ToggleOn));
}

// Runs for switching on and for switching off, but only switching on is reported to the widget;
// the tab being left just changes its label colour.
void UIUniverseToggle::ToggleOn(bool isOn) {
    HOTFIX_HOOK(ToggleMethod::ToggleOn, void, this, isOn);
    if (isOn && mTogCallback) mTogCallback(Type);
    if (mLabName) mLabName->SetColor(isOn ? mSelectedColor : mUnselectedColor);
}

void UIUniverseToggle::SetTog(bool isOn) {
    HOTFIX_HOOK(ToggleMethod::SetTog, void, this, isOn);
    if (!mToggle) return;
    // Compared before SetIsOn, while the toggle still has its old state. A toggle already in the
    // wanted state gets no ToggleOn from here, so a caller cannot rely on the callback; this is
    // why OnShow has to set mCurrentInfoType itself.
    if (mToggle->isOn() != isOn) ToggleOn(isOn);
    mToggle->SetIsOn(isOn);
}

// ---- UIUniverseToggleInfoWidget

UIUniverseToggleInfoWidget::UIUniverseToggleInfoWidget(engine::Transform* node)
    : mTrans(node), mRect(dynamic_cast<engine::RectTransform*>(node)) {
    // The height is measured before any folding. UnfoldClick later sets it to 0, after which the
    // full value could no longer be read from the node.
    mMaxH = mRect ? mRect->rect().height : 0.0f;
    engine::Transform* group = NodeAt(node, "TogGroup");
    m_unfoldButton = ComponentAt<engine::Button>(group, "BtnUnfold");
    mImgUnfold = engine::Ref<engine::Transform>(NodeAt(group, "BtnUnfold/ImgUnfold"));
    mImgFewer = engine::Ref<engine::Transform>(NodeAt(group, "BtnUnfold/ImgFewer"));
    if (m_unfoldButton)
        m_unfoldButton->onClick().AddListener(ENGINE_DELEGATE(this, &UIUniverseToggleInfoWidget::UnfoldClick));
    mConstellationInfoTrans = engine::Ref<engine::Transform>(NodeAt(node, "ConstellationInfo"));
    mStarportInfoTrans = engine::Ref<engine::Transform>(NodeAt(node, "StarportInfo"));
    mGalaxyMarkInfoTrans = engine::Ref<engine::Transform>(NodeAt(node, "GalaxyMarkInfo"));
    // The contents start hidden; the list object made for a content in ShowInfo activates it.
    for (const auto* content : {&mConstellationInfoTrans, &mStarportInfoTrans, &mGalaxyMarkInfoTrans})
        if (*content) (*content)->gameObject()->SetActive(false);
    // The helper is used only within this constructor, but the inner callback is stored in the tab
    // and points at the widget. That holds because the widget owns its tabs.
    auto tab = [this, group](const char* path, UIUniverseToggleType type) {
        return std::make_unique<UIUniverseToggle>(ComponentAt<engine::Toggle>(group, path).get(), type,
                                                  [this](UIUniverseToggleType chosen) { TogClick(chosen); });
    };
    mDefaultUIUniverseToggle = tab("TogConstellation", UIUniverseToggleType::Constellation);
    m_starportToggle = tab("TogStarport", UIUniverseToggleType::Starport);
    m_galaxyMarkToggle = tab("TogGalaxyMark", UIUniverseToggleType::GalaxyMark);
}

UIUniverseToggleInfoWidget::~UIUniverseToggleInfoWidget() {
    if (m_unfoldButton)
        m_unfoldButton->onClick().RemoveListener(ENGINE_DELEGATE(this, &UIUniverseToggleInfoWidget::UnfoldClick));
    // A list that is still shown has a delegate registered on its address, so it must unregister
    // before the map frees it. The base destructor could not do this, since a virtual call there
    // no longer reaches the derived UnRegister.
    for (auto& [type, info] : mUniverseInfoCacheDic)
        if (info) info->UnRegister();
}

void UIUniverseToggleInfoWidget::Register() {
    HOTFIX_HOOK(WidgetMethod::Register, void, this);
    game::GameEventCenter& events = game::GameEventCenter::Instance();
    events.RegisterEvent(game::GameEventID::OnS2CGetGensGalaxyPorts,
                         ENGINE_DELEGATE(this, &UIUniverseToggleInfoWidget::OnS2CGetGensGalaxyPorts));
    events.RegisterEvent(game::GameEventID::OnS2CGetSelfPlayerStarPort,
                         ENGINE_DELEGATE(this, &UIUniverseToggleInfoWidget::OnS2CGetSelfPlayerStarPort));
}

void UIUniverseToggleInfoWidget::UnRegister() {
    HOTFIX_HOOK(WidgetMethod::UnRegister, void, this);
    game::GameEventCenter& events = game::GameEventCenter::Instance();
    events.UnRegisterEvent(game::GameEventID::OnS2CGetGensGalaxyPorts,
                           ENGINE_DELEGATE(this, &UIUniverseToggleInfoWidget::OnS2CGetGensGalaxyPorts));
    events.UnRegisterEvent(game::GameEventID::OnS2CGetSelfPlayerStarPort,
                           ENGINE_DELEGATE(this, &UIUniverseToggleInfoWidget::OnS2CGetSelfPlayerStarPort));
}

void UIUniverseToggleInfoWidget::OnShow() {
    HOTFIX_HOOK(WidgetMethod::OnShow, void, this);
    game::GalaxyServers::SendLogic(&game::LogicServerProxy::C2SGetGensGalaxyPorts, game::pb::C2SGetGensGalaxyPorts{});
    game::GalaxyServers::SendBattle(&game::BattleServerProxy::C2SGetSelfPlayerStarPort,
                                    game::pb::C2SGetSelfPlayerStarPort{});
    // Setting the flag and then calling UnfoldClick flips it to false, so every show starts folded
    // with height 0. This must come before mCurrentInfoType is reset, because HideInfo hides the
    // list of the type stored from the last time.
    mUnfold = true;
    UnfoldClick();
    mCurrentInfoType = UIUniverseToggleType::Constellation;
    // The widget is folded at this point, so a TogClick caused here only records the tab. The
    // first list appears when the fold button is clicked.
    if (mDefaultUIUniverseToggle) mDefaultUIUniverseToggle->SetTog(true);
}

void UIUniverseToggleInfoWidget::OnClose() {
    HOTFIX_HOOK(WidgetMethod::OnClose, void, this);
    HideInfo();
}

// Unregisters first because clearing the map destroys the lists. A later ShowInfo would build them
// anew.
void UIUniverseToggleInfoWidget::OnDispose() {
    HOTFIX_HOOK(WidgetMethod::OnDispose, void, this);
    for (auto& [type, info] : mUniverseInfoCacheDic)
        if (info) info->UnRegister();
    mUniverseInfoCacheDic.clear();
}

// Folding hides the list instead of only shrinking it, which also ends its event registration.
// With mMaxH = 400 the height switches between 400 and 0, and the two button images swap by scale,
// one at 1 and the other at 0.
void UIUniverseToggleInfoWidget::UnfoldClick() {
    HOTFIX_HOOK(WidgetMethod::UnfoldClick, void, this);
    mUnfold = !mUnfold;
    if (mUnfold)
        ShowInfo();
    else
        HideInfo();
    const engine::Vector3 full{1.0f, 1.0f, 1.0f};
    const engine::Vector3 none{0.0f, 0.0f, 0.0f};
    if (mImgUnfold) mImgUnfold->SetLocalScale(mUnfold ? full : none);
    if (mImgFewer) mImgFewer->SetLocalScale(mUnfold ? none : full);
    if (mRect) mRect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, mUnfold ? mMaxH : 0.0f);
}

// HideInfo has to run while mCurrentInfoType still names the old tab; after the assignment it
// would hide the new list and leave the old one on screen. Choosing the same tab again hides and
// reshows it. While folded, only the type is remembered.
void UIUniverseToggleInfoWidget::TogClick(UIUniverseToggleType type) {
    HOTFIX_HOOK(WidgetMethod::TogClick, void, this, static_cast<std::int32_t>(type));
    HideInfo();
    mCurrentInfoType = type;
    if (mUnfold) ShowInfo();
}

void UIUniverseToggleInfoWidget::HideInfo() {
    HOTFIX_HOOK(WidgetMethod::HideInfo, void, this);
    // Uses find and not operator[], so hiding a tab that was never shown adds no empty entry to
    // the cache.
    auto cached = mUniverseInfoCacheDic.find(mCurrentInfoType);
    if (cached != mUniverseInfoCacheDic.end() && cached->second) cached->second->Hide();
}

void UIUniverseToggleInfoWidget::ShowInfo() {
    HOTFIX_HOOK(WidgetMethod::ShowInfo, void, this);
    // The first show of a type adds an empty entry here, which CreateInfo then fills. For a type
    // without a list the entry is erased again; info refers into the map and is dangling from then
    // on, hence the immediate return.
    auto& info = mUniverseInfoCacheDic[mCurrentInfoType];
    if (!info) info = CreateInfo(mCurrentInfoType);
    if (!info) {
        mUniverseInfoCacheDic.erase(mCurrentInfoType);
        return;
    }
    // Must precede Show, whose OnShow reads the rows. The copy is made on every show, so port
    // replies received since the last one become visible now.
    if (auto* starports = dynamic_cast<UIUniverseStarportInfo*>(info.get()))
        starports->SetData(mPlayerProtInfoList, mUnionProtInfoList);
    info->Show();
}

// UIUniverseToggleType::None falls to the default and yields null, which ShowInfo handles.
std::unique_ptr<UIUniverseInfoBase> UIUniverseToggleInfoWidget::CreateInfo(UIUniverseToggleType type) {
    switch (type) {
        case UIUniverseToggleType::GalaxyMark:
            return std::make_unique<UIUniverseGalaxyMarkInfo>(mGalaxyMarkInfoTrans.get());
        case UIUniverseToggleType::Starport: return std::make_unique<UIUniverseStarportInfo>(mStarportInfoTrans.get());
        case UIUniverseToggleType::Constellation:
            return std::make_unique<UIUniverseConstellationInfo>(mConstellationInfoTrans.get());
        default: return nullptr;
    }
}

// The old rows are dropped before the null check, so a null reply leaves the list empty. Only
// ports with state 2 are kept. The name from the server wins over the config name, and a port
// without a config row gets level 0, which shows no level.
void UIUniverseToggleInfoWidget::OnS2CGetGensGalaxyPorts(std::shared_ptr<game::pb::S2CGetGensGalaxyPorts> ret) {
    HOTFIX_HOOK(WidgetMethod::OnS2CGetGensGalaxyPorts, void, this, hotfix::Opaque(ret.get()));
    mUnionProtInfoList.clear();
    if (!ret) return;
    for (const auto& port : ret->ports()) {
        if (port.state() != 2) continue;
        const auto row = CSV::CSVUnionGalaxyPortConfig::Get(port.portId());
        std::string name = Text(port.name());
        if (name.empty() && row) name = Lang(row->iName);
        mUnionProtInfoList.push_back({port.srlId(), port.portId(), port.galaxyId(), row ? row->iLevel : 0, name});
    }
    std::stable_sort(mUnionProtInfoList.begin(), mUnionProtInfoList.end(), BySerial);
}

// As with the union's ports, a null reply empties the list. Ports with a galaxy id of 0 or below
// are dropped; a row's click looks its galaxy up by that id. The level is fixed at 0, so these
// rows show the name alone, taken from the config only when the server sent none.
void UIUniverseToggleInfoWidget::OnS2CGetSelfPlayerStarPort(std::shared_ptr<game::pb::S2CGetSelfPlayerStarPort> ret) {
    HOTFIX_HOOK(WidgetMethod::OnS2CGetSelfPlayerStarPort, void, this, hotfix::Opaque(ret.get()));
    mPlayerProtInfoList.clear();
    if (!ret) return;
    for (const auto& port : ret->portInfos()) {
        if (port.galaxyId() <= 0) continue;
        std::string name = Text(port.name());
        if (name.empty()) {
            if (const auto row = CSV::CSVGalaxyPlayerPortConfig::Get(port.portId())) name = Lang(row->iName);
        }
        mPlayerProtInfoList.push_back({port.srlId(), port.portId(), port.galaxyId(), 0, name});
    }
    std::stable_sort(mPlayerProtInfoList.begin(), mPlayerProtInfoList.end(), BySerial);
}

}  // namespace UI
