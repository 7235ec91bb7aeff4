#pragma once

#include <string>

#include "core/assets/IAssetLoader.h"

namespace game {

// One completed load waiting in the asset manager's queue for its callback. Pooled
// by AssetInfo.
class ActionRequest {
public:
    // `counted`: the load raised the manager's loading counts, which the drain lowers.
    void Init(std::string path, std::string assetName, engine::Object* asset, AssetAction action, bool counted = true);

    // The game path of the request that started the bundle load.
    const std::string& Path() const { return m_Path; }
    // The in-bundle path of the asset.
    const std::string& AssetName() const { return m_AssetName; }
    engine::Object* Obj() const { return m_Obj.get(); }
    bool Counted() const { return m_Counted; }

    // The callback with the asset; with null, when there is no live asset (after an
    // error naming the paths, with `reportMissing`), so that whoever waits learns that
    // nothing comes.
    void Execute(bool reportMissing = true);
    void Dispose();

    AssetAction m_Action;

private:
    std::string m_Path;
    std::string m_AssetName;
    engine::Ref<engine::Object> m_Obj;
    bool m_Counted = true;
};

}  // namespace game
