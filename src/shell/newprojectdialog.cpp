/*
 * Asks for confirmation before the open project is replaced, with a warning if there are unsaved
 * changes. The base class gets the texts and calls back through confirmed(), which installs a
 * world with one blank document, shows a toast and closes the dialog.
 */
#include "shell/newprojectdialog.h"

#include <QLabel>
#include <QVBoxLayout>

#include "document/mapdocument.h"
#include "shell/state/appstore.h"
#include "world/projectstore.h"

namespace kalidora {

NewProjectDialog::NewProjectDialog(AppStore& store, ProjectStore& projects, QWidget* parent)
    : CreationDialog(
          store, ktr("Nuevo proyecto"),
          ktr("Un proyecto nuevo empieza con una escena en blanco de 1600 × 1100 lista para pintar, "
              "colocar objetos o generar."),
          ktr("Crear proyecto"), parent),
      projects_(projects) {
    setObjectName(QStringLiteral("NewProjectDialog"));
    setMinimumWidth(480);
    // Read once, at construction; unsaved changes in either the project or the store are enough.
    warnsUnsaved_ = projects_.dirty() || store.dirty();
    if (warnsUnsaved_) {
        auto* warning =
            new QLabel(t(ktr("El proyecto actual tiene cambios sin guardar. Usa «Guardar proyecto» "
                             "antes si lo quieres conservar.")));
        warning->setObjectName(QStringLiteral("StatusDirty"));
        warning->setWordWrap(true);
        body()->addWidget(warning);
    }
}

void NewProjectDialog::confirmed() {
    // The size must agree with the one named in the constructor's text.
    projects_.newProject(newMapDocument(1600, 1100, 64, "top"));
    store().toast(QString::fromUtf8(ktr("Proyecto nuevo creado")));
    accept();
}

} // namespace kalidora
