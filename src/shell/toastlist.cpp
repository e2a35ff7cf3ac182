/*
 * Shows one card for each toast in the store and keeps the stack in the parent's bottom-right
 * corner. A card holds only the toast's id and looks the toast up when it needs texts; its buttons
 * ask the store to act or dismiss. The store's "toasts" signal then makes sync() match the cards
 * to the list, while "lang" only renews the texts. Both paths end in place(), because either can
 * change the size of the stack.
 */
#include "shell/toastlist.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

#include "shell/state/appstore.h"

namespace kalidora {

namespace {

// The pointer leads into the store's own list, so it is for immediate use and must not be kept
// across a change of the toasts. Null means the toast is gone.
const Toast* findToast(const AppStore& store, int id) {
    for (const Toast& toast : store.toasts())
        if (toast.id == id) return &toast;
    return nullptr;
}

} // namespace

ToastCard::ToastCard(AppStore& store, int id, QWidget* parent) : QFrame(parent), store_(store), id_(id) {
    setAttribute(Qt::WA_StyledBackground);
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(24);
    shadow->setOffset(0, 6);
    shadow->setColor(QColor(0, 0, 0, 110));
    setGraphicsEffect(shadow);

    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("toastText"));
    text_->setWordWrap(true);
    // Plain text shows characters such as "<" literally instead of reading them as markup.
    text_->setTextFormat(Qt::PlainText);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    action_ = new QPushButton(this);
    action_->setObjectName(QStringLiteral("toastAction"));
    action_->setCursor(Qt::PointingHandCursor);
    connect(action_, &QPushButton::clicked, this, [this] { store_.activateToast(id_); });

    close_ = new QToolButton(this);
    close_->setObjectName(QStringLiteral("toastClose"));
    close_->setText(QStringLiteral("✕"));
    close_->setFixedSize(24, 24);
    close_->setCursor(Qt::PointingHandCursor);
    connect(close_, &QToolButton::clicked, this, [this] { store_.dismissToast(id_); });

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 12, 10, 12);
    row->setSpacing(10);
    row->addWidget(text_, 1);
    row->addWidget(action_, 0, Qt::AlignVCenter);
    row->addWidget(close_, 0, Qt::AlignTop);
    // Comes last because it fills in the label and buttons created above.
    retranslate();
}

void ToastCard::retranslate() {
    const Toast* toast = findToast(store_, id_);
    // A toast that has already left the store leaves the card's old texts in place.
    if (!toast) return;
    text_->setText(store_.text(toast->text));
    action_->setVisible(toast->hasAction());
    if (toast->hasAction()) action_->setText(store_.text(toast->actionLabel));
    const QString closeName = store_.text(ktr("Cerrar aviso"));
    close_->setToolTip(closeName);
    close_->setAccessibleName(closeName);
}

ToastList::ToastList(AppStore& store, QWidget* parent) : QWidget(parent), store_(store) {
    setAttribute(Qt::WA_TranslucentBackground);
    layout_ = new QVBoxLayout(this);
    // Room around the cards for their shadows.
    layout_->setContentsMargins(kShadowRoom, kShadowRoom, kShadowRoom, kShadowRoom);
    layout_->setSpacing(10);
    // The parent's resizes arrive through this filter; without it the stack would stay put when
    // the frame grows or shrinks.
    if (parent) parent->installEventFilter(this);
    connect(&store_, &AppStore::changed, this, [this](const QString& field) {
        if (field == QLatin1String("toasts"))
            sync();
        else if (field == QLatin1String("lang"))
            retranslate();
    });
    // Picks up toasts that were in the store before this list existed.
    sync();
}

// Walks the store rather than cards_, since the map is sorted by id and the store decides the
// order.
std::vector<ToastCard*> ToastList::cards() const {
    std::vector<ToastCard*> out;
    for (const Toast& toast : store_.toasts()) {
        const auto it = cards_.find(toast.id);
        if (it != cards_.end()) out.push_back(it->second);
    }
    return out;
}

void ToastList::sync() {
    // Keep the cards still in the store, drop the others, add the new ones in store order.
    for (auto it = cards_.begin(); it != cards_.end();) {
        if (!findToast(store_, it->first)) {
            layout_->removeWidget(it->second);
            // Deletion is deferred because this can run from a click on the card's own button,
            // which must not be destroyed inside its signal. Hiding the card takes it off the
            // screen at once.
            it->second->deleteLater();
            it->second->hide();
            it = cards_.erase(it);
        } else {
            ++it;
        }
    }
    int index = 0;
    for (const Toast& toast : store_.toasts()) {
        auto it = cards_.find(toast.id);
        if (it == cards_.end()) {
            auto* card = new ToastCard(store_, toast.id, this);
            card->setFixedWidth(kCardWidth);
            it = cards_.emplace(toast.id, card).first;
        }
        // Existing cards are taken out and put back too, so layout positions 0, 1, 2 and so on
        // follow the store. Taking a card out of the layout does not delete it.
        layout_->removeWidget(it->second);
        layout_->insertWidget(index++, it->second);
        it->second->show();
    }
    // With no cards the widget hides, so its empty margins do not lie over the frame.
    setVisible(!cards_.empty());
    place();
}

void ToastList::retranslate() {
    for (auto& [id, card] : cards_)
        card->retranslate();
    place();
}

void ToastList::place() {
    if (!parentWidget()) return;
    adjustSize();
    const QSize size = sizeHint();
    resize(size);
    // The shadow room is part of the widget, so it is added back to make kMargin count from the
    // card itself. In a parent 1000 wide, one column is 360 + 2 * 14 = 388 wide and x is 1000 -
    // 388 - 16 + 14 = 610. The card then spans 624 to 984, 16 from the edge. The lower bound of 0
    // keeps the top-left corner in view in a small parent.
    move(std::max(0, parentWidget()->width() - size.width() - kMargin + kShadowRoom),
         std::max(0, parentWidget()->height() - size.height() - kMargin + kShadowRoom));
}

bool ToastList::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) place();
    // The event is only observed and goes on to the parent as usual.
    return QWidget::eventFilter(watched, event);
}

} // namespace kalidora
