#pragma once

#include <cstdint>

namespace game {

// How the client loads its assets; a build setting of the channel settings.
enum class EAssetLoadMode : int32_t {
    Delelop = 0,   // loose files of the working copy, no update
    NewLocal = 1,  // packaged bundles only, no update
    Build = 2,     // packaged and downloaded bundles, with the start-up update
    MiniGame = 3,  // no start-up update; the shader and Lua bundles come by web request
};

// How a game path maps to an asset path inside the bundles.
enum class EAssetType : int32_t {
    Normal = 0,
    Lua = 1,
    SpriteAtlas = 2,
    CSharpPatch = 3,
    CompiledPatch = CSharpPatch,  // the method patch file, as the asset loaders name it
};

}  // namespace game
