#pragma once
// The visible toasts, oldest first, in the bottom-right corner of the frame. Texts are kept as
// keys and translated when drawn, so a language switch re-translates toasts already on screen.

#include <QFrame>

#include <map>

class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

namespace kalidora {

class AppStore;

class ToastCard : public QFrame {
    Q_OBJECT
public:
    ToastCard(AppStore& store, int id, QWidget* parent);
    int id() const { return id_; }
    void retranslate();

    QLabel* textLabel() const { return text_; }
    QPushButton* actionButton() const { return action_; }
    QToolButton* closeButton() const { return close_; }

private:
    AppStore& store_;
    int id_;
    QLabel* text_;
    QPushButton* action_;
    QToolButton* close_;
};

class ToastList : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMargin = 16;
    static constexpr int kCardWidth = 360;
    static constexpr int kShadowRoom = 14;

    // Anchors itself to the bottom-right corner of `parent`. It keeps its place in the stacking order:
    // the frame creates it before the loading screen, which covers it while the program starts.
    ToastList(AppStore& store, QWidget* parent);

    // The cards on screen, oldest first.
    std::vector<ToastCard*> cards() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sync();
    void retranslate();
    void place();

    AppStore& store_;
    QVBoxLayout* layout_;
    std::map<int, ToastCard*> cards_;
};

} // namespace kalidora
