/*
 * Builds a planet from its server record and its config row, then lets the model load on its own.
 * Init settles the record, the row, the game object and the position before it starts the load,
 * and OnLoadComplete later sets the scale from the row.
 */
#include "galaxy/objects/GalaxyPlanet.h"

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "core/log/Log.h"
#include "core/util/NumberParse.h"
#include "galaxy/objects/GalaxyObjectsMethodNumbers2.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "platform/engine/Random.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::GalaxyPlanet;

namespace {

// "min#max" draws uniformly between the two (an unparsable part is 0); anything else is 1.
float DrawScale(std::string_view size) {
    const std::size_t split = size.find('#');
    // A second '#' also disqualifies the text: "0.8#1.2" draws from 0.8 to 1.2, while "1#2#3"
    // gives 1.
    if (split == std::string_view::npos || size.find('#', split + 1) != std::string_view::npos) return 1.0f;
    float low = 0.0f;
    float high = 0.0f;
    if (!TryParseFloat(size.substr(0, split), low)) low = 0.0f;
    if (!TryParseFloat(size.substr(split + 1), high)) high = 0.0f;
    return engine::Random::Range(low, high);
}

}  // namespace

std::int32_t GalaxyPlanet::Priority() const {
    HOTFIX_HOOK(Method::Priority, std::int32_t, this);
    return 0;
}

// The row is looked up before anything is stored, so a failed Init leaves the planet as it was.
// True means only that the load has begun, not that the model is there.
bool GalaxyPlanet::Init(const pb::ProtoPlanetInfo& data) {
    HOTFIX_HOOK(Method::Init, bool, this, data);
    CSV::CSVGalaxyPlanetConfig::Ptr conf = CSV::CSVGalaxyPlanetConfig::Get(data.planetId());
    if (!conf) {
        Log::err(fmt::format("星球 {0} 没有配置, 不显示", data.planetId()));
        return false;
    }
    // A copy of its own, since the caller's record is only borrowed for the call.
    Data = std::make_shared<pb::ProtoPlanetInfo>(data);
    Conf = std::move(conf);
    SetGameObject(engine::GameObject::Create(fmt::format("planet_{0}", Conf->iID)));
    // GetPortPos reads Data, so this must follow its assignment.
    SetCoord(GetPortPos());
    tasks::Forget(Load(Conf->iModle));
    return true;
}

// Swaps the two pointers only; position, model and scale stay as they are. Either may be null,
// which the readers of Data and Conf allow for.
void GalaxyPlanet::SetConfData(CSV::CSVGalaxyPlanetConfig::Ptr conf, std::shared_ptr<pb::ProtoPlanetInfo> data) {
    HOTFIX_HOOK(Method::SetConfData, void, this, hotfix::Opaque(conf.get()), hotfix::Opaque(data.get()));
    Conf = std::move(conf);
    Data = std::move(data);
}

engine::Vector2 GalaxyPlanet::GetPortPos() const {
    HOTFIX_HOOK(Method::GetPortPos, engine::Vector2, this);
    const pb::Pos* pos = Data ? Data->pos() : nullptr;
    return pos != nullptr ? engine::Vector2(pos->x(), pos->y()) : engine::Vector2();
}

void GalaxyPlanet::OnLoadComplete() {
    HOTFIX_HOOK(Method::OnLoadComplete, void, this);
    // DrawScale views a temporary string that lives until this statement ends, so it must not keep
    // the view.
    SetLoadedScale(DrawScale(Conf ? Conf->sSize.value_or("") : std::string()));
}

void GalaxyPlanet::ShowNotice(GalaxyPlayerManager& state, bool bShow) {
    HOTFIX_HOOK(Method::ShowNotice, void, this, hotfix::Opaque(&state), bShow);
    state.ShowGalaxyPlant(bShow, Data);
}

}  // namespace game
