/*
 * Keeps the latest reported progress; a new report takes over ownership, and the owner pointer is
 * only compared, never dereferenced.
 */
#include "export/exportactivity.h"

namespace kalidora {

void ExportActivity::report(const void* owner, const ExportProgress& progress) {
    owner_ = owner;
    current_ = progress;
    emit changed();
}

void ExportActivity::clear(const void* owner) {
    if (owner_ != owner || !current_) return;
    owner_ = nullptr;
    current_.reset();
    emit changed();
}

} // namespace kalidora
