/*
 * Builds the form for a generated map and turns its controls into one ThemedMapRequest. The
 * constructor creates the controls, chooses the starting values and then runs the refresh methods
 * once. After that, changes to the theme, the size and the sliders lead to small methods that
 * rewrite the texts and marks derived from them. No copy of the settings is kept: request() reads
 * the widgets each time. confirmed() takes that request, closes an open project if the user
 * agrees, and starts the generation, whose continuation accepts the dialog.
 */
#include "shell/generatedialog.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSlider>
#include <QStandardItemModel>
#include <QToolButton>

#include "editor/mapeditor.h"
#include "base/seededrandom.h"
#include "shell/state/appstore.h"
#include "shell/worldbinding.h"

namespace kalidora {

namespace {

// The label is both a translation key and the identity of the preset's button, so it must be
// unique in the table.
struct SizePreset {
    const char* label;
    int width, height;
};
// Keep the sizes inside the limits below, or the size boxes cannot take them. The second entry
// equals the default size, so it starts out marked when no document sets another size.
const SizePreset kPresets[] = {
    {ktr("Compacto"), 1600, 1100},
    {ktr("Estándar"), 1920, 1280},
    {ktr("Grande"), 2560, 1600},
    {ktr("Cuadrado"), 1920, 1920},
};

constexpr int kMinW = 1200, kMaxW = 4096, kDefaultW = 1920;
constexpr int kMinH = 900, kMaxH = 4096, kDefaultH = 1280;

// Themes whose building count may go down to 0; for the others the slider stops at 1.
bool fewBuildings(const QString& theme) {
    return theme == QLatin1String("bosque") || theme == QLatin1String("costa");
}
// Themes whose slider counts "Estancias" instead of "Edificios". Only the title changes; the
// number goes into the same request field.
bool chambers(const QString& theme) {
    return theme == QLatin1String("mazmorra") || theme == QLatin1String("cripta");
}

} // namespace

GenerateDialog::GenerateDialog(AppStore& store, MapEditor& editor, WorldBinding& world, QWidget* parent)
    : CreationDialog(
          store, ktr("Generar mapa"),
          ktr("Un mapa completo y editable a partir de una semilla. El mismo seed y ajustes repiten "
              "el resultado."),
          ktr("Generar mapa"), parent),
      editor_(editor), world_(world) {
    setObjectName(QStringLiteral("GenerateDialog"));
    setMinimumWidth(600);
    QGridLayout* grid = addFieldGrid();

    // Themes grouped by family: each family is a header row that cannot be chosen.
    theme_ = new QComboBox;
    theme_->setObjectName(QStringLiteral("GenerateTheme"));
    auto* model = new QStandardItemModel(theme_);
    // A header is added whenever the family differs from the previous theme's, so mapThemes() has
    // to keep each family together. Themes of families A, A, B give header A, two themes, header
    // B, one theme; the order A, B, A would show header A twice.
    QString lastFamily;
    for (const MapTheme& th : mapThemes()) {
        const QString family = t(th.family);
        if (family != lastFamily) {
            auto* header = new QStandardItem(family.toUpper());
            header->setFlags(Qt::NoItemFlags);
            QFont f = header->font();
            f.setBold(true);
            f.setPixelSize(10);
            header->setFont(f);
            model->appendRow(header);
            lastFamily = family;
        }
        auto* item = new QStandardItem(QStringLiteral("   ") + t(th.label));
        // The id travels with the row because the visible text is translated and indented. Header
        // rows carry no id, so a search by id does not land on them.
        item->setData(QString::fromLatin1(th.id), Qt::UserRole);
        model->appendRow(item);
    }
    theme_->setModel(model);
    family_ = new QLabel;
    family_->setObjectName(QStringLiteral("Muted"));
    auto* themeBox = new QWidget;
    auto* themeColumn = new QVBoxLayout(themeBox);
    themeColumn->setContentsMargins(0, 0, 0, 0);
    themeColumn->setSpacing(4);
    themeColumn->addWidget(theme_);
    themeColumn->addWidget(family_);
    grid->addWidget(field(ktr("Tema"), themeBox), 0, 0);

    ambient_ = new QComboBox;
    ambient_->setObjectName(QStringLiteral("GenerateAmbient"));
    for (const MapAmbient& a : mapAmbients())
        ambient_->addItem(t(a.label), QString::fromLatin1(a.id));
    grid->addWidget(field(ktr("Ambiente"), ambient_, t(ktr("Cambia oscuridad y luces"))), 0, 1);

    auto* seedRow = new QWidget;
    auto* seedLayout = new QHBoxLayout(seedRow);
    seedLayout->setContentsMargins(0, 0, 0, 0);
    seedLayout->setSpacing(8);
    seed_ = new QLineEdit(QString::fromStdString(randomSeedText()));
    seed_->setObjectName(QStringLiteral("GenerateSeed"));
    seed_->setPlaceholderText(t(ktr("Escribe una semilla")));
    auto* reseed = new QPushButton(t(ktr("Otra semilla")));
    reseed->setObjectName(QStringLiteral("GenerateReseed"));
    connect(reseed, &QPushButton::clicked, this,
            [this] { seed_->setText(QString::fromStdString(randomSeedText())); });
    seedLayout->addWidget(seed_, 1);
    seedLayout->addWidget(reseed);
    grid->addWidget(field(ktr("Semilla"), seedRow), 1, 0, 1, 2);

    // Size presets; the one matching the size is marked.
    auto* presetRow = new QWidget;
    auto* presetLayout = new QHBoxLayout(presetRow);
    presetLayout->setContentsMargins(0, 0, 0, 0);
    presetLayout->setSpacing(8);
    presets_ = new QButtonGroup(this);
    // An exclusive group would keep one button checked, but a size typed by hand may match no
    // preset and then all of them must be unmarked.
    presets_->setExclusive(false);
    for (const SizePreset& p : kPresets) {
        auto* b = new QToolButton;
        b->setProperty("card", true);
        b->setCheckable(true);
        // The untranslated label, by which sizeChanged(), markedPreset() and choosePreset()
        // recognise the button in any language.
        b->setObjectName(QString::fromUtf8(p.label));
        b->setText(QStringLiteral("%1\n%2 × %3").arg(t(p.label)).arg(p.width).arg(p.height));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        b->setMinimumHeight(44);
        presets_->addButton(b);
        presetLayout->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, p] {
            width_->setValue(p.width);
            height_->setValue(p.height);
            // A click toggles a checkable button by itself. Clicking the preset already in force
            // changes neither box, so no valueChanged arrives and the button would stay unmarked
            // without this call.
            sizeChanged();
        });
    }
    grid->addWidget(field(ktr("Tamaño"), presetRow), 2, 0, 1, 2);

    const MapDocument* doc = editor_.doc();
    // A document below the minimum gets the default, not the minimum, while one above the maximum
    // is cut to it: a width of 1000 starts at 1920, and 5000 starts at 4096. Each side is judged
    // separately.
    const int startW = doc && doc->width >= kMinW ? std::min(doc->width, kMaxW) : kDefaultW;
    const int startH = doc && doc->height >= kMinH ? std::min(doc->height, kMaxH) : kDefaultH;
    width_ = new SizeSpinBox(kMinW, kMaxW, kDefaultW);
    width_->setObjectName(QStringLiteral("GenerateWidth"));
    width_->setValue(startW);
    height_ = new SizeSpinBox(kMinH, kMaxH, kDefaultH);
    height_->setObjectName(QStringLiteral("GenerateHeight"));
    height_->setValue(startH);
    // Connected only now because sizeChanged() reads both boxes; a signal from the first setValue
    // would have found height_ still null.
    connect(width_, &QSpinBox::valueChanged, this, [this] { sizeChanged(); });
    connect(height_, &QSpinBox::valueChanged, this, [this] { sizeChanged(); });
    grid->addWidget(field(ktr("Ancho"), width_), 3, 0);
    grid->addWidget(field(ktr("Alto"), height_), 3, 1);

    // A slider with its title on the left and its value on the right.
    auto slider = [this](QLabel*& title, QLabel*& value, QSlider*& s, const char* key) {
        auto* box = new QWidget;
        auto* column = new QVBoxLayout(box);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(6);
        auto* head = new QHBoxLayout;
        title = fieldLabel(key, box);
        value = new QLabel(box);
        value->setObjectName(QStringLiteral("PanelHead"));
        head->addWidget(title, 1);
        head->addWidget(value);
        column->addLayout(head);
        s = new QSlider(Qt::Horizontal, box);
        column->addWidget(s);
        return box;
    };
    // The density title never changes, so its pointer is dropped after the call; the buildings
    // title is kept for themeChanged().
    QLabel* densityTitle = nullptr;
    grid->addWidget(slider(buildingsTitle_, buildingsValue_, buildings_, ktr("Edificios")), 4, 0);
    buildings_->setObjectName(QStringLiteral("GenerateBuildings"));
    buildings_->setRange(1, 6);
    buildings_->setPageStep(1);
    buildings_->setValue(4);
    connect(buildings_, &QSlider::valueChanged, this, [this] { buildingsChanged(); });
    grid->addWidget(slider(densityTitle, densityValue_, density_, ktr("Densidad de decoración")), 4, 1);
    density_->setObjectName(QStringLiteral("GenerateDensity"));
    // Per cent, in steps of 5.
    density_->setRange(4, 28);
    density_->setPageStep(2);
    // Shown as 80 %; the whole range runs from 20 % to 140 %.
    density_->setValue(16);
    connect(density_, &QSlider::valueChanged, this, [this] { densityChanged(); });

    body()->addStretch(1);
    setNote(
        t(ktr("Los tejados salen ocultos para editar interiores; el ojo de la capa Tejados los pone. Todo se "
              "aplica como un solo deshacer.")));

    connect(theme_, &QComboBox::currentIndexChanged, this, [this] { themeChanged(); });
    setTheme(QStringLiteral("aldea"));
    ambient_->setCurrentIndex(ambient_->findData(QStringLiteral("dia")));
    // setTheme() emits nothing if that row is already current, and the sliders and size boxes got
    // their values before they were connected, so the dependent texts are filled in by hand here.
    themeChanged();
    sizeChanged();
    densityChanged();
    buildingsChanged();
}

