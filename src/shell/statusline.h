#pragma once
// The status line under the stage: the hint for the current situation, the cursor readout, the
// grid toggles and cell size, the zoom controls, the map size and the save state.

#include <QWidget>

class QLabel;
class QToolButton;

namespace kalidora {

class AppStore;

class StatusLine : public QWidget {
    Q_OBJECT
public:
    StatusLine(AppStore& store, QWidget* parent = nullptr);

    QString hintText() const;
    QString cursorText() const;
    QString saveStateText() const;
    QString zoomText() const;

private:
    void refresh();
    void retranslate();
    AppStore& store_;
    QLabel* hint_;
    QLabel* cursor_;
    QToolButton* grid_;
    QToolButton* snap_;
    QToolButton* guides_;
    QToolButton* cell_;
    QToolButton* zoomOut_;
    QToolButton* zoom_;
    QToolButton* zoomIn_;
    QToolButton* fit_;
    QLabel* size_;
    QLabel* save_;
};

} // namespace kalidora
