#pragma once
// "Generar mapa" (`modal` "generate"): a complete themed map from a theme, an ambient, a seed, a
// size, a building count and a decoration density. The open world is closed after a question, then
// the editor generates the map and adds it as a scene.

#include "generate/themedmap.h"
#include "shell/creationdialog.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QSlider;

namespace kalidora {

class MapEditor;
class WorldBinding;

class GenerateDialog : public CreationDialog {
    Q_OBJECT
public:
    GenerateDialog(AppStore& store, MapEditor& editor, WorldBinding& world, QWidget* parent);

    // The request "Generar mapa" would send now (an empty seed stays empty here).
    ThemedMapRequest request() const;

    QComboBox* themeBox() const { return theme_; }
    QComboBox* ambientBox() const { return ambient_; }
    QLineEdit* seedEdit() const { return seed_; }
    SizeSpinBox* widthBox() const { return width_; }
    SizeSpinBox* heightBox() const { return height_; }
    QSlider* buildingsSlider() const { return buildings_; }
    QSlider* densitySlider() const { return density_; }
    // The title shown over the buildings slider ("Edificios" or "Estancias").
    QString buildingsTitle() const;
    // The family line under the theme list.
    QString familyText() const;
    // The label of the marked size preset; empty when the size matches none.
    QString markedPreset() const;
    void choosePreset(const QString& label);
    void setTheme(const QString& id);

protected:
    void confirmed() override;

private:
    void themeChanged();
    void sizeChanged();
    void densityChanged();
    void buildingsChanged();

    MapEditor& editor_;
    WorldBinding& world_;
    QComboBox* theme_ = nullptr;
    QLabel* family_ = nullptr;
    QComboBox* ambient_ = nullptr;
    QLineEdit* seed_ = nullptr;
    QButtonGroup* presets_ = nullptr;
    SizeSpinBox* width_ = nullptr;
    SizeSpinBox* height_ = nullptr;
    QLabel* buildingsTitle_ = nullptr;
    QLabel* buildingsValue_ = nullptr;
    QSlider* buildings_ = nullptr;
    QLabel* densityValue_ = nullptr;
    QSlider* density_ = nullptr;
};

} // namespace kalidora
