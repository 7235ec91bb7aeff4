/*
 * Fills the hooks of the lower layers with adapters and lambdas that forward to the managers and
 * screens of the layers above. InstallLayerSeams runs the groups in turn: screens, battle core,
 * battle view and galaxy, then the single hooks and the generated function tables. The adapters
 * keep no state of their own; a call goes through a hotfix hook where there is one and then to the
 * manager's instance. The lambdas look up their target when they are called, not when they are
 * installed.
 */
#include "app/LayerSeams.h"

#include "app/AppMethodNumbers.h"
#include "app/ClientBattleCheckUnits.h"
#include "app/ClientBattleFieldFactory.h"
#include "app/ClientBattleFieldHooks.h"
#include "app/ClientBattleGuideActions.h"
#include "app/ClientFightDataSource.h"
#include "app/ClientGalaxySeams.h"
#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/BattleDataCheckManager.h"
#include "battle/core/BattleGuideMgr.h"
#include "battle/core/BattlePlayerPrefs.h"
#include "battle/core/CardModData.h"
#include "battle/core/GenCodeFuncs.h"
#include "battle/core/LogicBattleHandlers.h"
#include "battle/generated/GenCodeBuffFuncs.h"
#include "battle/generated/GenCodeCardFuncs.h"
#include "battle/generated/GenCodeSkillModFuncs.h"
#include "battle/units/CannonData.h"
#include "battle/units/DamageTestManager.h"
#include "battle/view/BattleViewServices.h"
#include "battle/weapons/BlackBoard.h"
#include "battle/weapons/BuffCmd.h"
#include "battle/weapons/BulletAttrData.h"
#include "battle/weapons/SkillAttrData.h"
#include "core/lua/LuaGameObjectHelper.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/stores/PictureRecordData.h"
#include "core/ui/DeviceNotch.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/tween/UIAnimation.h"
#include "services/platform/LoginManager.h"
#include "services/platform/SdkManager.h"
#include "services/characters/SpineManager.h"
#include "services/settings/SetBase.h"
#include "services/settings/SetManager.h"
#include "services/sound/ClickSound.h"
#include "services/sound/FmodManager.h"
#include "ui/battle/BarProgressItem.h"
#include "ui/battle/BattleScreenServices.h"
#include "ui/framework/ISoundSettings.h"
#include "ui/framework/ISpineCharacters.h"
#include "ui/framework/UICommonPop.h"
#include "ui/framework/UIRoot.h"
#include "ui/framework/UISound.h"

