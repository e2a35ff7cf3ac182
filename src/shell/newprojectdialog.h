#pragma once
// "Nuevo proyecto" (`modal` "new-project"): replaces the open world with a fresh one holding one
// blank 1600 × 1100 scene.

#include "shell/creationdialog.h"

namespace kalidora {

class ProjectStore;

class NewProjectDialog : public CreationDialog {
    Q_OBJECT
public:
    NewProjectDialog(AppStore& store, ProjectStore& projects, QWidget* parent);

    // Whether the unsaved-changes warning is shown.
    bool warnsUnsaved() const { return warnsUnsaved_; }

protected:
    void confirmed() override;

private:
    ProjectStore& projects_;
    bool warnsUnsaved_ = false;
};

} // namespace kalidora
