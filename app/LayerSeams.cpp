#include "app/LayerSeams.h"

#include "battle/core/BattlePlayerPrefs.h"
#include "battle/core/CardModData.h"
#include "battle/core/GenCodeFuncs.h"
#include "battle/generated/GenCodeCardFuncs.h"
#include "battle/generated/GenCodeSkillModFuncs.h"
#include "battle/units/CannonData.h"
#include "battle/weapons/BulletAttrData.h"
#include "battle/weapons/SkillAttrData.h"
#include "core/stores/PictureRecordData.h"
#include "core/ui/DeviceNotch.h"
#include "services/platform/SdkManager.h"
#include "services/sound/FmodManager.h"

namespace app {

void InstallLayerSeams() {
    game::BattlePlayerPrefs::Install();
    game::GenCodeSkillModFuncs::Install(game::GenCodeFuncs::ReviseSkillFuncDic(),
                                        game::GenCodeFuncs::ReviseBulletFuncDic());
    game::GenCodeCardFuncs::Install(game::GenCodeFuncs::CardModFuncDic());
    game::DeviceNotch::SetSource([] {
        const auto& deviceInfo = game::SdkManager::deviceInfo;
        return deviceInfo ? deviceInfo->liuhaiping_height : 0;
    });
    game::FmodManager::SetVoicePlayReporter(
        [](const game::CSV::CSVSoundConfig& row) { game::PictureRecordData::Instance().SoundPlayCall(row); });
}

}  // namespace app
