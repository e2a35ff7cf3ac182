/*
 * Builds the pop-up's widgets once and turns clicks into calls on FrameActions, passing the id of
 * a choice or the numbers typed in the fields. Labels and buttons are created without text and
 * paired with untranslated keys; retranslate() puts the texts in, while refresh() sets the count
 * and enables controls from the selection held by AppStore. Store changes are ignored while the
 * pop-up is hidden, so openAbove() runs both again before it measures, places and shows the frame.
 */
#include "shell/organisepopup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainterPath>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QScreen>
#include <QVBoxLayout>

#include "shell/frameactions.h"
#include "shell/panelhead.h"
#include "shell/state/appstore.h"

namespace kalidora {

// toInt() fails on empty text and zero is refused separately, so with a fallback of 6 both a
// cleared field and "000" give 6, while " 12 " gives 12. A negative number would pass here; the
// validator in numberField() keeps it out.
int fieldValueOr(const QString& text, int fallback) {
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok && v != 0 ? v : fallback;
}

// Works in global coordinates. For an anchor 40 wide at (500, 800) and a size of 300 x 200, the
// first position is x = 500 + (40 - 300) / 2 = 370 and y = 800 - 200 - 6 = 594; the screen limits
// are applied afterwards.
QPoint popupPositionAbove(QWidget* anchor, QSize size) {
    const QPoint top = anchor->mapToGlobal(QPoint(0, 0));
    QPoint at(top.x() + (anchor->width() - size.width()) / 2, top.y() - size.height() - 6);
    const QScreen* screen = anchor->screen();
    if (!screen) return at;
    const QRect area = screen->availableGeometry();
    // Flips to 6 pixels under the anchor. With the anchor's top at 100, its height 30 and a pop-up
    // 200 high on a screen starting at 0, y goes from -106 to 136.
    if (at.y() < area.top()) at.setY(top.y() + anchor->height() + 6);
    // std::clamp requires a lower bound no greater than the upper one. std::max guarantees that
    // even when the pop-up is wider than the screen; its left edge then sits 4 pixels in and the
    // excess runs off the right.
    at.setX(std::clamp(at.x(), area.left() + 4, std::max(area.left() + 4, area.right() - size.width() - 4)));
    at.setY(std::clamp(at.y(), area.top() + 4, std::max(area.top() + 4, area.bottom() - size.height() - 4)));
    return at;
}

namespace {

QLineEdit* numberField(QWidget* parent, int value) {
    auto* f = new QLineEdit(parent);
    // Accepts 0 to 9999 without a sign, and also empty text, so a field can be cleared while
    // typing.
    f->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), f));
    f->setAlignment(Qt::AlignRight);
    f->setFixedWidth(52);
    f->setText(QString::number(value));
    f->setPlaceholderText(QString::number(value));
    return f;
}

} // namespace

