/*
 * Builds the panels that replace the map on the stage, and decides when they show. A change of
 * `project` or `sceneId` in the project store, or of `lang` in the app store, leads to refresh(),
 * which picks at most one card, fills the scene card's text, shows or hides the cover, positions
 * the card and signals a change of state. The empty-project card translates itself and never opens
 * a dialog directly: its buttons only write a dialog key into the store's `modal` field. Texts and
 * visibility must be settled before placeCards() runs, since it measures the content and skips
 * hidden cards.
 */
#include "shell/stagecards.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "shell/frameactions.h"
#include "shell/state/appstore.h"
#include "world/projectstore.h"
#include "world/worldproject.h"

namespace kalidora {

namespace {

// Card styles in palette roles, so they follow every theme.
const char* const kCardSheet = R"(
#StageCardGlyph { color: palette(highlight); font-size: 26px; }
#StageCardTitle { font-size: 16px; font-weight: 700; }
#StageCardLine { color: palette(placeholder-text); }
#StageCardChip { color: palette(link); border: 1px solid palette(mid); border-radius: 9px; padding: 1px 9px;
  font-size: 11px; font-weight: 600; }
)";

// The object name ties the label to its `#StageCard…` rule in kCardSheet, so a name without a rule
// there gets no styling from that sheet. The parent owns the label.
QLabel* cardLabel(QWidget* parent, const char* name) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

} // namespace

// An arena counts even when isEditableScene() accepts it: the two extra tests catch scenes that
// the first one lets through.
bool showsSceneCard(const Scene& scene) {
    return !isEditableScene(scene) || scene.shooter() || scene.arkanoid();
}

// ---- the empty-project card ------------------------------------------------------------------------

