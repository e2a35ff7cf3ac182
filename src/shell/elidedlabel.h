#pragma once
// A one-line label that shortens its text with "…" instead of widening its row: names of scenes
// and projects are the user's and can be of any length.

#include <QLabel>

namespace kalidora {

class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    explicit ElidedLabel(const QString& text = {}, QWidget* parent = nullptr);

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace kalidora
