#pragma once
// The first screen: the product's name, the current loading step and a progress bar over the
// whole frame. When the store turns `ready` it stays until it has been visible for at least
// 1100 ms, so a fast start does not flash, then fades out in 420 ms and hides.

#include <QWidget>

namespace kalidora {

class AppStore;

class LoadingScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMinimumVisibleMs = 1100;
    static constexpr int kLeavingMs = 420;

    enum class Phase { Loading, Leaving, Gone };

    // Covers `parent` and follows its size.
    LoadingScreen(AppStore& store, QWidget* parent);

    Phase phase() const { return phase_; }
    // The bar's fill, 0–100.
    int percent() const;
    // The loading step as drawn now.
    QString stepText() const;

signals:
    void gone();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void maybeLeave();
    void startLeaving();

    AppStore& store_;
    Phase phase_ = Phase::Loading;
    qint64 shownAt_ = -1;
    bool leaveScheduled_ = false;
    qreal fade_ = 1;
};

} // namespace kalidora
