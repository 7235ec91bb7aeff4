#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/math/Color.h"
#include "platform/skeleton/SkeletonData.h"

namespace skeleton {

// A bone's pose relative to its parent.
struct BonePose {
    float x = 0.0f;
    float y = 0.0f;
    float rotation = 0.0f;
    float scaleX = 1.0f;
    float scaleY = 1.0f;

    friend bool operator==(const BonePose&, const BonePose&) = default;
};

// The pose of one skeleton: a pose per bone and an attachment per slot, starting at
// the setup pose of its data, changed by animations and skins.
class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *m_Data; }
    const std::shared_ptr<const SkeletonData>& sharedData() const { return m_Data; }

    std::vector<BonePose>& bones() { return m_Bones; }
    const std::vector<BonePose>& bones() const { return m_Bones; }
    // Null for an unknown name.
    const BonePose* FindBone(std::string_view name) const;

    const std::optional<std::string>& Attachment(int32_t slot) const {
        return m_Attachments.at(static_cast<size_t>(slot));
    }
    void SetAttachment(int32_t slot, std::optional<std::string> attachment);
    // nullopt also for an unknown slot.
    std::optional<std::string> AttachmentOf(std::string_view slotName) const;

    // Changes the skin and shows its attachments; false (nothing changes) for an
    // unknown name. The setup pose of slots follows the skin from then on.
    bool SetSkin(std::string_view name);
    const Skin* skin() const { return m_Skin; }

    // The tint of the whole skeleton; white draws it as made. The setup pose keeps it.
    engine::Color color() const { return m_Color; }
    void SetColor(engine::Color value) { m_Color = value; }

    void SetToSetupPose();
    void SetBonesToSetupPose();
    void SetSlotsToSetupPose();
    // The setup attachment of a slot under the current skin.
    std::optional<std::string> SetupAttachment(int32_t slot) const;

private:
    std::shared_ptr<const SkeletonData> m_Data;
    std::vector<BonePose> m_Bones;
    std::vector<std::optional<std::string>> m_Attachments;
    const Skin* m_Skin = nullptr;
    engine::Color m_Color = engine::Color::white();
};

}  // namespace skeleton
