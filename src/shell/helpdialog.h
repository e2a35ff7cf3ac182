#pragma once
// Help and shortcuts (`modal` "help"): the workflow, the key table and useful details.

#include <QDialog>

namespace kalidora {

class AppStore;

class HelpDialog : public QDialog {
    Q_OBJECT
public:
    HelpDialog(AppStore& store, QWidget* parent);
    // Section titles as shown, for tests.
    QStringList sectionTitles() const;

private:
    AppStore& store_;
    QStringList sections_;
};

} // namespace kalidora
