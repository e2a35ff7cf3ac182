#pragma once
// The status bar under the workspace: the hint for the situation, the pointer, the grid toggles,
// the grid cell pop-up, zoom, the map size, the progress of a map export and the save state.

#include <QFrame>

#include <functional>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QToolButton;

namespace kalidora {

class AppStore;
class ExportActivity;
class FrameActions;

// The hint of the first situation that applies.
QString statusHint(const AppStore& store);

struct ExportProgress;
// "Exportando mapa… dibujo", with "· imagen 2 de 5" when the export writes several pictures.
QString exportProgressText(const AppStore& store, const ExportProgress& progress);

// The cell the grid pop-up applies: each entry rounded and limited to 8–512, the current value for
// an empty or zero entry, the height following the width while square.
struct GridCell {
    int w = 64;
    int h = 64;
    bool operator==(const GridCell&) const = default;
};
GridCell gridCellFromFields(const QString& width, const QString& height, bool square, GridCell current);

class GridCellPopup : public QFrame {
    Q_OBJECT
public:
    GridCellPopup(AppStore& store, FrameActions& actions, QWidget* parent);
    void openAt(const QPoint& globalBottomLeft);

    QLineEdit* widthField() const { return width_; }
    QLineEdit* heightField() const { return height_; }
    QCheckBox* squareBox() const { return square_; }
    QToolButton* applyButton() const { return apply_; }
    QToolButton* preset(int size) const;

private:
    void apply();
    AppStore& store_;
    FrameActions& actions_;
    QLabel* title_;
    QLabel* size_;
    QLineEdit* width_;
    QLineEdit* height_;
    QCheckBox* square_;
    QToolButton* apply_;
    std::vector<QToolButton*> presets_;
};

class StatusLine : public QFrame {
    Q_OBJECT
public:
    // `exports` tells which map export runs; it must outlive the status line.
    StatusLine(AppStore& store, FrameActions& actions, const ExportActivity& exports,
               QWidget* parent = nullptr);

    QLabel* hintLabel() const { return hint_; }
    QLabel* cursorLabel() const { return cursor_; }
    QLabel* sizeLabel() const { return size_; }
    QLabel* saveLabel() const { return save_; }
    QLabel* exportLabel() const { return export_; }
    QProgressBar* exportBar() const { return exportBar_; }
    QToolButton* button(const QString& name) const;
    GridCellPopup* gridPopup() const { return popup_; }

    void refresh();

private:
    AppStore& store_;
    FrameActions& actions_;
    const ExportActivity& exports_;
    QLabel* hint_;
    QLabel* cursor_;
    QLabel* size_;
    QLabel* save_;
    QLabel* export_;
    QProgressBar* exportBar_;
    std::vector<std::pair<QString, QToolButton*>> buttons_;
    GridCellPopup* popup_;
};

} // namespace kalidora
