#pragma once
// "Capas": what the map holds, top to bottom, with the switches for roofs and lighting and one
// row per light.

#include <QWidget>

class QLabel;
class QToolButton;
class QVBoxLayout;

namespace kalidora {

class AppStore;
class FrameActions;

class LayersPanel : public QWidget {
    Q_OBJECT
public:
    LayersPanel(AppStore& store, FrameActions& actions, QWidget* parent = nullptr);

    QToolButton* roofsButton() const { return roofs_; }
    QToolButton* lightingButton() const { return lighting_; }
    QLabel* roofsNote() const { return roofsNote_; }
    // Per light: its shadow and delete buttons.
    QToolButton* lightShadowButton(int index) const;
    QToolButton* lightDeleteButton(int index) const;
    QString countText(const QString& row) const;

private:
    void refresh();
    void rebuildLights();

    AppStore& store_;
    FrameActions& actions_;
    QLabel* head_;
    QLabel* sub_;
    std::vector<std::pair<QString, std::pair<QLabel*, QLabel*>>> rows_; // key → caption, count
    QToolButton* roofs_ = nullptr;
    QLabel* roofsNote_;
    QToolButton* lighting_ = nullptr;
    QWidget* lightRows_;
    QVBoxLayout* lightLayout_;
};

} // namespace kalidora
