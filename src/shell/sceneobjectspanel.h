#pragma once
// "En escena": the map's objects, topmost first, with selection and visibility.

#include <QWidget>

class QLabel;
class QToolButton;
class QVBoxLayout;

namespace kalidora {

class AppStore;
class FrameActions;

class SceneObjectsPanel : public QWidget {
    Q_OBJECT
public:
    SceneObjectsPanel(AppStore& store, FrameActions& actions, QWidget* parent = nullptr);

    // The rows' object ids, top to bottom (the base terrain row is not counted).
    QStringList rowIds() const;
    QWidget* row(const QString& id) const;
    QToolButton* eyeButton(const QString& id) const;
    QLabel* emptyLabel() const { return empty_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();
    AppStore& store_;
    FrameActions& actions_;
    QLabel* head_;
    QLabel* count_;
    QVBoxLayout* rows_;
    QLabel* empty_;
};

} // namespace kalidora