// An unknown id leaves the current theme as it is.
void GenerateDialog::setTheme(const QString& id) {
    const int i = theme_->findData(id, Qt::UserRole);
    if (i >= 0) theme_->setCurrentIndex(i);
}

void GenerateDialog::themeChanged() {
    const QString id = theme_->currentData(Qt::UserRole).toString();
    const MapTheme* th = findMapTheme(id.toStdString());
    family_->setText(th ? t(th->family) : QString());
    // Going back from a minimum of 0 to 1 also lifts a slider standing at 0 to 1, so the request
    // cannot keep a 0 the theme does not offer.
    buildings_->setMinimum(fewBuildings(id) ? 0 : 1);
    buildingsTitle_->setText(t(chambers(id) ? ktr("Estancias") : ktr("Edificios")));
    buildingsChanged();
}

// Both sides must match, since two presets share the width 1920. setChecked() does not emit
// clicked, so marking a button does not set the size again.
void GenerateDialog::sizeChanged() {
    const int w = width_->size(), h = height_->size();
    for (QAbstractButton* b : presets_->buttons()) {
        bool match = false;
        for (const SizePreset& p : kPresets)
            if (b->objectName() == QString::fromUtf8(p.label)) match = p.width == w && p.height == h;
        b->setChecked(match);
    }
}

