/*
 * Records the order in which the window code runs a screen's hooks. A template overrides the hooks
 * of whichever framework base it is given and appends tag and hook name to one list shared by the
 * whole program; the concrete screens supply only the tag. Updates are counted instead of listed.
 * PanelA, PanelB and BlockingPanel are registered as components, and their templates attach them
 * by that name. Nothing here empties the journal, so a test that compares it whole has to clear it
 * first.
 */
#pragma once

// Screens of the tests: each writes its hooks to a shared journal, as "A.OnShow".

#include <any>
#include <string>
#include <vector>

#include "platform/engine/ComponentFactory.h"
#include "ui/framework/UIScreenBase.h"

namespace uitest {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

// The overrides do not call on to Base, so a screen built on this does nothing in its hooks but
// take notes.
template <class Base>
class Journaled : public Base {
public:
    void SetParam(const game::ScreenParams& data) override {
        // Only the first parameter is kept, and it must hold a std::string: any other type makes
        // any_cast throw. No parameters give an empty text.
        param = data.empty() ? std::string() : std::any_cast<std::string>(data.front());
        Note("SetParam");
    }
    void OnInit() override { Note("OnInit"); }
    void OnShow() override { Note("OnShow"); }
    void OnClose() override { Note("OnClose"); }
    void OnDispose() override { Note("OnDispose"); }
    void OnUpdate() override { ++updates; }

    std::string param;
    int updates = 0;

protected:
    virtual const char* Tag() const = 0;

private:
    void Note(const char* hook) { Journal().push_back(std::string(Tag()) + "." + hook); }
};

class PanelA : public Journaled<game::UIBattleBase> {
    const char* Tag() const override { return "A"; }
};
class PanelB : public Journaled<game::UIBattleBase> {
    const char* Tag() const override { return "B"; }
};
// Its full name is the one the galaxy bag has, so it blocks GetIsCanShow.
class BlockingPanel : public Journaled<game::UIBattleBase> {
public:
    static constexpr const char* TypeName() { return "UI.UIGalaxyBag"; }

private:
    const char* Tag() const override { return "Bag"; }
};
class PopP : public Journaled<game::UIPopupBase> {
    const char* Tag() const override { return "P"; }
};
class ResidentR : public Journaled<game::UIResidentBase> {
    const char* Tag() const override { return "R"; }
};

// The initialiser registers the types during static initialisation, once per program however many
// sources include the header.
inline const bool kTestScreensRegistered = [] {
    engine::ComponentFactory::Register<PanelA>("PanelA");
    engine::ComponentFactory::Register<PanelB>("PanelB");
    engine::ComponentFactory::Register<BlockingPanel>("BlockingPanel");
    return true;
}();

// A screen template: a stretched root carrying `component` (none when empty).
inline std::string ScreenTemplate(const std::string& name, const std::string& component) {
    // The leading comma belongs to the optional part, so leaving the part out still gives valid
    // JSON.
    const std::string components = component.empty() ? "" : R"(, "components": [{"type": ")" + component + R"("}])";
    return R"({"name": ")" + name + R"(", "layer": 5, "rectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1]})" +
           components + R"(, "children": [{"name": "Title", "rectTransform": {"sizeDelta": [100, 40]}}]})";
}

// The popup and the resident carry no component in their templates, unlike the three panels.
inline const std::map<std::string, std::string> kScreenTemplates{
    {"UI/Prefabs/test/panelA.prefab", ScreenTemplate("panelA", "PanelA")},
    {"UI/Prefabs/test/panelB.prefab", ScreenTemplate("panelB", "PanelB")},
    {"UI/Prefabs/test/bag.prefab", ScreenTemplate("bag", "BlockingPanel")},
    {"UI/Prefabs/test/popP.prefab", ScreenTemplate("popP", "")},
    {"UI/Prefabs/test/residentR.prefab", ScreenTemplate("residentR", "")},
};

}  // namespace uitest