namespace app {
namespace {

// The screens' volume controls write through the player settings service.
class ClientSoundSettings final : public game::ISoundSettings {
public:
    void SetSoundSwitch(int32_t option, int32_t value) override {
        // The hook stands ahead of the forwarding call and gets the method number, the return
        // type, the object and the arguments, so a patch has its turn before the manager is
        // reached. The number must stay this method's own, and the type and arguments must follow
        // the signature when it changes.
        HOTFIX_HOOK(game::methods::ClientSoundSettings::SetSoundSwitch, void, this, option, value);
        game::SetManager::Instance().SetSoundSwitch(option, value);
    }
    void SetSoundVolume(int32_t option, float value) override {
        HOTFIX_HOOK(game::methods::ClientSoundSettings::SetSoundVolume, void, this, option, value);
        game::SetManager::Instance().SetSoundVolume(option, value);
    }
};

// The screens' skeletal characters are the character manager's.
class ClientSpineCharacters final : public game::ISpineCharacters {
public:
    int32_t CreatSpineInst(int32_t modelId, engine::Transform* parent, float durationTime, float delayTime,
                           int32_t panelType) override {
        // The return type is named here because the hook must be able to hand back an int32_t in
        // place of the manager's result.
        HOTFIX_HOOK(game::methods::ClientSpineCharacters::CreatSpineInst, int32_t, this, modelId, parent, durationTime,
                    delayTime, panelType);
        return game::SpineManager::Instance().CreatSpineInst(modelId, parent, durationTime, delayTime, panelType);
    }
    void SetAnimation(int32_t serializeId, const std::string& animName, bool isLoop, int32_t trackIndex) override {
        HOTFIX_HOOK(game::methods::ClientSpineCharacters::SetAnimation, void, this, serializeId, animName, isLoop,
                    trackIndex);
        game::SpineManager::Instance().SetAnimation(serializeId, animName, isLoop, trackIndex);
    }
    void RecycleItem(int32_t serializeId) override {
        HOTFIX_HOOK(game::methods::ClientSpineCharacters::RecycleItem, void, this, serializeId);
        game::SpineManager::Instance().RecycleItem(serializeId);
    }
};

// The battle view's music, shots, loops and hits are the sound manager's.
class ClientBattleViewSound final : public game::IBattleViewSound {
public:
    void PlaySound(int32_t soundId) override {
        HOTFIX_HOOK(game::methods::ClientBattleViewSound::PlaySound, void, this, soundId);
        game::FmodManager::Instance().PlaySound(soundId);
    }
    // A coroutine, unlike its neighbours: it suspends until the manager's own task is done and
    // then passes on its uint32_t, the type StopSoundBySrl takes. The sound id is a value
    // parameter, so it lives in the coroutine's frame across the wait.
    tasks::Task<uint32_t> PlayLoopSound(int32_t soundId) override {
        co_return co_await game::FmodManager::Instance().PlayLoopSound(soundId);
    }
    void StopSoundBySrl(uint32_t soundSrl) override {
        HOTFIX_HOOK(game::methods::ClientBattleViewSound::StopSoundBySrl, void, this, soundSrl);
        game::FmodManager::Instance().StopSoundBySrl(soundSrl);
    }
    void PlayBGM(int32_t soundId) override {
        HOTFIX_HOOK(game::methods::ClientBattleViewSound::PlayBGM, void, this, soundId);
        game::FmodManager::Instance().PlayBGM(soundId);
    }
};

void InstallUISeams() {
    // The installers get only addresses, so the adapters are function-local statics that last
    // until the process exits. Automatic objects would be gone when this function returns, and the
    // hooks would point at dead memory.
    static ClientBattleFieldHooks battleFieldHooks;
    static ClientSoundSettings soundSettings;
    static ClientSpineCharacters spineCharacters;
    game::AirShipBattleMgr::InstallBattleFieldHooks(&battleFieldHooks);
    game::ISoundSettings::Install(&soundSettings);
    game::ISpineCharacters::Install(&spineCharacters);
    // A plain function is enough here, as playing a click needs no adapter object.
    game::UISound::SetPlayer(&game::ClickSound::PlayUiSound);
    UI::BattleScreenServices::Install();
    // The request is taken by value so that its strings and actions can be moved into the pop-up
    // instead of copied. Each move takes a different member, so the order in which the arguments
    // are evaluated does not matter.
    game::LoginManager::SetCommonPopOpener([](game::CommonPopRequest pop) {
        return UI::UICommonPop::Open(std::move(pop.templatePath), std::move(pop.message), std::move(pop.title),
                                     std::move(pop.cancelLabel), std::move(pop.confirmLabel),
                                     std::move(pop.cancelAction), std::move(pop.confirmAction), pop.showCancel);
    });
    game::LuaGameObjectHelper::SetAnimationStopper([](engine::Component& component) {
        // The hook hands over a general component; one that is not a UIAnimation makes the cast
        // null and is left alone.
        if (auto* animation = dynamic_cast<tween::UIAnimation*>(&component)) animation->Stop();
    });
}

// What the battle core asks of the battle units and views, filled with the client's own.
void InstallBattleSeams() {
    // Static for the same reason as the screens' adapters: the battle core is given their
    // addresses.
    static ClientBattleFieldFactory battleFieldFactory;
    static ClientFightDataSource fightDataSource;
    static ClientBattleCheckUnits battleCheckUnits;
    static ClientBattleGuideActions battleGuideActions;
    game::AirShipBattleMgr::InstallBattleFieldFactory(&battleFieldFactory);
    game::IFightDataSource::Install(&fightDataSource);
    // This seam and the next are set on a manager's instance, where the two above go through
    // static installers.
    game::BattleDataCheckManager::Instance().SetBattleCheckUnits(&battleCheckUnits);
    game::BattleGuideMgr::Instance().SetActions(&battleGuideActions);
}

// What the battle view shows and plays through the layers above it: the bars' content,
// the scene camera the UI root keeps and the sound manager.
void InstallBattleViewSeams() {
    static ClientBattleViewSound sound;
    game::BattleViewServices::InstallSound(&sound);
    // Each call takes a BarProgressItem from the class pool; installing the hook spawns none.
    game::BattleViewServices::InstallBarItems(
        [] { return game::BrennoAsset::ObjectPoolManager::Instance().SpawnClass<UI::BarProgressItem>(); });
    // The root is asked for on every call, so one that appears after installation is found, and
    // one that has gone is not kept. Without a root the camera is null, which the caller has to
    // expect.
    game::BattleViewServices::InstallSceneCamera([]() -> engine::Camera* {
        const game::UIRoot* root = game::UIRoot::GetInstance();
        return root != nullptr ? root->GetSceneCamera() : nullptr;
    });
}

}  // namespace

// Run it before anything that calls through these hooks. A second call would pass the same static
// adapters again, since they are constructed only on the first.
void InstallLayerSeams() {
    InstallUISeams();
    InstallBattleSeams();
    InstallBattleViewSeams();
    InstallGalaxySeams();
    game::BattlePlayerPrefs::Install();
    // The damage test's result goes back to the battle handlers unchanged.
    game::LogicBattleHandlers::Install(
        [](const game::BattleData& data) { return game::DamageTestManager::Instance().CheckDamageTest(data); });
    // Skill modifiers take two tables, one for skills and one for bullets; the card functions
    // below take a single one.
    game::GenCodeSkillModFuncs::Install(game::GenCodeFuncs::ReviseSkillFuncDic(),
                                        game::GenCodeFuncs::ReviseBulletFuncDic());
    game::GenCodeCardFuncs::Install(game::GenCodeFuncs::CardModFuncDic());
    // The four tables are told apart by position: first add, interval, removal, repeated add. Keep
    // this order when changing the call.
    game::GenCodeBuffFuncs::Install(game::GenCodeFuncs::BuffFirstAddFuncDic(),
                                    game::GenCodeFuncs::BuffIntervalTimeFuncDic(),
                                    game::GenCodeFuncs::BuffRemoveFuncDic(), game::GenCodeFuncs::BuffMultiAddFuncDic());
    // Asked at each query, so device information that arrives after start still counts. Until then
    // the height is 0, as for a screen without a notch.
    game::DeviceNotch::SetSource([] {
        const auto& deviceInfo = game::SdkManager::deviceInfo;
        return deviceInfo ? deviceInfo->liuhaiping_height : 0;
    });
    // Lets the sound manager report a played voice to the picture records without naming that
    // store; the config row is passed on by reference.
    game::FmodManager::SetVoicePlayReporter(
        [](const game::CSV::CSVSoundConfig& row) { game::PictureRecordData::Instance().SoundPlayCall(row); });
    // Carries the quality setting to the battle manager, so the settings code need not know the
    // battle.
    game::QualitySet::SetBulletThumbnailSwitch(
        [](bool thumbnail) { game::AirShipBattleMgr::Instance().ChangeBulletIsThumbnail(thumbnail); });
}

}  // namespace app
