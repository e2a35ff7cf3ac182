#include "shell/mainframe.h"

#include <QApplication>
#include <QVBoxLayout>

#include "shell/assetpalette.h"
#include "shell/brushpanel.h"
#include "shell/dockworkspace.h"
#include "shell/frameactions.h"
#include "shell/globalshortcuts.h"
#include "shell/helpdialog.h"
#include "shell/layerspanel.h"
#include "shell/propertiespanel.h"
#include "shell/ribbon.h"
#include "shell/sceneobjectspanel.h"
#include "shell/sectionspanel.h"
#include "shell/stagearea.h"
#include "shell/state/appstore.h"
#include "shell/statusline.h"
#include "shell/theme.h"
#include "shell/toastlist.h"

namespace kalidora {

MainFrame::MainFrame(AppStore& store, FrameActions& actions, QWidget* parent)
    : QWidget(parent), store_(store), actions_(actions) {
    setObjectName(QStringLiteral("MainFrame"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    // The theme is in place before anything is drawn.
    applyTheme(*qApp, themeById(readThemeId()), this);

    workspace_ = new DockWorkspace(store_, this);
    ribbon_ = new Ribbon(store_, actions_, *workspace_, this);
    ribbon_->onThemeChosen = [this](const QString& id) { chooseTheme(id); };
    stage_ = new StageArea(store_, actions_, *workspace_, workspace_);
    workspace_->setCanvas(stage_);
    workspace_->setPanelContent(QStringLiteral("assets"), new AssetPalette(store_, actions_));
    workspace_->setPanelContent(QStringLiteral("brush"), new BrushPanel(store_, actions_));
    workspace_->setPanelContent(QStringLiteral("props"), new PropertiesPanel(store_, actions_));
    workspace_->setPanelContent(QStringLiteral("scene-objects"), new SceneObjectsPanel(store_, actions_));
    workspace_->setPanelContent(QStringLiteral("sections"), new SectionsPanel(store_));
    workspace_->setPanelContent(QStringLiteral("layers"), new LayersPanel(store_, actions_));
    status_ = new StatusLine(store_, actions_, this);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(ribbon_);
    column->addWidget(workspace_, 1);
    column->addWidget(status_);

    shortcuts_ = new GlobalShortcuts(store_, actions_, this);
    toasts_ = new ToastList(store_, this);
    connect(&store_, &AppStore::changed, this, [this](const QString& field) {
        if (field == QLatin1String("modal")) syncModal();
    });
}

MainFrame::~MainFrame() = default;

void MainFrame::start() {
    workspace_->start();
}

void MainFrame::chooseTheme(const QString& themeId) {
    const Theme& theme = themeById(themeId);
    storeThemeId(QString::fromLatin1(theme.id));
    applyTheme(*qApp, theme, this);
    ribbon_->refreshTheme();
}

void MainFrame::syncModal() {
    const bool help = store_.modal() == QStringLiteral("help");
    if (help && !help_) {
        help_ = new HelpDialog(store_, this);
        connect(help_, &QDialog::finished, this, [this] {
            if (store_.modal() == QStringLiteral("help")) store_.setModal(std::nullopt);
            help_->deleteLater();
            help_ = nullptr;
        });
        help_->open();
    } else if (!help && help_) {
        help_->close();
    }
}

} // namespace kalidora
