/*
 * Settles a tool's outcome: toast first, then the edit moves to the host.
 */
#include "editor/toolhost.h"

namespace kalidora {

bool StageTool::deliver(EditOutcome outcome) {
    if (outcome.toast) host_.showToast(*outcome.toast);
    if (!outcome.edit) return false;
    host_.pushToolEdit(std::move(*outcome.edit));
    return true;
}

} // namespace kalidora
