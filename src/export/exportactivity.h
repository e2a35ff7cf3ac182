#pragma once
// The map export running now and how far it got, for the status line. The frame keeps one; the
// running MapExportJob sets it on the interface thread; empty while none runs.

#include <QObject>

#include <optional>

#include "export/mapimageexport.h"

namespace kalidora {

class ExportActivity : public QObject {
    Q_OBJECT
public:
    const std::optional<ExportProgress>& current() const { return current_; }
    // `owner` tells the runs apart: clear() by an export that is no longer current does nothing.
    void report(const void* owner, const ExportProgress& progress);
    void clear(const void* owner);

signals:
    void changed();

private:
    const void* owner_ = nullptr;
    std::optional<ExportProgress> current_;
};

} // namespace kalidora