OrganisePopup::OrganisePopup(AppStore& store, FrameActions& actions, QWidget* parent)
    : QFrame(parent, Qt::Popup), store_(store), actions_(actions) {
    setObjectName(QStringLiteral("StageOverlay"));
    setAttribute(Qt::WA_StyledBackground);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(6);

    const PanelHead head = addPanelHead(column, this, QStringLiteral("Muted"));
    title_ = head.title;
    selected_ = head.figure;

    // The label is stored with its key for retranslate(). Only the pointer is kept, so the key's
    // characters must live as long as the pop-up.
    auto section = [&](const char* key) {
        auto* l = new QLabel(this);
        l->setObjectName(QStringLiteral("PanelGroupTitle"));
        captions_.push_back({l, key});
        column->addSpacing(4);
        column->addWidget(l);
        return l;
    };
    auto caption = [&](const char* key) {
        auto* l = new QLabel(this);
        captions_.push_back({l, key});
        return l;
    };
    // Fills the grid row by row: with three per row, item 4 lands in row 4 / 3 = 1, column 4 % 3 =
    // 1. `into` keeps the order of the items, which shape() relies on for its fallback.
    auto choiceGrid = [&](std::vector<Choice>& into,
                          std::initializer_list<std::pair<const char*, const char*>> items, int perRow) {
        auto* grid = new QGridLayout;
        grid->setSpacing(4);
        int i = 0;
        for (const auto& [id, label] : items) {
            auto* b = new QPushButton(this);
            // A click does not take the keyboard focus, so it stays in the number field being
            // edited.
            b->setFocusPolicy(Qt::TabFocus);
            into.push_back({QString::fromLatin1(id), label, b});
            grid->addWidget(b, i / perRow, i % perRow);
            ++i;
        }
        column->addLayout(grid);
    };

    section(ktr("Alinear"));
    choiceGrid(align_,
               {{"left", ktr("Izquierda")},
                {"center", ktr("Centro")},
                {"right", ktr("Derecha")},
                {"top", ktr("Arriba")},
                {"middle", ktr("Medio")},
                {"bottom", ktr("Abajo")}},
               3);
    for (const Choice& c : align_)
        connect(c.button, &QPushButton::clicked, this, [this, id = c.id] { actions_.alignSelection(id); });

    section(ktr("Distribuir"));
    choiceGrid(distribute_, {{"x", ktr("Horizontal")}, {"y", ktr("Vertical")}}, 2);
    for (const Choice& c : distribute_)
        connect(c.button, &QPushButton::clicked, this,
                [this, id = c.id] { actions_.distributeSelection(id); });

    section(ktr("Formación"));
    choiceGrid(shapes_,
               {{"row", ktr("Fila")},
                {"column", ktr("Columna")},
                {"grid", ktr("Cuadrícula")},
                {"circle", ktr("Círculo")}},
               4);
    shapeGroup_ = new QButtonGroup(this);
    // Checking one shape unchecks the others, which lets shape() stop at the first checked button.
    shapeGroup_->setExclusive(true);
    for (const Choice& c : shapes_) {
        c.button->setCheckable(true);
        shapeGroup_->addButton(c.button);
    }
    // An exclusive group starts with nothing checked, so the first shape, "row", is chosen here.
    shapes_.front().button->setChecked(true);
    auto* formRow = new QHBoxLayout;
    formRow->setSpacing(6);
    pieces_ = numberField(this, kDefaultPieces);
    spacing_ = numberField(this, kDefaultSpacing);
    form_ = new QPushButton(this);
    form_->setProperty("emphasis", true);
    formRow->addWidget(caption(ktr("Piezas")));
    formRow->addWidget(pieces_);
    formRow->addSpacing(4);
    formRow->addWidget(caption(ktr("Espacio")));
    formRow->addWidget(spacing_);
    formRow->addStretch(1);
    formRow->addWidget(form_);
    column->addLayout(formRow);
    // The fields are read at the moment of the click. A cleared or zero field counts as its
    // default, here 6 pieces and a spacing of 96.
    connect(form_, &QPushButton::clicked, this, [this] {
        actions_.formSelection(shape(), fieldValueOr(pieces_->text(), kDefaultPieces),
                               fieldValueOr(spacing_->text(), kDefaultSpacing));
    });

    section(ktr("Relleno automático"));
    fillNote_ = new QLabel(this);
    fillNote_->setObjectName(QStringLiteral("Muted"));
    fillNote_->setWordWrap(true);
    column->addWidget(fillNote_);
    auto* fillRow = new QHBoxLayout;
    fillRow->setSpacing(6);
    count_ = numberField(this, kDefaultCount);
    radius_ = numberField(this, kDefaultRadius);
    fill_ = new QPushButton(this);
    fill_->setProperty("emphasis", true);
    fillRow->addWidget(caption(ktr("Cantidad")));
    fillRow->addWidget(count_);
    fillRow->addSpacing(4);
    fillRow->addWidget(caption(ktr("Radio")));
    fillRow->addWidget(radius_);
    fillRow->addStretch(1);
    fillRow->addWidget(fill_);
    column->addLayout(fillRow);
    connect(fill_, &QPushButton::clicked, this, [this] {
        actions_.fillSelection(fieldValueOr(count_->text(), kDefaultCount),
                               fieldValueOr(radius_->text(), kDefaultRadius));
    });

    // A language change needs both calls, because the translated count is written by refresh() and
    // not by retranslate().
    connect(&store_, &AppStore::changed, this, [this](const QString& field) {
        if (!isVisible()) return;
        if (field == QLatin1String("lang")) retranslate();
        if (field == QLatin1String("selectionIds") || field == QLatin1String("lang")) refresh();
    });
    // The handler above does nothing while the pop-up is hidden, so the first texts and states are
    // set directly.
    retranslate();
    refresh();
}

