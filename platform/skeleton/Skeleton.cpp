/*
 * Holds one skeleton's current pose in two lists that run parallel to the data's bones and slots,
 * so an index found in the data also picks the entry here. The constructor sizes both lists, then
 * fills them from the setup pose. Choosing a skin changes both what the slots show and what their
 * setup pose is.
 */
#include "platform/skeleton/Skeleton.h"

namespace skeleton {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : m_Data(std::move(data)) {
    if (!m_Data) throw SkeletonError("a skeleton needs its data");
    m_Bones.resize(m_Data->bones().size());
    m_Attachments.resize(m_Data->slots().size());
    SetToSetupPose();
}

const BonePose* Skeleton::FindBone(std::string_view name) const {
    const int32_t index = m_Data->FindBoneIndex(name);
    return index < 0 ? nullptr : &m_Bones[static_cast<size_t>(index)];
}

void Skeleton::SetAttachment(int32_t slot, std::optional<std::string> attachment) {
    m_Attachments.at(static_cast<size_t>(slot)) = std::move(attachment);
}

std::optional<std::string> Skeleton::AttachmentOf(std::string_view slotName) const {
    const int32_t slot = m_Data->FindSlotIndex(slotName);
    return slot < 0 ? std::nullopt : m_Attachments[static_cast<size_t>(slot)];
}

bool Skeleton::SetSkin(std::string_view name) {
    // The pointer leads into m_Data, which this skeleton shares, so m_Skin stays valid as long as
    // the skeleton does.
    const Skin* skin = m_Data->FindSkin(name);
    if (skin == nullptr) return false;
    m_Skin = skin;
    // Slots the new skin does not name keep what they show now.
    for (const auto& [slotName, attachment] : skin->attachments) {
        SetAttachment(m_Data->FindSlotIndex(slotName), attachment);
    }
    return true;
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    for (size_t i = 0; i < m_Bones.size(); ++i) {
        const BoneData& bone = m_Data->bones()[i];
        m_Bones[i] = {bone.x, bone.y, bone.rotation, bone.scaleX, bone.scaleY};
    }
}

void Skeleton::SetSlotsToSetupPose() {
    for (size_t i = 0; i < m_Attachments.size(); ++i) m_Attachments[i] = SetupAttachment(static_cast<int32_t>(i));
}

std::optional<std::string> Skeleton::SetupAttachment(int32_t slot) const {
    const SlotData& data = m_Data->slots().at(static_cast<size_t>(slot));
    // The skin's entry wins; a slot it leaves out falls back to its own attachment.
    if (m_Skin != nullptr) {
        if (const auto found = m_Skin->attachments.find(data.name); found != m_Skin->attachments.end())
            return found->second;
    }
    return data.attachment;
}

}  // namespace skeleton
