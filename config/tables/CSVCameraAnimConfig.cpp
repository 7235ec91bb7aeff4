/*
 * Works out a camera row's zoom limit, where a galaxy skill buff can replace the configured
 * maximum, and binds that method.
 */
#include "config/tables/CSVCameraAnimConfig.h"

#include "config/tables/GalaxySkillBuffProvider.h"
#include "config/ConfigMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::CSV {
namespace {

constexpr int32_t kViewValueBuffType = 113;  // ESkillBuffType.ViewValue

}  // namespace

float CSVCameraAnimConfig::GetCameraSizeMax() const {
    HOTFIX_HOOK(methods::CSVCameraAnimConfig::GetCameraSizeMax, float, const_cast<CSVCameraAnimConfig*>(this));
    // The buff replaces the column instead of adding to it: with SizeMax 12.5, a buff of 15 gives
    // 15.0 and 0 gives 12.5.
    const int32_t buff = GetGalaxySkillBuffValue(kViewValueBuffType, 0);
    return buff > 0 ? static_cast<float>(buff) : fSizeMax;
}

CSV_TABLE_BINDING(CSVCameraAnimConfig) { cls.Method<&CSVCameraAnimConfig::GetCameraSizeMax>("GetCameraSizeMax"); }

}  // namespace game::CSV
