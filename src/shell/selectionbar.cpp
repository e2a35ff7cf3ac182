/*
 * Shows and edits the stage's selection through one of two forms, one for a single object and one
 * for several. A change in the store reaches refresh, which decides whether the bar shows, picks
 * the form and loads the object's values into the controls. Edits go the other way, from the
 * controls through FrameActions, and the controls catch up when the store reports the change. When
 * the size or visibility may have changed, refresh emits layoutChanged; fitWidth then chooses one
 * row or two for the width available, and settle makes the resulting size final at once.
 */
#include "shell/selectionbar.h"

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QSlider>
#include <QToolButton>

#include <cmath>
#include <numbers>

#include "base/numeric.h"
#include "shell/frameactions.h"
#include "shell/frameicons.h"
#include "shell/organisepopup.h"
#include "shell/rotationdial.h"
#include "shell/state/appstore.h"
#include "shell/tintpopup.h"

namespace kalidora {

namespace {

constexpr int kIconSize = 18;

// The object name matters beyond styling: fitWidth finds the divider between the controls and the
// buttons by it.
QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::VLine);
    line->setObjectName(QStringLiteral("BarDivider"));
    line->setFixedWidth(1);
    line->setFixedHeight(22);
    line->setStyleSheet(QStringLiteral("color: palette(mid); background: palette(mid); border: none;"));
    return line;
}

// Passing the parent to the layout installs it there, so the parent must not have a layout yet.
QHBoxLayout* tightRow(QWidget* parent, int spacing = 2) {
    auto* row = new QHBoxLayout(parent);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    return row;
}

} // namespace

// Stores the new button in the entry, so the caller must pass the table's own entry and not a
// copy; button() and retranslate depend on that pointer.
QToolButton* makeBarButton(QWidget* parent, BarButton& entry) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QStringLiteral("bar-") + entry.name);
    b->setAutoRaise(true);
    b->setIconSize(QSize(kIconSize, kIconSize));
    b->setToolButtonStyle(entry.withText ? Qt::ToolButtonTextBesideIcon : Qt::ToolButtonIconOnly);
    // Tab can reach the button, but a click leaves the keyboard focus where it was.
    b->setFocusPolicy(Qt::TabFocus);
    // The connection holds its own copy of the action, so replacing entry.run later does not
    // change what the button does.
    QObject::connect(b, &QToolButton::clicked, b, [run = entry.run] { run(); });
    entry.button = b;
    return b;
}

// The optional colour replaces the palette's text colour only; the highlight and placeholder
// colours still come from the palette.
void paintBarIcon(QToolButton* button, const QString& icon, const QPalette& palette,
                  std::optional<QColor> colour) {
    button->setIcon(frameIcon(icon, colour.value_or(palette.color(QPalette::Text)),
                              palette.color(QPalette::Highlight), palette.color(QPalette::PlaceholderText),
                              kIconSize));
}

