#pragma once

#include <functional>
#include <memory>

#include "core/assets/IAssetCatalogue.h"
#include "core/boot/IUpdater.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/tasks/Task.h"

namespace game {

// The boot object, on the first scene's object beside the Updater, never destroyed.
// On creation it prepares the process (task errors to the log, the debug console, the
// SDK bridge, background running, no screen sleep) and registers for HotUpdateFinish;
// when the scene starts it awaits the updater and starts the game: at once outside
// the Build mode, on HotUpdateFinish in it. Starting the game prepares the message
// serialiser, the asset manager, the method patch, the Lua main script and the sound
// banks, in this order, then hides the boot canvas. Main thread only; no patch hooks.
class Init : public engine::Behaviour {
public:
    // What the boot calls above the core, installed by the client before the first
    // scene: the SDK bridge's Initialize, the serialiser's Init, the sound manager's
    // Initialize and the content catalogue that the asset manager reads (its load mode
    // is the one the boot waits on).
    struct Services {
        std::function<void()> SdkInitialize;
        std::function<void()> SerializerInit;
        std::function<tasks::Task<>()> SoundInitialize;
        std::shared_ptr<IAssetCatalogue> AssetCatalogue;
    };
    static void SetServices(Services services);

    // The boot canvas, set where the scene is built.
    engine::Ref<engine::Canvas> canvas;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    tasks::Task<> CheckHotUpdate();
    void OnHotUpdateFinish();
    tasks::Task<> StartGame();
    void SetGameSettings();

    IUpdater* Updater() const { return m_Updater; }
    // Whether a step of the game start failed (the boot canvas then stays shown).
    bool StartFailed() const { return m_StartFailed; }

private:
    tasks::Task<> StartGameSteps();

    IUpdater* m_Updater = nullptr;
    bool m_StartFailed = false;
};

}  // namespace game
