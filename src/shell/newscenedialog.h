#pragma once
// "Nueva escena" (`modal` "new"): one scene of a kind this build can make, in its group, appended
// to the open world as a new tab.

#include "shell/creationdialog.h"
#include "world/newscene.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;

namespace kalidora {

class MapEditor;
class ProjectStore;

class NewSceneDialog : public CreationDialog {
    Q_OBJECT
public:
    NewSceneDialog(AppStore& store, MapEditor& editor, ProjectStore& projects, QWidget* parent);

    const std::string& kind() const { return kind_; }
    void chooseKind(const std::string& kind);
    // The kinds offered, in order, and the group titles shown (translated).
    QStringList offeredKinds() const;
    QStringList groupTitles() const { return groupTitles_; }
    // The options "Crear escena" would use now (an empty name and seed stay empty here).
    NewSceneOptions options() const;

    QLineEdit* nameEdit() const { return name_; }
    QLineEdit* seedEdit() const { return seed_; }
    QComboBox* themeBox() const { return theme_; }
    QComboBox* ambientBox() const { return ambient_; }
    QComboBox* tileBox() const { return tile_; }
    SizeSpinBox* widthBox() const { return width_; }
    SizeSpinBox* heightBox() const { return height_; }
    // Whether a field applies to the chosen kind ("theme", "ambient", "tile", "size").
    bool showsField(const QString& field) const;
    QString rangeText() const;

protected:
    void confirmed() override;

private:
    void kindChanged();
    void create();

    MapEditor& editor_;
    ProjectStore& projects_;
    std::string kind_ = "exterior";
    QButtonGroup* kinds_ = nullptr;
    QStringList groupTitles_;
    QLineEdit* name_ = nullptr;
    QLineEdit* seed_ = nullptr;
    QComboBox* theme_ = nullptr;
    QComboBox* ambient_ = nullptr;
    QComboBox* tile_ = nullptr;
    SizeSpinBox* width_ = nullptr;
    SizeSpinBox* height_ = nullptr;
    QLabel* range_ = nullptr;
    QWidget* themeField_ = nullptr;
    QWidget* ambientField_ = nullptr;
    QWidget* tileField_ = nullptr;
    QWidget* sizeFields_ = nullptr;
};

} // namespace kalidora