SelectionBar::SelectionBar(AppStore& store, FrameActions& actions, QWidget* parent)
    : QFrame(parent), store_(store), actions_(actions) {
    setObjectName(QStringLiteral("StageOverlay"));
    setAttribute(Qt::WA_StyledBackground);
    // The first refresh, at the end of the constructor, closes both popups if the bar is not
    // wanted, so they must exist before it.
    organise_ = new OrganisePopup(store_, actions_, this);
    tint_ = new TintPopup(store_, actions_, this);

    using F = FrameFeature;
    // Controls can report a change when nothing is selected; such an edit is dropped here.
    auto edit = [this](ObjectEdit e) {
        if (store_.selection()) actions_.editObject(e);
    };
    // The "-many" suffix is a rule, not just a name: it sends a button to the form for several
    // objects, and the rest go to the single form. The buttons are made further down, so the popup
    // actions look theirs up by name when clicked instead of capturing a pointer that is still
    // null here.
    buttons_ = {
        // One object.
        {"rotate-left", "rotate-left", ktr("Girar 15° a la izquierda"), F::Rotate,
         [this] { actions_.rotateSelection(-15); }},
        {"rotate-right", "rotate-right", ktr("Girar 15° a la derecha"), F::Rotate,
         [this] { actions_.rotateSelection(15); }},
        {"flip", "flip", ktr("Voltear horizontal"), F::ObjectEdit,
         [this, edit] {
             // The flip is read at the time of the click, so a second click turns the object back.
             if (const auto& o = store_.selection()) edit({.flipX = !o->flipX});
         }},
        {"tint", "tint", ktr("Tinte del objeto"), F::ObjectEdit,
         [this] { tint_->openAbove(button("tint")); }},
        {"organise", "organise", ktr("Organizar"), F::Arrange,
         [this] { organise_->openAbove(button("organise")); }},
        {"front", "bring-front", ktr("Traer al frente"), F::Arrange,
         [this] { actions_.reorderSelection("front"); }},
        {"back", "send-back", ktr("Enviar al fondo"), F::Arrange,
         [this] { actions_.reorderSelection("back"); }},
        {"duplicate", "duplicate", ktr("Duplicar · Ctrl + arrastrar clona"), F::Selection,
         [this] { actions_.duplicateSelection(); }},
        {"delete", "trash", ktr("Eliminar"), F::Selection, [this] { actions_.deleteSelection(); }},
        {"deselect", "close", ktr("Deseleccionar"), F::Selection, [this] { actions_.clearSelection(); }},
        // Several objects.
        {"organise-many", "organise", ktr("Alinear, formación y relleno"), F::Arrange,
         [this] { organise_->openAbove(button("organise-many")); }, nullptr, true},
        {"duplicate-many", "duplicate", ktr("Duplicar selección"), F::Selection,
         [this] { actions_.duplicateSelection(); }},
        {"delete-many", "trash", ktr("Eliminar selección"), F::Selection,
         [this] { actions_.deleteSelection(); }},
        {"deselect-many", "close", ktr("Deseleccionar"), F::Selection, [this] { actions_.clearSelection(); }},
    };

    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins(10, 5, 6, 5);
    // Ties the bar's size to its size hint, so hiding a form, a divider or the hint text shrinks
    // the bar itself.
    stack->setSizeConstraint(QLayout::SetFixedSize);

    // Several objects: count, hint, group buttons.
    multi_ = new QWidget(this);
    auto* multiRow = tightRow(multi_, 4);
    count_ = new QLabel(multi_);
    count_->setStyleSheet(QStringLiteral("font-weight:700"));
    hint_ = new QLabel(multi_);
    hint_->setObjectName(QStringLiteral("Muted"));
    multiRow->addWidget(count_);
    multiRow->addSpacing(4);
    multiRow->addWidget(hint_);
    multiRow->addSpacing(6);
    multiRow->addWidget(divider(multi_));
    for (BarButton& b : buttons_)
        if (b.name.endsWith(QLatin1String("-many"))) multiRow->addWidget(makeBarButton(multi_, b));
    stack->addWidget(multi_);

    // One object: name, scale, dial; then the object's buttons.
    single_ = new QWidget(this);
    singleLayout_ = new QBoxLayout(QBoxLayout::LeftToRight, single_);
    singleLayout_->setContentsMargins(0, 0, 0, 0);
    singleLayout_->setSpacing(6);
    auto* controls = new QWidget(single_);
    auto* controlRow = tightRow(controls, 6);
    name_ = new QLabel(controls);
    name_->setStyleSheet(QStringLiteral("font-weight:700"));
    scale_ = new QSlider(Qt::Horizontal, controls);
    scale_->setObjectName(QStringLiteral("ObjectScale"));
    // The range is set before valueChanged is connected: it lifts the slider's initial 0 to 5,
    // which would otherwise arrive as an edit of the scale.
    scale_->setRange(kScaleMin, kScaleMax);
    scale_->setSingleStep(1);
    scale_->setPageStep(10);
    scale_->setFixedWidth(96);
    scaleValue_ = new QLabel(controls);
    scaleValue_->setObjectName(QStringLiteral("Muted"));
    // Reserving the width of four characters keeps the row from shifting as the value goes from 5%
    // to 250%, and leaves room for objects scaled beyond the slider.
    scaleValue_->setMinimumWidth(QFontMetrics(scaleValue_->font()).horizontalAdvance(QStringLiteral("800%")) +
                                 2);
    dial_ = new RotationDial(controls);
    controlRow->addWidget(name_);
    controlRow->addWidget(divider(controls));
    controlRow->addWidget(scale_);
    controlRow->addWidget(scaleValue_);
    controlRow->addWidget(divider(controls));
    controlRow->addWidget(dial_);
    auto* tools = new QWidget(single_);
    auto* toolRow = tightRow(tools, 1);
    for (BarButton& b : buttons_)
        if (!b.name.endsWith(QLatin1String("-many"))) {
            // A small gap before these two buttons sets off the groups of the row.
            if (b.name == QLatin1String("tint") || b.name == QLatin1String("duplicate"))
                toolRow->addSpacing(4);
            toolRow->addWidget(makeBarButton(tools, b));
        }
    // These three are the direct items of singleLayout_. Changing its direction moves the buttons
    // below the controls without touching the order inside either row.
    singleLayout_->addWidget(controls, 0, Qt::AlignCenter);
    singleLayout_->addWidget(divider(single_), 0, Qt::AlignCenter);
    singleLayout_->addWidget(tools, 0, Qt::AlignCenter);
    stack->addWidget(single_);

    // A slider drag is one edit; steps from the keyboard or the groove are one edit each.
    connect(scale_, &QSlider::sliderPressed, this, [this] { actions_.beginObjectEdit(); });
    connect(scale_, &QSlider::sliderReleased, this, [this] { actions_.endObjectEdit(); });
    // The slider counts in percent and the object in factors, so 125 becomes a scale of 1.25.
    // Values loaded by refresh do not come through here, because it blocks the slider's signals.
    connect(scale_, &QSlider::valueChanged, this, [this, edit](int v) {
        scaleValue_->setText(QStringLiteral("%1%").arg(v));
        edit({.scale = v / 100.0});
    });
    connect(dial_, &RotationDial::editStarted, this, [this] { actions_.beginObjectEdit(); });
    connect(dial_, &RotationDial::angleChanged, this, [this](double a) {
        if (store_.selection()) actions_.setSelectionAngle(a);
    });
    connect(dial_, &RotationDial::editFinished, this, [this] { actions_.endObjectEdit(); });

    connect(&store_, &AppStore::changed, this, [this](const QString& field) {
        static const QStringList shown = {"tool", "selection", "selectionIds", "structure"};
        // A language change needs both calls: retranslate writes the fixed texts, while the count
        // of objects is composed in refresh.
        if (field == QLatin1String("lang")) retranslate();
        if (shown.contains(field) || field == QLatin1String("lang")) refresh();
    });
    retranslate();
    // refresh paints the icons only when the bar is wanted, so they get their first painting here.
    paintIcons();
    refresh();
}

