/*
 * Holds the non-template half of the voice records: the server's records fill a set of ids, and
 * playback consults it before reporting.
 */
#include "core/stores/PictureRecordData.h"

#include "core/log/Log.h"
#include "core/stores/StoresMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::PictureRecordData;

void PictureRecordData::AddRecord(int32_t type, int32_t param) {
    HOTFIX_HOOK(Method::AddRecord, void, this, type, param);
    if (type == VoiceRecordType) recordedIds.insert(param);
}

void PictureRecordData::ReportVoice(int32_t soundType, int32_t soundId) {
    HOTFIX_HOOK(Method::ReportVoice, void, this, soundType, soundId);
    // Tested before the sender, so a line that needs no report logs no error.
    if (soundType <= 0 || IsRecorded(soundId)) return;
    if (voiceSender == nullptr) {
        Log::err("PictureRecordData: no logic-server connection to report voice " + std::to_string(soundId));
        return;
    }
    // Until the server's notification arrives, playing the line again sends again.
    voiceSender->SendVoice(soundId);
}

void PictureRecordData::ChangeWithoutRecord() { Log::err("S2CPictureRecordChange without its record"); }

void PictureRecordData::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    recordedIds.clear();
}

}  // namespace game
