#pragma once

// The battle's view as the logic tests see it: a real presenter bridge whose handlers
// write each command as one line ("AirShipSyncPos 1 (0,-5)"), and the registry's view
// commands sent through the same bridge by the core's proxy. A disabled bridge records
// nothing, as a logic-only battle shows nothing. Add a row to Init for each new command
// a battle sends.

#include <string>
#include <vector>

#include "battle/core/BridgeFighterPresenter.h"
#include "battle/core/IBattleViewParts.h"
#include "battle/core/PresenterBridge.h"

namespace game::battletest {

class RecordingPresenter final : public IBattleFieldPresenter {
public:
    using F = EBattleFieldPresenterFunc;

    void Init(IBattleFieldRender&) override;
    void Clear() override { m_Bridge.Clear(); }
    IFighterPresenter* FighterPresenter() override { return &m_Proxy; }
    PresenterBridge* GetPresenterBridge() override { return &m_Bridge; }
    void SetEnable(bool enable) override { m_Bridge.SetEnable(enable); }

    // The lines recorded, oldest first.
    const std::vector<std::string>& Lines() const { return m_Lines; }
    // The lines of one command's name.
    std::vector<std::string> LinesOf(const std::string& name) const;
    void Forget() { m_Lines.clear(); }

private:
    void RecordPlanes();

    template <class... Args>
    void Record(F id, const char* name);

    PresenterBridge m_Bridge;
    BridgeFighterPresenter m_Proxy{m_Bridge};
    std::vector<std::string> m_Lines;
};

}  // namespace game::battletest
