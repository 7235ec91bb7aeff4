#pragma once

namespace engine {
class Transform;
}

namespace game {

class Updater;

// The updater's panel under `parent`, as the boot scene lays it out: the panel root
// with its progress bar and text, the content-update, application-update, repair-done
// and failure notices (hidden) with their buttons bound to the updater's handlers
// (ResUpdateNotice/UpdateBtn, CancelBtn; AppUpdateNotice/GoStoreBtn, CancelBtn;
// RepairDoneNotice/ConfirmBtn; UpdateFailedNotice/RetryBtn, CancelBtn), and the
// updater's references set to them. Call it
// while the updater's object is still inactive, so that the updater wakes with its
// references in place.
void BuildUpdaterPanel(Updater& updater, engine::Transform& parent);

}  // namespace game
