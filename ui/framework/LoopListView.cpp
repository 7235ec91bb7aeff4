/*
 * Fills a list by asking a provider for one cell per index, reusing cells shown before.
 * `ReadFields` has to run before `Awake`, which hides the templates it collected; `InitListView`
 * then stores the provider and does the first fill. Each refill moves the shown cells into
 * per-template pools, which `NewListViewItem` tries before it clones.
 */
#include "ui/framework/LoopListView.h"

#include "core/log/Log.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/template/ObjectTemplate.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/framework/UiFrameworkMethodNumbers.h"

namespace UI {
namespace {

using Method = game::methods::LoopListView;

const bool kRegistered = [] {
    engine::ComponentFactory::Register<LoopListView>("LoopListView");
    return true;
}();

}  // namespace

void LoopListView::ReadFields(const engine::FieldReader& fields) {
    for (engine::GameObject* cell : fields.ObjectListField("templates")) m_Templates.emplace_back(cell);
    if (engine::GameObject* content = fields.ObjectField("content")) m_Content = content->transform();
}

void LoopListView::Awake() {
    HOTFIX_HOOK(Method::Awake, void, this);
    if (!m_Content) m_Content = transform();
    for (const auto& cell : m_Templates) {
        if (cell) cell->SetActive(false);
    }
}

void LoopListView::InitListView(int32_t count, Provider provider) {
    HOTFIX_HOOK(Method::InitListView, void, this, count);
    m_Provider = std::move(provider);
    SetListItemCount(count, true);
}

void LoopListView::SetListItemCount(int32_t count, bool /*resetPos*/) {
    HOTFIX_HOOK(Method::SetListItemCount, void, this, count);
    // Runs before the provider is asked, so the old cells are ready for reuse: going from 3 cells
    // to 5 with one template and no others pooled takes 3 old cells and 2 clones.
    RecycleAll();
    m_ItemTotalCount = count;
    if (!m_Provider) return;
    for (int32_t index = 0; index < count; ++index) {
        engine::GameObject* cell = m_Provider(*this, index);
        if (cell == nullptr) continue;
        cell->SetActive(true);
        // Only cells the provider returns are tracked; one it takes from `NewListViewItem` but
        // does not return never reaches a pool.
        m_Shown.emplace_back(cell);
    }
}

engine::GameObject* LoopListView::NewListViewItem(const std::string& templateName) {
    HOTFIX_HOOK(Method::NewListViewItem, engine::GameObject*, this, templateName);
    std::vector<engine::Ref<engine::GameObject>>& pool = m_Pool[templateName];
    while (!pool.empty()) {
        // `RecycleAll` fills the pool in index order and this empties it from the back, so index 0
        // can get the cell that was last; the provider must rebind all of a cell's content.
        engine::Ref<engine::GameObject> cell = pool.back();
        pool.pop_back();
        if (cell) return cell.get();
    }
    for (const auto& cellTemplate : m_Templates) {
        if (!cellTemplate || cellTemplate->name() != templateName) continue;
        engine::GameObject* cell = engine::ObjectTemplate::Clone(*cellTemplate, m_Content.get());
        if (cell == nullptr) return nullptr;
        // `RecycleAll` chooses the pool by this entry.
        m_TemplateOf[cell->GetInstanceID()] = templateName;
        return cell;
    }
    game::Log::err("LoopListView: no cell template named " + templateName);
    return nullptr;
}

void LoopListView::RecycleAll() {
    HOTFIX_HOOK(Method::RecycleAll, void, this);
    for (const auto& cell : m_Shown) {
        if (!cell) continue;
        cell->SetActive(false);
        m_Pool[m_TemplateOf[cell->GetInstanceID()]].push_back(cell);
    }
    m_Shown.clear();
}

}  // namespace UI