EmptyProjectCard::EmptyProjectCard(AppStore& store, FrameActions& actions, bool compact, QWidget* parent)
    : QFrame(parent), store_(store) {
    setObjectName(QStringLiteral("Card"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QString::fromLatin1(kCardSheet));
    auto* column = new QVBoxLayout(this);
    const int margin = compact ? 12 : 18;
    // The top margin is 2 px smaller than the others: 12, 10, 12, 12 when compact, otherwise 18,
    // 16, 18, 18.
    column->setContentsMargins(margin, margin - 2, margin, margin);
    column->setSpacing(8);
    auto* glyph = cardLabel(this, "StageCardGlyph");
    glyph->setText(QStringLiteral("✦"));
    title_ = cardLabel(this, "StageCardTitle");
    title_->setWordWrap(true);
    line_ = cardLabel(this, "StageCardLine");
    line_->setWordWrap(true);
    column->addWidget(glyph);
    column->addWidget(title_);
    column->addWidget(line_);

    // One layout class serves both directions; it is created without a parent and gets its owner
    // from addLayout() below.
    auto* buttons = new QBoxLayout(compact ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    buttons->setSpacing(compact ? 6 : 8);
    newScene_ = new QPushButton(this);
    newScene_->setObjectName(QStringLiteral("EmptyNewScene"));
    newScene_->setProperty("emphasis", true);
    createWorld_ = new QPushButton(this);
    createWorld_->setObjectName(QStringLiteral("EmptyCreateWorld"));
    for (QPushButton* b : {newScene_, createWorld_}) {
        b->setCursor(Qt::PointingHandCursor);
        buttons->addWidget(b);
    }
    // In a row the stretch takes the spare width, so the buttons stay together at the left.
    if (!compact) buttons->addStretch(1);
    column->addSpacing(4);
    column->addLayout(buttons);
    // A button that would open nothing is not offered.
    newScene_->setVisible(actions.hasDialog(QString::fromLatin1(modal::kNewScene)));
    // hasDialog() is asked only here, in the constructor, and retranslate() does not ask again. A
    // dialog has to be known to `actions` before the card is built for its button to appear.
    createWorld_->setVisible(actions.hasDialog(QString::fromLatin1(modal::kNewProject)));
    connect(newScene_, &QPushButton::clicked, this,
            [this] { store_.setModal(QString::fromLatin1(modal::kNewScene)); });
    connect(createWorld_, &QPushButton::clicked, this,
            [this] { store_.setModal(QString::fromLatin1(modal::kNewProject)); });
    // `changed` reports all fields of the store, so the handler filters by name to avoid rewriting
    // the labels on unrelated changes such as zoom.
    connect(&store_, &AppStore::changed, this, [this](const QString& field) {
        if (field == QLatin1String("lang")) retranslate();
    });
    retranslate();
}

// The Spanish source text is itself the translation key, so editing a string here also changes the
// key that is looked up.
void EmptyProjectCard::retranslate() {
    auto tr = [this](const char* key) { return store_.text(QString::fromUtf8(key)); };
    title_->setText(tr(ktr("El proyecto no tiene escenas")));
    line_->setText(tr(ktr("Crea una escena nueva o un mundo entero para volver a empezar.")));
    newScene_->setText(tr(ktr("Nueva escena")));
    newScene_->setToolTip(tr(ktr("Nueva escena en el proyecto (Ctrl+N)")));
    createWorld_->setText(tr(ktr("Crear mundo")));
    createWorld_->setToolTip(tr(ktr("Empezar un proyecto nuevo con una escena en blanco")));
}

// ---- the stage cover -------------------------------------------------------------------------------

StageCards::StageCards(AppStore& store, FrameActions& actions, ProjectStore* projects, QWidget* parent)
    : QWidget(parent), store_(store), projects_(projects) {
    setObjectName(QStringLiteral("StageCards"));
    empty_ = new EmptyProjectCard(store_, actions, false, this);
    // placeCards() sets only position and height and keeps the card's width, so each card needs
    // its width fixed here.
    empty_->setFixedWidth(380);

    sceneCard_ = new QFrame(this);
    sceneCard_->setObjectName(QStringLiteral("Card"));
    sceneCard_->setAttribute(Qt::WA_StyledBackground);
    sceneCard_->setStyleSheet(QString::fromLatin1(kCardSheet));
    sceneCard_->setFixedWidth(440);
    auto* column = new QVBoxLayout(sceneCard_);
    column->setContentsMargins(20, 18, 20, 18);
    column->setSpacing(8);
    auto* top = new QHBoxLayout;
    sceneFamily_ = cardLabel(sceneCard_, "StageCardChip");
    top->addWidget(sceneFamily_);
    top->addStretch(1);
    sceneName_ = cardLabel(sceneCard_, "StageCardTitle");
    sceneName_->setWordWrap(true);
    // The name is project data. Without this, QLabel's automatic detection would render a name
    // such as `<b>Cueva</b>` as bold text instead of showing it literally.
    sceneName_->setTextFormat(Qt::PlainText);
    sceneText_ = cardLabel(sceneCard_, "StageCardLine");
    sceneText_->setWordWrap(true);
    column->addLayout(top);
    column->addWidget(sceneName_);
    column->addWidget(sceneText_);

    // The cover takes the pointer, so nothing reaches the map underneath.
    setAttribute(Qt::WA_NoMousePropagation);
    hide();
    // With no project store there is nothing to connect to, and refresh() then finds no world and
    // keeps the cover hidden.
    if (projects_)
        connect(projects_, &ProjectStore::changed, this, [this](const QString& field) {
            if (field == QLatin1String("project") || field == QLatin1String("sceneId")) refresh();
        });
    // Slots run in connection order, and the empty card connected first, when it was constructed
    // above. Its texts are therefore already translated when refresh() measures it.
    connect(&store_, &AppStore::changed, this, [this](const QString& field) {
        if (field == QLatin1String("lang")) refresh();
    });
    // If this first call emits coverChanged, the creator cannot be connected yet, so it has to
    // read covering() once after construction.
    refresh();
}

// Works out the state from scratch on each call, so it can run at any time. `projects_` is a
// QPointer and reads as null once the store is destroyed, which ends in the same result as having
// no store: no card.
void StageCards::refresh() {
    const WorldProject* world = projects_ ? projects_->project() : nullptr;
    const Scene* current = nullptr;
    if (world && projects_->sceneId()) current = world->findScene(*projects_->sceneId());
    const bool emptyWorld = world && world->scenes.empty();
    // A world without scenes takes precedence, so the two cards exclude each other. A scene id
    // that findScene() cannot resolve leaves `current` null and shows neither card.
    const bool sceneCard = !emptyWorld && current && showsSceneCard(*current);

    empty_->setVisible(emptyWorld);
    sceneCard_->setVisible(sceneCard);
    if (sceneCard) {
        auto tr = [this](const char* key) { return store_.text(QString::fromUtf8(key)); };
        sceneName_->setText(QString::fromStdString(current->name));
        sceneFamily_->setText(store_.text(QString::fromStdString(sceneTypeKey(*current))));
        // The family's preview picture comes with the family renderers; until then the card names
        // the scene and says what travels with it.
        if (current->shooter())
            sceneText_->setText(
                tr(ktr("Reto de naves: oleadas y núcleo madre viajan al paquete de Studio con su arena.")));
        else if (current->arkanoid())
            sceneText_->setText(
                tr(ktr("Reto de ladrillos: pala, bola y muro viajan al paquete de Studio con su arena.")));
        else
            sceneText_->setText(tr(ktr("Esta escena se exporta tal cual. Su tablero y reglas se generan "
                                       "solos; las salas cenitales sí se editan.")));
    }
    const bool cover = emptyWorld || sceneCard;
    setVisible(cover);
    placeCards();
    // `covering_` is updated before the signal, so a slot that asks covering() gets the new value.
    // Switching from one card to the other emits nothing, because the stage stays covered.
    if (cover != covering_) {
        covering_ = cover;
        emit coverChanged(cover);
    }
}

void StageCards::placeCards() {
    // The casts give both pointers one type, which the braced list needs for its element type to
    // be deduced.
    for (QWidget* card : {static_cast<QWidget*>(empty_), static_cast<QWidget*>(sceneCard_)}) {
        // isHidden() looks at the card's own flag, so a card that is due to show is placed even
        // while the window itself is not on screen.
        if (card->isHidden()) continue;
        card->adjustSize();
        const QSize size = card->sizeHint().expandedTo(card->minimumSizeHint());
        // Centred, then raised by 20 px, but at least 12 px from the top. On a stage 600 high a
        // 200 px card starts at 400 / 2 - 20 = 180; on one 220 high the sum gives -10, so 12 is
        // used.
        card->setGeometry((width() - card->width()) / 2, std::max(12, (height() - size.height()) / 2 - 20),
                          card->width(), size.height());
    }
}

// No layout manages the cards, so they have to be centred again by hand after each change of size.
void StageCards::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeCards();
}

void StageCards::paintEvent(QPaintEvent*) {
    // A quiet dotted floor in the theme's colours instead of the map.
    QPainter p(this);
    // The colours are read from the palette on each paint, so nothing has to be updated here when
    // the theme changes.
    p.fillRect(rect(), palette().color(QPalette::Window));
    QColor dot = palette().color(QPalette::Mid);
    dot.setAlphaF(0.35f);
    p.setPen(Qt::NoPen);
    p.setBrush(dot);
    constexpr int step = 28;
    // Starting half a step in gives dots at 14, 42, 70 and so on; a cover 100 px wide gets four
    // columns, the last at 98.
    for (int y = step / 2; y < height(); y += step)
        for (int x = step / 2; x < width(); x += step)
            p.drawEllipse(QPointF(x, y), 1.1, 1.1);
}

} // namespace kalidora
