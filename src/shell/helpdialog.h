#pragma once
// Help and shortcuts (`modal` "help"): the workflow, the key table (from the keymap) and useful
// details.

#include <QDialog>

#include <utility>
#include <vector>

namespace kalidora {

class AppStore;

class HelpDialog : public QDialog {
    Q_OBJECT
public:
    HelpDialog(AppStore& store, QWidget* parent);
    // Section titles as shown, for tests.
    QStringList sectionTitles() const;
    // The key table as shown: keys and what they do.
    std::vector<std::pair<QString, QString>> keyRows() const;

private:
    AppStore& store_;
    QStringList sections_;
    std::vector<std::pair<QString, QString>> keyRows_;
};

} // namespace kalidora
