/*
 * Collects the settings for a new scene, generates it on a worker thread and appends it to the
 * project. Choosing a kind sets its size limits and defaults and then shows the fields that apply
 * to it. On confirmation the dialog turns busy, and after a short pause create() reads the inputs
 * and starts the job. The continuation returns to the dialog's thread, where it either adds the
 * scene and closes, or shows the error and leaves the dialog open for another try.
 */
#include "shell/newscenedialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtConcurrent>

#include <algorithm>

#include "assets/assetcatalog.h"
#include "editor/mapeditor.h"
#include "editor/mapgeneration.h"
#include "base/seededrandom.h"
#include "generate/themedmap.h"
#include "shell/state/appstore.h"
#include "world/projectstore.h"

namespace kalidora {

namespace {

constexpr int kGeneratingPauseMs = 60;

struct TileChoice {
    const char* label;
    int tile;
};
// The tile size travels as item data, which options() reads back. A combo box starts on its first
// item, so the first entry is the default, 64.
const TileChoice kTiles[] = {
    {ktr("Estándar · 64 px"), 64},
    {ktr("Fino · 48 px"), 48},
    {ktr("Amplio · 96 px"), 96},
};

// Turns the values of a generator message into the form the store's translation takes, in the same
// order.
TrValues trValues(const MessageValues& values) {
    TrValues out;
    for (const auto& [name, value] : values)
        out.emplace_back(QString::fromStdString(name), TrArg(value));
    return out;
}

// A selectable card with the kind's label and hint.
QToolButton* kindCard(const QString& label, const QString& hint) {
    auto* b = new QToolButton;
    b->setProperty("card", true);
    b->setCheckable(true);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    b->setMinimumHeight(60);
    auto* column = new QVBoxLayout(b);
    column->setContentsMargins(10, 8, 10, 8);
    column->setSpacing(2);
    auto* title = new QLabel(label, b);
    title->setObjectName(QStringLiteral("PanelHead"));
    auto* text = new QLabel(hint, b);
    text->setObjectName(QStringLiteral("Muted"));
    text->setWordWrap(true);
    // The labels lie on top of the button and would take its clicks; with this attribute the mouse
    // goes through to the card.
    for (QLabel* l : {title, text})
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    column->addWidget(title);
    column->addWidget(text);
    column->addStretch(1);
    b->setToolTip(hint);
    return b;
}

} // namespace

NewSceneDialog::NewSceneDialog(AppStore& store, MapEditor& editor, ProjectStore& projects, QWidget* parent)
    : CreationDialog(
          store, ktr("Nueva escena"),
          ktr("Elige el tipo de escena; se añade como pestaña al proyecto y queda en el autoguardado."),
          ktr("Crear escena"), parent),
      editor_(editor), projects_(projects) {
    setObjectName(QStringLiteral("NewSceneDialog"));
    setMinimumWidth(660);

    // The kinds this build can make, in their groups; a group with none is left out.
    kinds_ = new QButtonGroup(this);
    // chooseKind() checks one card and relies on the group to uncheck the previous one.
    kinds_->setExclusive(true);
    // As many columns as the largest group needs, up to three, so the cards fill the row.
    int columns = 1;
    for (const char* group : newSceneGroups()) {
        int n = 0;
        for (const NewSceneKind& k : newSceneKinds())
            n += k.available && std::string(k.group) == group;
        // The lower bound is the result so far, so the number cannot shrink: groups of 2, 5 and 1
        // cards give 2, then 3, then 3. An empty group leaves it unchanged.
        columns = std::clamp(n, columns, 3);
    }
    for (const char* group : newSceneGroups()) {
        std::vector<const NewSceneKind*> members;
        for (const NewSceneKind& k : newSceneKinds())
            if (k.available && std::string(k.group) == group) members.push_back(&k);
        if (members.empty()) continue;
        groupTitles_ << t(group);
        auto* box = new QWidget;
        auto* grid = new QGridLayout(box);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(8);
        int i = 0;
        for (const NewSceneKind* k : members) {
            QToolButton* card = kindCard(t(k->label), t(k->hint));
            // The object name is the kind's id; chooseKind() and offeredKinds() identify cards by
            // it.
            card->setObjectName(QString::fromLatin1(k->id));
            kinds_->addButton(card);
            // Fills row by row: with three columns the fourth card, i = 3, goes to row 1, column
            // 0.
            grid->addWidget(card, i / columns, i % columns);
            const std::string id = k->id;
            connect(card, &QToolButton::clicked, this, [this, id] { chooseKind(id); });
            ++i;
        }
        // Columns a small group leaves empty get the same stretch, so its cards are as wide as
        // those of a full group.
        for (int c = 0; c < columns; ++c)
            grid->setColumnStretch(c, 1);
        body()->addWidget(field(group, box));
    }

    QGridLayout* grid = addFieldGrid();

    name_ = new QLineEdit;
    name_->setObjectName(QStringLiteral("NewSceneName"));
    grid->addWidget(field(ktr("Nombre"), name_), 0, 0);

    auto* seedRow = new QWidget;
    auto* seedLayout = new QHBoxLayout(seedRow);
    seedLayout->setContentsMargins(0, 0, 0, 0);
    seedLayout->setSpacing(8);
    seed_ = new QLineEdit(QString::fromStdString(randomSeedText()));
    seed_->setObjectName(QStringLiteral("NewSceneSeed"));
    auto* reseed = new QPushButton(t(ktr("Otra semilla")));
    reseed->setObjectName(QStringLiteral("NewSceneReseed"));
    connect(reseed, &QPushButton::clicked, this,
            [this] { seed_->setText(QString::fromStdString(randomSeedText())); });
    seedLayout->addWidget(seed_, 1);
    seedLayout->addWidget(reseed);
    grid->addWidget(field(ktr("Semilla"), seedRow), 0, 1);

    theme_ = new QComboBox;
    theme_->setObjectName(QStringLiteral("NewSceneTheme"));
    for (const MapTheme& th : mapThemes())
        theme_->addItem(t(th.label), QString::fromLatin1(th.id));
    // The id must be among the themes added above: findData() gives -1 for an unknown one, which
    // leaves the box without a selection and the theme option empty. The same holds for the
    // ambient below.
    theme_->setCurrentIndex(theme_->findData(QStringLiteral("aldea")));
    themeField_ = field(ktr("Tema"), theme_);
    grid->addWidget(themeField_, 1, 0);

    ambient_ = new QComboBox;
    ambient_->setObjectName(QStringLiteral("NewSceneAmbient"));
    for (const MapAmbient& a : mapAmbients())
        ambient_->addItem(t(a.label), QString::fromLatin1(a.id));
    ambient_->setCurrentIndex(ambient_->findData(QStringLiteral("dia")));
    ambientField_ = field(ktr("Ambiente"), ambient_);
    grid->addWidget(ambientField_, 1, 1);

    tile_ = new QComboBox;
    tile_->setObjectName(QStringLiteral("NewSceneTile"));
    for (const TileChoice& c : kTiles)
        tile_->addItem(t(c.label), c.tile);
    tileField_ = field(ktr("Rejilla"), tile_);
    grid->addWidget(tileField_, 2, 0, 1, 2);

    sizeFields_ = new QWidget;
    auto* sizeGrid = new QGridLayout(sizeFields_);
    sizeGrid->setContentsMargins(0, 0, 0, 0);
    sizeGrid->setHorizontalSpacing(16);
    sizeGrid->setVerticalSpacing(4);
    // These limits and values are placeholders until chooseKind(), at the end of the constructor,
    // applies those of the chosen kind.
    width_ = new SizeSpinBox(256, 4096, 1600);
    width_->setObjectName(QStringLiteral("NewSceneWidth"));
    height_ = new SizeSpinBox(256, 4096, 1100);
    height_->setObjectName(QStringLiteral("NewSceneHeight"));
    sizeGrid->addWidget(field(ktr("Ancho"), width_), 0, 0);
    sizeGrid->addWidget(field(ktr("Alto"), height_), 0, 1);
    range_ = new QLabel;
    range_->setObjectName(QStringLiteral("Muted"));
    sizeGrid->addWidget(range_, 1, 0, 1, 2);
    sizeGrid->setColumnStretch(0, 1);
    sizeGrid->setColumnStretch(1, 1);
    grid->addWidget(sizeFields_, 3, 0, 1, 2);
    body()->addStretch(1);

    // Must come last, as it writes to the cards, combo boxes, size fields and range label created
    // above.
    chooseKind("exterior");
}

QStringList NewSceneDialog::offeredKinds() const {
    QStringList out;
    for (QAbstractButton* b : kinds_->buttons())
        out << b->objectName();
    return out;
}

// An unknown or unavailable kind changes nothing, so kind_ keeps naming a kind that was found.
void NewSceneDialog::chooseKind(const std::string& kind) {
    const NewSceneKind* k = findNewSceneKind(kind);
    if (!k || !k->available) return;
    kind_ = kind;
    // A click has already checked its card; this serves calls from code, such as the one in the
    // constructor. setChecked() does not emit clicked(), so it does not lead back here.
    for (QAbstractButton* b : kinds_->buttons())
        if (b->objectName() == QLatin1String(k->id)) b->setChecked(true);
    // Limits go before values, so the new default meets the new range and not that of the previous
    // kind.
    width_->setLimits(k->minW, k->maxW, k->width);
    height_->setLimits(k->minH, k->maxH, k->height);
    width_->setValue(k->width);
    height_->setValue(k->height);
    // Dungeons and caves preset a night ambient and their own theme. Other kinds leave both boxes
    // as they are.
    if (kind == "dungeon" || kind == "cave") {
        ambient_->setCurrentIndex(ambient_->findData(QStringLiteral("noche")));
        theme_->setCurrentIndex(
            theme_->findData(kind == "dungeon" ? QStringLiteral("mazmorra") : QStringLiteral("cripta")));
    }
    kindChanged();
}

// Tells which optional fields the current kind uses. "exterior" and "iso" have tile and size,
// "chess" has none, and the remaining kinds have theme, ambient and size. Other field names give
// false; name and seed stay visible and are not asked about here.
bool NewSceneDialog::showsField(const QString& field) const {
    const bool map = kind_ == "exterior" || kind_ == "iso";
    if (field == QLatin1String("theme") || field == QLatin1String("ambient")) return !map && kind_ != "chess";
    if (field == QLatin1String("tile")) return map;
    if (field == QLatin1String("size")) return kind_ != "chess";
    return false;
}

void NewSceneDialog::kindChanged() {
    // isHidden, not isVisible: the dialog may not be on screen yet.
    themeField_->setHidden(!showsField(QStringLiteral("theme")));
    ambientField_->setHidden(!showsField(QStringLiteral("ambient")));
    tileField_->setHidden(!showsField(QStringLiteral("tile")));
    sizeFields_->setHidden(!showsField(QStringLiteral("size")));
    const NewSceneKind* k = findNewSceneKind(kind_);
    // `k` needs no null check because chooseKind() sets kind_ after finding it in the same list.
    range_->setText(t(ktr("Rango {minW}–{maxW} × {minH}–{maxH} px"), {{QStringLiteral("minW"), k->minW},
                                                                      {QStringLiteral("maxW"), k->maxW},
                                                                      {QStringLiteral("minH"), k->minH},
                                                                      {QStringLiteral("maxH"), k->maxH}}));
    // Shows the name create() will use if the field is left empty.
    name_->setPlaceholderText(QString::fromStdString(defaultSceneName(kind_, projects_.project())));
    if (kind_ == "platform")
        setNote(
            t(ktr("Se añade como pestaña al proyecto; su puerta «Volver» enlaza con la escena inicial.")));
    else if (kind_ == "chess")
        setNote(t(ktr("El ajedrez usa un lienzo fijo de 1280 × 1024 y se añade como pestaña al proyecto.")));
    else
        setNote(t(ktr("Se añade como pestaña al proyecto y pasa al autoguardado.")));
    // Hiding or showing fields changes the height the dialog needs.
    adjustSize();
}

QString NewSceneDialog::rangeText() const {
    return range_->text();
}

// Reads all inputs, hidden ones included, so a chess scene still carries a theme and a size.
// Trimming turns a name or seed of spaces into an empty one, which create() replaces.
NewSceneOptions NewSceneDialog::options() const {
    NewSceneOptions o;
    o.name = name_->text().trimmed().toStdString();
    o.seed = seed_->text().trimmed().toStdString();
    o.theme = theme_->currentData().toString().toStdString();
    o.ambient = ambient_->currentData().toString().toStdString();
    o.width = width_->size();
    o.height = height_->size();
    // Fixed, as the dialog has no control for it.
    o.density = 0.8;
    o.tile = tile_->currentData().toInt();
    return o;
}

void NewSceneDialog::confirmed() {
    showError({});
    setBusy(true, ktr("Creando…"));
    // A pause so the busy state is drawn before the work starts.
    QTimer::singleShot(kGeneratingPauseMs, this, [this] { create(); });
}

void NewSceneDialog::create() {
    // The callbacks hold this guarded pointer, which turns null when the dialog is destroyed, and
    // test it before touching the dialog.
    QPointer<NewSceneDialog> self(this);
    // Common end for failures: ends the busy state and shows the message both in the dialog and as
    // a toast. The dialog stays open with its inputs.
    auto fail = [self](const QString& message) {
        if (!self) return;
        self->setBusy(false);
        self->showError(message);
        self->store().toast(
            self->t(ktr("No se pudo crear la escena: {msg}"), {{QStringLiteral("msg"), message}}));
    };
    // A new scene joins a world: the map on the canvas becomes the first scene of one.
    if (!projects_.project() && editor_.doc()) projects_.ensureProject();
    // Everything the job needs is copied out of the widgets here, because widgets may not be used
    // from the worker thread.
    NewSceneOptions o = options();
    // Runs after ensureProject(), so the default name is worked out against the project the scene
    // will join.
    if (o.name.empty()) o.name = defaultSceneName(kind_, projects_.project());
    if (o.seed.empty()) o.seed = randomSeedText();
    const std::string kind = kind_;
    // Made here, before the job starts, and copied into it, so the job's own code does not go
    // through AssetCatalog::instance().
    AssetLookup lookup = catalogSnapshotLookup(AssetCatalog::instance());
    // The job captures its data by value and does not refer to the dialog. Passing `this` to
    // then() brings the continuation back to the dialog's thread, where widgets and stores may be
    // used. An exception from the job skips that step and reaches onFailed(), which reports its
    // text through `fail`.
    QtConcurrent::run([kind, o, lookup] { return generateNewScene(kind, o, nullptr, lookup); })
        .then(this,
              [self, fail, name = o.name](NewSceneResult result) {
                  if (!self) return;
                  // Expected failures arrive as a message key with values, not as an exception,
                  // and are translated here in the current language.
                  if (result.error) {
                      fail(self->t(result.error->key.c_str(), trValues(result.error->values)));
                      return;
                  }
                  // 0 means that nothing was added to the project, so it is reported as a failure.
                  if (self->projects_.appendWorld(*result.world) == 0) {
                      fail(self->t(ktr("No se pudo añadir la escena al proyecto.")));
                      return;
                  }
                  self->store().toast(self->t(ktr("«{name}» añadida al proyecto"),
                                              {{QStringLiteral("name"), QString::fromStdString(name)}}));
                  self->setBusy(false);
                  self->accept();
              })
        .onFailed(this, [fail](const std::exception& e) { fail(QString::fromUtf8(e.what())); });
}

} // namespace kalidora
