#include "app/LayerSeams.h"

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/BattlePlayerPrefs.h"
#include "core/stores/PictureRecordData.h"
#include "core/ui/DeviceNotch.h"
#include "services/platform/SdkManager.h"
#include "services/settings/SetBase.h"
#include "services/sound/FmodManager.h"

namespace app {

void InstallLayerSeams() {
    game::BattlePlayerPrefs::Install();
    game::DeviceNotch::SetSource([] {
        const auto& deviceInfo = game::SdkManager::deviceInfo;
        return deviceInfo ? deviceInfo->liuhaiping_height : 0;
    });
    game::FmodManager::SetVoicePlayReporter(
        [](const game::CSV::CSVSoundConfig& row) { game::PictureRecordData::Instance().SoundPlayCall(row); });
    game::QualitySet::SetBulletThumbnailSwitch(
        [](bool thumbnail) { game::AirShipBattleMgr::Instance().ChangeBulletIsThumbnail(thumbnail); });
}

}  // namespace app