// Returns null for an id that is not in the list, as do the two lookups below.
QPushButton* OrganisePopup::alignButton(const QString& how) const {
    for (const Choice& c : align_)
        if (c.id == how) return c.button;
    return nullptr;
}

QPushButton* OrganisePopup::distributeButton(const QString& axis) const {
    for (const Choice& c : distribute_)
        if (c.id == axis) return c.button;
    return nullptr;
}

QPushButton* OrganisePopup::shapeButton(const QString& shape) const {
    for (const Choice& c : shapes_)
        if (c.id == shape) return c.button;
    return nullptr;
}

QString OrganisePopup::shape() const {
    for (const Choice& c : shapes_)
        if (c.button->isChecked()) return c.id;
    return shapes_.front().id;
}

void OrganisePopup::retranslate() {
    auto tr = [this](const char* key) { return store_.text(QString::fromUtf8(key)); };
    title_->setText(tr(ktr("Organizar")));
    for (auto& [label, key] : captions_)
        label->setText(tr(key));
    // Goes through pointers to the three lists, since an initializer list of the vectors
    // themselves would copy them.
    for (auto* choices : {&align_, &distribute_, &shapes_})
        for (const Choice& c : *choices)
            c.button->setText(tr(c.label));
    form_->setText(tr(ktr("Crear formación")));
    fill_->setText(tr(ktr("Dispersar items")));
    fillNote_->setText(tr(ktr("Dispersa copias de la pieza activa sin invadir muros ni otras piezas.")));
}

// Also runs while hidden, from the constructor and openAbove(); the visibility test at the end
// keeps an empty selection from closing the pop-up then.
void OrganisePopup::refresh() {
    const auto n = store_.selectionIds().size();
    selected_->setText(
        store_.text(QString::fromUtf8(n == 1 ? ktr("{n} seleccionado") : ktr("{n} seleccionados")),
                    {{QStringLiteral("n"), n}}));
    for (const Choice& c : align_)
        c.button->setEnabled(n >= 2);
    // With two objects selected the align buttons are on and these stay off; the third object
    // turns them on.
    for (const Choice& c : distribute_)
        c.button->setEnabled(n >= 3);
    // Formations and the fill copy the primary object.
    const bool primary = store_.selection().has_value();
    for (const Choice& c : shapes_)
        c.button->setEnabled(primary);
    for (QWidget* w : std::initializer_list<QWidget*>{pieces_, spacing_, form_, count_, radius_, fill_})
        w->setEnabled(primary);
    // Nothing left to organise.
    if (isVisible() && n == 0) close();
}

// The order matters: the texts decide the size, adjustSize() must come before size() is used for
// the position, and moving before show() avoids a jump on screen.
void OrganisePopup::openAbove(QWidget* anchor) {
    retranslate();
    refresh();
    const bool arrange = actions_.supports(FrameFeature::Arrange);
    for (QWidget* w : findChildren<QPushButton*>())
        if (!arrange) w->setEnabled(false);
    adjustSize();
    move(popupPositionAbove(anchor, size()));
    show();
}

void OrganisePopup::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    // Rounded like the other stage overlays, without a compositor.
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), 8, 8);
    // A mask keeps its old outline when the widget changes size, so it is rebuilt from the current
    // rect on each resize.
    setMask(QRegion(path.toFillPolygon().toPolygon()));
}

} // namespace kalidora