// Returns null for a name that is not in the table.
QToolButton* SelectionBar::button(const QString& name) const {
    for (const BarButton& b : buttons_)
        if (b.name == name) return b.button;
    return nullptr;
}

// An open structure rules this bar out even while an object is selected.
bool SelectionBar::wanted() const {
    return store_.tool() == QLatin1String("select") && store_.selection().has_value() &&
           !store_.structure().has_value() && actions_.supports(FrameFeature::Selection);
}

// Reports the direction left by the last fitWidth of the single form; showing the form for several
// objects does not reset it.
bool SelectionBar::twoRows() const {
    return singleLayout_->direction() == QBoxLayout::TopToBottom;
}

void SelectionBar::retranslate() {
    auto tr = [this](const char* key) { return store_.text(QString::fromUtf8(key)); };
    for (const BarButton& b : buttons_) {
        b.button->setToolTip(tr(b.tooltip));
        b.button->setAccessibleName(tr(b.tooltip));
        // Support for a feature is asked for here, at construction and on a change of language,
        // and not on each refresh.
        b.button->setVisible(actions_.supports(b.feature));
    }
    // "Organizar" is named on the group bar; its tooltip says what it holds.
    if (QToolButton* b = button("organise-many")) {
        b->setText(tr(ktr("Organizar")));
        b->setAccessibleName(b->text());
    }
    hint_->setText(tr(ktr("Ctrl o Shift + clic")));
    scale_->setToolTip(tr(ktr("Escala del objeto")));
    scale_->setAccessibleName(tr(ktr("Escala del objeto")));
    dial_->setToolTips(tr(ktr("Ángulo en grados · perilla o R/L (45° por pulsación)")),
                       tr(ktr("Escribe el ángulo en grados")));
    const bool editable = actions_.supports(FrameFeature::ObjectEdit);
    scale_->setEnabled(editable);
    // Turning the dial is an object edit as well as a rotation, so it needs both features.
    dial_->setEnabled(editable && actions_.supports(FrameFeature::Rotate));
}

// Runs on each refresh of a wanted bar, because the tint can change with the selection, and also
// when the palette or style changes.
void SelectionBar::paintIcons() {
    const auto& sel = store_.selection();
    for (const BarButton& b : buttons_) {
        // The tint button wears the object's tint.
        std::optional<QColor> colour;
        if (b.name == QLatin1String("tint") && sel && sel->tint)
            colour = QColor::fromString(QString::fromStdString(*sel->tint));
        paintBarIcon(b.button, b.icon, palette(), colour);
    }
}

void SelectionBar::showName() {
    const auto& sel = store_.selection();
    const QString name = sel ? QString::fromStdString(sel->name) : QString();
    // The label holds the text cut to nameWidth_, and the tooltip keeps the full name. fitWidth
    // calls this again after changing the width.
    name_->setText(name_->fontMetrics().elidedText(name, Qt::ElideRight, nameWidth_));
    name_->setToolTip(name);
}

