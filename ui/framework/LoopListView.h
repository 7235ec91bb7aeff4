#pragma once

// A recycling scroll list: cells by index, a cell count and a provider that makes or
// re-binds the cell of an index. Setting the count takes every shown cell back into the
// pool of its template and asks the provider for each index in order (headless, every
// index is visible). Cells are copies of the list's cell templates (the "templates" field,
// hidden when the list wakes) under the list's content; a pooled cell is handed out again
// before a new copy is made.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/template/SerializedFields.h"

namespace UI {

class LoopListView : public engine::Behaviour, public engine::ISerializedFields {
public:
    // The cell of an index, or null for none.
    using Provider = std::function<engine::GameObject*(LoopListView& list, int32_t index)>;

    // {"templates": [{"object": path}], "content": {"object": path}}; the content is the
    // list's own node when unset.
    void ReadFields(const engine::FieldReader& fields) override;
    void Awake() override;

    void InitListView(int32_t count, Provider provider);
    // Takes the shown cells back and asks for `count` cells; the scroll position goes back
    // to the start either way (headless there is none).
    void SetListItemCount(int32_t count, bool resetPos = true);
    // A cell of the named template, pooled or new; null (logged) for an unknown name.
    engine::GameObject* NewListViewItem(const std::string& templateName);

    int32_t ItemTotalCount() const { return m_ItemTotalCount; }
    const std::vector<engine::Ref<engine::GameObject>>& ShownItems() const { return m_Shown; }
    const std::vector<engine::Ref<engine::GameObject>>& Templates() const { return m_Templates; }

private:
    void RecycleAll();

    std::vector<engine::Ref<engine::GameObject>> m_Templates;
    engine::Ref<engine::Transform> m_Content;
    Provider m_Provider;
    int32_t m_ItemTotalCount = 0;
    std::vector<engine::Ref<engine::GameObject>> m_Shown;
    std::map<std::string, std::vector<engine::Ref<engine::GameObject>>> m_Pool;
    std::map<int32_t, std::string> m_TemplateOf;
};

}  // namespace UI
