/*
 * Shows one spoken step of the battle tutorial and reports back when the player taps it away.
 * SetParam has to run first: it looks up the step's row and keeps the callback, and OnShow then
 * writes the texts and starts loading the character in the background. The cancellation source and
 * go_RoleGO track that load between OnShow, LoadRole and UnloadRole, so the close can come before
 * or after the model arrives.
 */
#include "ui/battle/GuideDialoguePop.h"

#include <any>

#include <fmt/format.h>

#include "config/tables/CSVAssetConfig.h"
#include "config/tables/CSVBattleGuideConfig.h"
#include "core/assets/AssetsManager.h"
#include "core/log/Log.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/LangText.h"
#include "ui/battle/UiBattlePopsMethodNumbers.h"
#include "ui/framework/UIBatteManager.h"
#include "ui/framework/UIScreenTable.h"

namespace UI {
namespace {

using Method = game::methods::GuideDialoguePop;

const bool kRegistered = [] {
    engine::ComponentFactory::Register<GuideDialoguePop>("GuideDialoguePop");
    game::UIScreenTable::Register<GuideDialoguePop>(GuideDialoguePop::kTemplateName);
    return true;
}();

}  // namespace

void GuideDialoguePop::SetParam(const game::ScreenParams& data) {
    HOTFIX_HOOK(Method::SetParam, void, this, hotfix::Opaque(&data));
    // The pointer form of any_cast gives null for another stored type instead of throwing. The id
    // must be stored as exactly int32_t; otherwise id 0 is looked up.
    const int32_t* guideId = data.empty() ? nullptr : std::any_cast<int32_t>(&data[0]);
    if (guideId == nullptr) game::Log::err("GuideDialoguePop: the first parameter is not a guide step id");
    battleGuideId = guideId != nullptr ? *guideId : 0;
    battleGuideConfig = game::CSV::CSVBattleGuideConfig::Get(battleGuideId);
    // The callback is optional, but it must be stored as std::function<void()>: a bare lambda in
    // the parameter does not match and is dropped without a log.
    const auto* complete = data.size() > 1 ? std::any_cast<std::function<void()>>(&data[1]) : nullptr;
    m_CompleteCall = complete != nullptr ? *complete : std::function<void()>();
}

void GuideDialoguePop::OnShow() {
    HOTFIX_HOOK(Method::OnShow, void, this);
    // Attached before the row check, so a dialogue without a row can still be tapped away and its
    // callback still runs.
    if (btn_MaskBtn) btn_MaskBtn->onClick().AddListener(ENGINE_DELEGATE(this, &GuideDialoguePop::OnMaskClick));
    if (!battleGuideConfig) {
        game::Log::err(fmt::format("GuideDialoguePop: no guide row {0}; the dialogue shows nothing", battleGuideId));
        return;
    }
    if (text_RoleName) text_RoleName->SetText(Lang(battleGuideConfig->iRoleName));
    if (text_Chat) text_Chat->SetText(Lang(battleGuideConfig->iDescription));
    m_CancellationTokenSource = std::make_unique<tasks::CancellationTokenSource>();
    tasks::Forget(LoadRole(m_CancellationTokenSource->Token()));
}

void GuideDialoguePop::OnClose() {
    HOTFIX_HOOK(Method::OnClose, void, this);
    if (btn_MaskBtn) btn_MaskBtn->onClick().RemoveAllListeners();
    UnloadRole();
}

void GuideDialoguePop::OnMaskClick() {
    HOTFIX_HOOK(Method::OnMaskClick, void, this);
    // The callback may open the next step's pop-up: take it before the dispose.
    std::function<void()> complete = std::move(m_CompleteCall);
    game::UIBatteManager::Instance().DisposePop<GuideDialoguePop>();
    if (complete) complete();
}

// The row and the parent are read before the co_await; after it the pop-up may be gone, so self is
// checked before go_RoleGO is written.
tasks::Task<> GuideDialoguePop::LoadRole(tasks::CancellationToken token) {
    const auto asset = game::CSV::CSVAssetConfig::Get(battleGuideConfig->iRole);
    if (!asset) {
        game::Log::err(fmt::format("GuideDialoguePop: no asset row {0} for the character", battleGuideConfig->iRole));
        co_return;
    }
    engine::Ref<GuideDialoguePop> self(this);
    engine::Ref<engine::GameObject> role =
        co_await game::AssetsManager::Instance().LoadPrefab(asset->sPath.value_or(""), trans_RoleParent.get(), 0);
    if (!role) co_return;
    if (token.IsCancellationRequested() || !self) {
        game::AssetsManager::Instance().DestroyPrefab(role.get());
        co_return;
    }
    go_RoleGO = role;
}

// Covers both states of the load: a model that has arrived is destroyed, and one still on its way
// is cancelled, for LoadRole to discard. A second call finds both fields empty and does nothing.
void GuideDialoguePop::UnloadRole() {
    HOTFIX_HOOK(Method::UnloadRole, void, this);
    if (go_RoleGO) {
        game::AssetsManager::Instance().DestroyPrefab(go_RoleGO.get());
        go_RoleGO = {};
    }
    if (m_CancellationTokenSource) {
        m_CancellationTokenSource->Cancel();
        m_CancellationTokenSource.reset();
    }
}

void GuideDialoguePop::ReadFields(const engine::FieldReader& fields) {
    btn_MaskBtn = fields.ComponentField<engine::Button>("btn_MaskBtn");
    trans_RoleParent = fields.ComponentField<engine::Transform>("trans_RoleParent");
    text_Chat = fields.ComponentField<engine::Text>("text_Chat");
    text_RoleName = fields.ComponentField<engine::Text>("text_RoleName");
}

}  // namespace UI