void SelectionBar::refresh() {
    const bool show = wanted();
    // isHidden tells whether the bar itself was hidden, whereas isVisible would also be false
    // while a parent window is not shown.
    const bool wasVisible = !isHidden();
    const QSize before = sizeHint();
    const bool wasMulti = !multi_->isHidden();
    if (show) {
        const MapObject& o = *store_.selection();
        const auto n = store_.selectionIds().size();
        const bool many = n > 1;
        multi_->setVisible(many);
        single_->setVisible(!many);
        if (many) {
            count_->setText(store_.text(QString::fromUtf8(ktr("{n} objetos")), {{QStringLiteral("n"), n}}));
        } else {
            showName();
            // The label shows the true scale even where the slider cannot: a scale of 3.2 reads
            // 320% while the slider rests at 250.
            const int percent = int(roundHalfUp(o.scale * 100));
            {
                // Without the block, loading an object would count as an edit: one at 320% would
                // be written back as 250% merely by being selected.
                const QSignalBlocker block(scale_);
                // Above the slider's range it rests at its end.
                scale_->setValue(std::clamp(percent, kScaleMin, kScaleMax));
            }
            // The slider's handler normally writes this label, but its signal was blocked, so it
            // is set here.
            scaleValue_->setText(QStringLiteral("%1%").arg(percent));
            // An angle typed for one object is not applied to the next one.
            if (o.id != shownId_) dial_->field()->abandon();
            shownId_ = o.id;
            // The object stores radians and the dial takes degrees: a rotation of pi / 2 shows as
            // 90.
            dial_->showAngle(o.rot * 180 / std::numbers::pi);
        }
        paintIcons();
    } else {
        organise_->close();
        tint_->close();
    }
    setVisible(show);
    // The signal goes out only when the visibility, the form or the size hint differs from before.
    // The bar is fitted to the last known width first, so listeners find its new size.
    if (show != wasVisible || wasMulti != !multi_->isHidden() || sizeHint() != before) {
        if (show) fitWidth(available_);
        emit layoutChanged();
    }
}

// Starts from the roomiest layout each time and narrows it as needed; otherwise a bar that had
// once been squeezed would stay so after the stage grew. It emits no signal, so a handler of
// layoutChanged can call it without starting a loop.
void SelectionBar::fitWidth(int available) {
    available_ = available;
    // No width has been given yet, or none is left: the value is remembered and the layout stays
    // as it is.
    if (available <= 0) return;
    const QMargins m = layout()->contentsMargins();
    // The side margins are 10 and 6, so 400 available pixels leave 384 for the form.
    const int room = available - m.left() - m.right();
    if (!multi_->isHidden()) {
        hint_->show();
        // The hint is the part that can go; the count and the buttons stay.
        if (multi_->sizeHint().width() > room) hint_->hide();
    } else {
        nameWidth_ = 150;
        showName();
        singleLayout_->setDirection(QBoxLayout::LeftToRight);
        // Only direct items are searched, so the dividers between the name, the slider and the
        // dial stay visible in both layouts.
        for (int i = 0; i < singleLayout_->count(); ++i)
            if (auto* d = qobject_cast<QFrame*>(singleLayout_->itemAt(i)->widget());
                d && d->objectName() == QLatin1String("BarDivider"))
                d->show();
        if (single_->sizeHint().width() > room) {
            // With the buttons underneath, the divider would be a stray upright line between two
            // rows, so it is hidden along with the change.
            singleLayout_->setDirection(QBoxLayout::TopToBottom);
            for (int i = 0; i < singleLayout_->count(); ++i)
                if (auto* d = qobject_cast<QFrame*>(singleLayout_->itemAt(i)->widget());
                    d && d->objectName() == QLatin1String("BarDivider"))
                    d->hide();
            // The object's row gives its name what the other controls leave.
            const int over = single_->sizeHint().width() - room;
            if (over > 0) {
                // With the name at 150, an excess of 40 leaves it 110, while an excess of 120
                // stops at 48, so some of the name still shows.
                nameWidth_ = std::max(48, nameWidth_ - over);
                showName();
            }
        }
    }
    settle();
}

void SelectionBar::settle() {
    // The size is needed now, to place the bar: the layouts are brought up to date at once
    // instead of on their next event.
    for (QWidget* w : {multi_, single_})
        if (w->layout()) {
            // The inner forms come first, because the bar's own size hint is computed from theirs.
            w->layout()->activate();
            w->updateGeometry();
        }
    // Invalidating drops the cached size hints, so adjustSize works from the forms as they are
    // now.
    layout()->invalidate();
    layout()->activate();
    adjustSize();
}

void SelectionBar::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    // The icons are drawn in palette colours and would keep the old ones after a change of theme.
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::StyleChange) paintIcons();
}

} // namespace kalidora
