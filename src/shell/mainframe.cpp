#include "shell/mainframe.h"

#include <QVBoxLayout>

#include "editor/mapeditor.h"
#include "editor/mapstage.h"
#include "shell/bootsequence.h"
#include "shell/loadingscreen.h"
#include "shell/state/appstore.h"
#include "shell/statusline.h"
#include "shell/toastlist.h"
#include "shell/worldbinding.h"

namespace kalidora {

MainFrame::MainFrame(AppStore& store, QWidget* parent, bool gpu) : QWidget(parent), store_(store) {
    setObjectName(QStringLiteral("mainFrame"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    stage_ = new MapStage(store, this, StageOptions{gpu});
    status_ = new StatusLine(store, this);
    column->addWidget(stage_, 1);
    column->addWidget(status_);
    store_.setEditor(&stage_->editor());
    world_ = new WorldBinding(stage_->editor(), store_, this, this);
    toasts_ = new ToastList(store, this);
    loading_ = new LoadingScreen(store, this);
    loading_->raise();
    setStyleSheet(QStringLiteral("#mainFrame { background: #0a0f15; }"
                                 "#statusLine { background: #0c1218; color: #a9b6c4; }"
                                 "#statusLine QLabel, #statusLine QToolButton { color: #a9b6c4; }"
                                 "#statusLine QToolButton:checked { color: #2dd4bf; }"));
}

MapEditor& MainFrame::editor() const {
    return stage_->editor();
}

ProjectStore& MainFrame::projects() const {
    return world_->projects();
}

void MainFrame::boot(const std::string& fileToOpen) {
    if (boot_) return;
    boot_ = new BootSequence(editor(), store_, this);
    boot_->setProjectStore(&world_->projects());
    boot_->run(fileToOpen);
}

} // namespace kalidora
