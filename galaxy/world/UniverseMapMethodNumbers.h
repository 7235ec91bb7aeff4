#pragma once

// The patch-hook numbers of the universe map: its nodes, constellation labels, click
// forwarder and the universe controller's map operations (block 1003000-1003499, 100
// per class). The controller's scene operations keep their numbers in
// GalaxyWorldMethodNumbers.h.

#include <cstdint>

namespace game::methods {

enum class GalaxyPoint : std::int32_t {
    Init = 1003001,
    OnLoadComplete,
    SetName,
    SetNameActive,
    SetPosActive,
    SetLines,
    DrawCubicBezierCurve,
    CalculatePointAtFourThirds,
    CalculateCubicBezierPoint,
    RepeatLineTexture,
    ShowBattleSun,
    SetUnionName,
    OnEventClickHandler,
    Clear,
    InstallGalaxyInfoPop,
};
enum class Constellation : std::int32_t {
    Init = 1003101,
};
enum class EventClick : std::int32_t {
    OnPointerClick = 1003201,
    AddListener,
    RemoveListener,
};
enum class UniverseMap : std::int32_t {
    GetGalaxy = 1003301,
    LineTemplate,
    SetLineAsset,
    OnUnionNameActiveHandler,
    OnGalaxyNameActiveHandler,
    OnConstellationNameActiveHandler,
    BuildMap,
    ApplyStoredToggles,
    DisposeMap,
    HasDrawnLink,
    RecordLink,
};

}  // namespace game::methods
