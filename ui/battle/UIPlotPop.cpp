/*
 * Plays a chain of talk rows, one line per tap. Awake records where the two character holders
 * stand, SetParam stores the first talk id and OnShow displays it, so they must run in that order.
 * From then on RefreshUI is the one step: it loads a row, remembers the id that follows, swaps the
 * character and fills the texts, while OnClickNext either calls it again or closes the pop. The
 * instance id of the current character is shared state: RecycleRole gives it back before a new one
 * is made and again on close.
 */
#include "ui/battle/UIPlotPop.h"

#include <any>

#include <fmt/format.h>

#include "config/tables/CSVTalkConfig.h"
#include "core/log/Log.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/ui/Button.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/LangText.h"
#include "ui/battle/UiBattlePopsMethodNumbers.h"
#include "ui/framework/ISpineCharacters.h"
#include "ui/framework/UIBatteManager.h"
#include "ui/framework/UIScreenTable.h"

namespace UI {
namespace {

using Method = game::methods::UIPlotPop;

// The button the template binds to the next line.
constexpr const char* kNextButton = "bg_mask";

// Runs during static initialization, so both the component name and the screen name resolve before
// the pop is first opened.
const bool kRegistered = [] {
    engine::ComponentFactory::Register<UIPlotPop>("UIPlotPop");
    game::UIScreenTable::Register<UIPlotPop>(UIPlotPop::kTemplateName);
    return true;
}();

// The child at the path below the root, found once and kept.
template <class T>
T* Kept(engine::Ref<T>& kept, engine::Transform* root, const char* path) {
    // A failed search is not remembered: the Ref stays empty and the next call searches again, so
    // callers must test the result for null.
    if (kept) return kept.get();
    engine::Transform* child = root->Find(path);
    // A Transform is the found node itself, so it needs no component look-up; other types are
    // fetched from the node and may be absent there.
    if constexpr (std::is_same_v<T, engine::Transform>) {
        kept = engine::Ref<T>(child);
    } else {
        kept = engine::Ref<T>(child != nullptr ? child->GetComponent<T>() : nullptr);
    }
    return kept.get();
}

// The offset of a talk row: empty for none, else two whole numbers joined by "#".
engine::Vector3 OffsetOf(const game::CSV::CSVTalkConfig& row) {
    const std::string text = row.sOffset.value_or("");
    if (text.empty()) return {};
    const std::vector<std::string> parts = game::Split(text, '#');
    int32_t dx = 0;
    int32_t dy = 0;
    // "30#20" becomes (30, 20, 0). "30" alone or "a#20" is logged and gives no offset, so a bad
    // row still shows its line. Parts after the second are ignored.
    if (parts.size() < 2 || !game::TryParseInt(parts[0], dx) || !game::TryParseInt(parts[1], dy)) {
        game::Log::err(
            fmt::format("UIPlotPop: the offset \"{0}\" of talk {1} is not x#y; no offset", text, row.iTalkID));
        return {};
    }
    return {static_cast<float>(dx), static_cast<float>(dy), 0.0f};
}

}  // namespace

engine::Text* UIPlotPop::txtRoleName() { return Kept(m_txtRoleName, transform(), "bg_mask/img_talk/txt_name"); }
engine::Text* UIPlotPop::txtContent() { return Kept(m_txtContent, transform(), "bg_mask/img_talk/txt_talk"); }
engine::Transform* UIPlotPop::leftRoleRect() { return Kept(m_leftRoleRect, transform(), "bg_mask/role/role_left"); }
engine::Transform* UIPlotPop::rightRoleRect() { return Kept(m_rightRoleRect, transform(), "bg_mask/role/role_right"); }

// The holders must be measured before RefreshUI first moves or scales them, since later lines are
// computed from these recorded values and not from where the previous line left them.
void UIPlotPop::Awake() {
    HOTFIX_HOOK(Method::Awake, void, this);
    if (engine::Transform* right = rightRoleRect()) {
        initScale = right->localScale();
        rightInitPos = right->localPosition();
    }
    if (engine::Transform* left = leftRoleRect()) leftInitPos = left->localPosition();
    // A tap anywhere on the mask shows the next line.
    if (engine::Transform* mask = transform()->Find(kNextButton)) {
        if (auto* next = mask->GetComponent<engine::Button>())
            next->onClick().AddListener(ENGINE_DELEGATE(this, &UIPlotPop::OnClickNext));
    }
}

void UIPlotPop::SetParam(const game::ScreenParams& data) {
    HOTFIX_HOOK(Method::SetParam, void, this, hotfix::Opaque(&data));
    // The pointer form of any_cast gives null instead of throwing, and it matches the exact type:
    // a talk id passed as uint32_t or int64_t is refused too. The id then falls back to 0.
    const int32_t* talkId = data.empty() ? nullptr : std::any_cast<int32_t>(&data[0]);
    if (talkId == nullptr) game::Log::err("UIPlotPop: the first parameter is not a talk id");
    talkIdParam = talkId != nullptr ? *talkId : 0;
}

void UIPlotPop::OnShow() {
    HOTFIX_HOOK(Method::OnShow, void, this);
    game::Log::d(fmt::format("UIPlotPop: the story pop opened at talk {0}", talkIdParam));
    RefreshUI(talkIdParam);
}

void UIPlotPop::OnClose() {
    HOTFIX_HOOK(Method::OnClose, void, this);
    RecycleRole();
    game::Log::d(fmt::format("UIPlotPop: the story pop closed after talk {0}", m_curTalkId));
}

// A next id of 0 marks the end of the chain, both for a last row and after a missing one.
void UIPlotPop::OnClickNext() {
    HOTFIX_HOOK(Method::OnClickNext, void, this);
    if (m_nextTalkId != 0) {
        RefreshUI(m_nextTalkId);
    } else {
        OnClickExitPlot();
    }
}

void UIPlotPop::OnClickExitPlot() {
    HOTFIX_HOOK(Method::OnClickExitPlot, void, this);
    game::UIBatteManager::Instance().ClosePop<UIPlotPop>();
}

// An id of 0 means no character is held. Clearing it after the return makes a second call
// harmless, as when OnClose follows a line that showed none.
void UIPlotPop::RecycleRole() {
    if (m_instId == 0) return;
    if (game::ISpineCharacters* characters = game::ISpineCharacters::Current()) characters->RecycleItem(m_instId);
    m_instId = 0;
}

// Starts from the recorded positions, so offsets do not add up: a holder recorded at x 100 stands
// at 130 for an offset of 30, and at 110 when the next line has 10.
void UIPlotPop::PlaceRoles(engine::Vector3 offset) {
    if (engine::Transform* right = rightRoleRect()) right->SetLocalPosition(rightInitPos + offset);
    if (engine::Transform* left = leftRoleRect()) left->SetLocalPosition(leftInitPos + offset);
}

void UIPlotPop::RefreshUI(int32_t talkId) {
    HOTFIX_HOOK(Method::RefreshUI, void, this, talkId);
    const auto row = game::CSV::CSVTalkConfig::Get(talkId);
    // Returns before anything on screen changes, so the previous line and its character stay
    // visible until that tap.
    if (!row) {
        // The chain cannot go on: the next tap closes the pop.
        game::Log::err(fmt::format("UIPlotPop: no talk row {0}; the story ends", talkId));
        m_nextTalkId = 0;
        return;
    }
    m_curTalkId = talkId;
    m_nextTalkId = row->iNextText;
    rolePos = static_cast<ERolePosition>(row->iPosition);
    // The old character goes back before its id is overwritten below; otherwise it could no longer
    // be returned.
    RecycleRole();
    // Positions other than 1 and 2 give no holder, so the line is shown without a character and
    // the instance id stays 0.
    engine::Transform* holder = rolePos == ERolePosition::Right  ? rightRoleRect()
                                : rolePos == ERolePosition::Left ? leftRoleRect()
                                                                 : nullptr;
    game::ISpineCharacters* characters = game::ISpineCharacters::Current();
    if (holder != nullptr) {
        if (characters != nullptr) {
            m_instId = characters->CreatSpineInst(row->iModelID, holder, 0.0f, 0.0f, 0);
        } else {
            game::Log::err("UIPlotPop: no skeletal characters are installed; the line shows no character");
        }
    }
    PlaceRoles(OffsetOf(*row));
    // Multiplies the recorded scale, not the current one, so a row with scale 1 restores the
    // original size after a row with 2.
    const engine::Vector3 scale = initScale * row->fScale;
    if (engine::Transform* right = rightRoleRect()) right->SetLocalScale(scale);
    if (engine::Transform* left = leftRoleRect()) left->SetLocalScale(scale);
    if (characters != nullptr) characters->SetAnimation(m_instId, row->sAnimations.value_or(""), false, 0);
    if (engine::Text* name = txtRoleName()) name->SetText(Lang(row->iName));
    if (engine::Text* content = txtContent()) content->SetText(Lang(row->iText));
}

}  // namespace UI
