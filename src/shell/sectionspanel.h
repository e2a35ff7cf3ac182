#pragma once
// "Secciones": the library of ready-made parts by family. This version's catalogue is empty, so
// each family shows its hint and the empty state.

#include <QWidget>

class QButtonGroup;
class QLabel;
class QLineEdit;

namespace kalidora {

class AppStore;

struct SectionFamily {
    const char* id;
    const char* labelEs;
    const char* labelEn;
    const char* hintEs;
    const char* hintEn;
};
extern const SectionFamily kSectionFamilies[4];

class SectionsPanel : public QWidget {
    Q_OBJECT
public:
    explicit SectionsPanel(AppStore& store, QWidget* parent = nullptr);

    QString family() const { return family_; }
    void setFamily(const QString& id);
    QStringList tabLabels() const;
    QString hintText() const;
    QLineEdit* searchField() const { return search_; }

private:
    void retranslate();
    AppStore& store_;
    QString family_ = QStringLiteral("plataformas");
    QButtonGroup* tabs_;
    QLabel* head_;
    QLabel* sub_;
    QLineEdit* search_;
    QLabel* hint_;
    QLabel* emptyTitle_;
    QLabel* emptyText_;
    QLabel* footer_;
};

} // namespace kalidora