void GenerateDialog::densityChanged() {
    densityValue_->setText(QStringLiteral("%1 %").arg(density_->value() * 5));
}

void GenerateDialog::buildingsChanged() {
    buildingsValue_->setText(QString::number(buildings_->value()));
}

QString GenerateDialog::buildingsTitle() const {
    return buildingsTitle_->text();
}

QString GenerateDialog::familyText() const {
    return family_->text();
}

// At most one button matches because the preset sizes all differ. The result is the untranslated
// label.
QString GenerateDialog::markedPreset() const {
    for (QAbstractButton* b : presets_->buttons())
        if (b->isChecked()) return b->objectName();
    return {};
}

// Goes through a real click, so it sets the size and the mark just as the mouse would. It expects
// the untranslated label; an unknown one does nothing.
void GenerateDialog::choosePreset(const QString& label) {
    for (QAbstractButton* b : presets_->buttons())
        if (b->objectName() == label) b->click();
}

ThemedMapRequest GenerateDialog::request() const {
    ThemedMapRequest r;
    r.theme = theme_->currentData(Qt::UserRole).toString().toStdString();
    r.ambient = ambient_->currentData().toString().toStdString();
    // A seed of spaces only becomes empty here, and confirmed() then replaces it.
    r.seed = seed_->text().trimmed().toStdString();
    r.width = width_->size();
    r.height = height_->size();
    // The slider's 16 becomes 80 and then 0.8; dividing by 100.0 keeps the fraction that integer
    // division would drop.
    r.density = density_->value() * 5 / 100.0;
    r.buildings = buildings_->value();
    return r;
}

void GenerateDialog::confirmed() {
    ThemedMapRequest r = request();
    if (r.seed.empty()) r.seed = randomSeedText();
    ProjectStore& projects = world_.projects();
    if (projects.project()) {
        // Refusing returns before anything has been closed or generated.
        if (!world_.confirm(ktr("Esto cierra el mundo abierto y sus escenas. ¿Seguir?"))) return;
        projects.closeWorld(true);
    }
    setBusy(true, ktr("Generando…"));
    // The dialog may be destroyed while the map is being generated; the pointer then turns null
    // and the continuation leaves without touching it.
    QPointer<GenerateDialog> self(this);
    editor_.generate(r).then(this, [self] {
        if (!self) return;
        self->setBusy(false);
        self->accept();
    });
}

} // namespace kalidora
