#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "config/tables/CSVGuideConfig.h"
#include "core/boot/IClear.h"
#include "core/boot/TSingletonComponent.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lua/Lua.h"
#include "platform/tasks/Task.h"
#include "ui/framework/GuidePanel.h"
#include "ui/framework/UITouchPanel.h"

namespace UI {

// The compiled side of the tutorial guide: it loads the guide panel and the touch
// panel into the UI root's "GuideLayer", keeps the steps the player reached, works out
// where a check group's guide starts, answers the Lua side's questions about the
// current step, and passes the panel's events to the Lua functions of the table the
// scripts hand over (each fetched by name on first use, then kept). Lua calls made
// before a table is set, and panel calls before the panel has loaded, do nothing.
class GuideManager : public game::TSingletonComponent<GuideManager>, public game::IClear {
public:
    using Row = game::CSV::CSVGuideConfig::Ptr;

    lua::Table guidePanelLua;
    lua::Function finishGuide;
    lua::Function sendFinish;
    lua::Function getComponentPos;
    lua::Function onClickArea;
    lua::Function m_LuaSetGuideId;
    lua::Function getComponentSize;
    engine::Ref<GuidePanel> m_panel;
    engine::Ref<UITouchPanel> m_touchPanel;
    bool continueGuide = false;
    int64_t guideStartTime = 0;
    std::string touchPanelPath = "UI/Prefabs/touch/touchPanel.prefab";
    std::string panelPath = "UI/Prefabs/guide/GuidePanel.prefab";
    int32_t CurGuideId = 0;
    std::vector<Row> guides;

    static constexpr float kMaxPanelWidth = 1420.0f;
    static constexpr float kMaxPanelHeight = 2596.0f;

    void SetLuaTable(const lua::Table& table);
    // Both loads start; neither is awaited.
    void InitGuidePanel();
    void InitTouchPanel();
    GuidePanel* Panel() const { return m_panel.get(); }
    UITouchPanel* TouchPanel() const { return m_touchPanel.get(); }
    bool ContinueGuide() const { return continueGuide; }
    void SetContinue(bool value);

    void AddGuideId(int32_t guideId);
    void SetGuideInfo(int32_t dungeonId);
    void SetGuideId(int32_t guideId);
    void ShowGuideUI();
    void HideGuide();
    void ClearGuide();
    bool IsGuiding();
    bool GetState();
    bool GetChapterState();
    int32_t GetCurGuideId();
    int32_t GetTriggerType();
    std::vector<int32_t> GetTriggerParam();
    int32_t GetFinishType();
    std::vector<int32_t> GetFinishParam();
    bool CheckDataIsNull() const { return guides.empty(); }
    void TouchPanelShowGuide(bool isShow, float x, float y);

    void GetComponentInfo(int32_t guideId, const std::string& componentPath, engine::Vector3& pos,
                          engine::Vector2& size);
    void LuaClickArea();
    void LuaSetGuideId(int32_t guideId);
    void SendFinish(int32_t guideId);
    // Fetches "FinishCurGuide" once; never calls it.
    void FinishGuide();
    void SendContinueFight() {}
    void CallLuaBtMethodName(const std::string&) {}

    // Forgets the reached steps; the panels, the table and the functions stay.
    void Clear() override;

private:
    tasks::Task<> LoadGuidePanel();
    tasks::Task<> LoadTouchPanel();
    // The function of the table by name, fetched once.
    lua::Function& Fetch(lua::Function& cache, const char* name);
};

}  // namespace UI
