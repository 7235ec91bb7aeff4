#pragma once

#include <cstdint>
#include <unordered_set>

#include "core/boot/IClear.h"
#include "core/boot/TSingleton.h"

namespace game {

// Reports a voice line heard for the first time to the logic server (the request
// C2SVoice); the network installs it on its logic-server proxy.
class IVoiceRecordSender {
public:
    virtual ~IVoiceRecordSender() = default;
    virtual void SendVoice(int32_t voiceId) = 0;
};

// Which voice lines the server has already recorded for the player. The message and
// design-table types live above the core, so the operations that take them are
// templates over what they read: a record's type() and param(), a sound row's iType
// and iSoundID.
class PictureRecordData : public TSingleton<PictureRecordData>, public IClear {
public:
    // Records of this type are voice lines; their param is the sound id.
    static constexpr int32_t VoiceRecordType = 3;

    // Every record of `data.record()` (S2CPictureRecordInfo).
    template <class Info>
    void OnS2CPictureRecordInfo(const Info& data) {
        for (const auto& record : data.record()) AddRecord(record.type(), record.param());
    }
    // The one record of `data.record()` (S2CPictureRecordChange); a message without
    // it is logged and changes nothing.
    template <class Change>
    void OnS2CPictureRecordChange(const Change& data) {
        if (const auto* record = data.record())
            AddRecord(record->type(), record->param());
        else
            ChangeWithoutRecord();
    }
    // A voice line starts (CSVSoundConfig row): reported unless already recorded.
    template <class SoundRow>
    void SoundPlayCall(const SoundRow& cfg) {
        ReportVoice(cfg.iType, cfg.iSoundID);
    }

    // Remembers `param` when `type` is a voice line.
    void AddRecord(int32_t type, int32_t param);
    // Sends the report when `soundType` > 0 and `soundId` is not recorded; the id is
    // remembered only once the server's change notification names it.
    void ReportVoice(int32_t soundType, int32_t soundId);
    bool IsRecorded(int32_t soundId) const { return recordedIds.count(soundId) != 0; }

    // Null: reports are dropped with an error in the log. Not owned.
    static void SetVoiceRecordSender(IVoiceRecordSender* sender) { voiceSender = sender; }

    void Clear() override;

private:
    friend class TSingleton<PictureRecordData>;
    PictureRecordData() = default;
    static void ChangeWithoutRecord();

    std::unordered_set<int32_t> recordedIds;
    static inline IVoiceRecordSender* voiceSender = nullptr;
};

}  // namespace game
