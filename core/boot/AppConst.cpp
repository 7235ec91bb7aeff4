#include "core/boot/AppConst.h"

#include "platform/engine/Application.h"

namespace game {

std::string AppConst::ProjectPath() { return engine::Application::dataPath() + "/../"; }

const std::map<std::string, std::string>& AppConst::TagDefine() {
    static const std::map<std::string, std::string> tags = {
        {"Cell", "Cell"}, {"Monster", "Monster"}, {"Pendant", "Pendant"}, {"Obstacle", "Obstacle"}, {"Antigen", "Antigen"},
    };
    return tags;
}

}  // namespace game
