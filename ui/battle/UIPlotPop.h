#pragma once

// A chain of story lines from the talk table: each line shows a skeletal character on the
// left or the right (or none), a name and a text; a tap shows the next line until a line
// without a next one, whose tap closes the pop. Both character holders move by the line's
// offset and take its scale times the right holder's scale recorded at creation. Opened
// with the first talk id; closing always returns the character.

#include <cstdint>

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/ui/Text.h"
#include "ui/framework/UIScreenBase.h"

namespace UI {

class UIPlotPop final : public game::UIPopupBase {
public:
    static constexpr const char* kTemplateName = "plot/UIPlotPop";

    enum class ERolePosition : int32_t { Left = 1, Right = 2 };

    void Awake() override;
    void SetParam(const game::ScreenParams& data) override;
    void OnClickNext();
    void OnClickExitPlot();

    int32_t CurTalkId() const { return m_curTalkId; }
    int32_t InstId() const { return m_instId; }

    engine::Text* txtRoleName();
    engine::Text* txtContent();
    engine::Transform* leftRoleRect();
    engine::Transform* rightRoleRect();

protected:
    void OnShow() override;
    void OnClose() override;

private:
    void RefreshUI(int32_t talkId);
    void RecycleRole();
    // Both holders at their recorded positions moved by the offset.
    void PlaceRoles(engine::Vector3 offset);

    engine::Ref<engine::Text> m_txtRoleName;
    engine::Ref<engine::Text> m_txtContent;
    engine::Ref<engine::Transform> m_leftRoleRect;
    engine::Ref<engine::Transform> m_rightRoleRect;
    int32_t m_curTalkId = 0;
    ERolePosition rolePos = ERolePosition::Left;
    int32_t m_instId = 0;
    int32_t m_nextTalkId = 0;
    engine::Vector3 rightInitPos;
    engine::Vector3 leftInitPos;
    engine::Vector3 initScale;
    int32_t talkIdParam = 0;
};

}  // namespace UI
