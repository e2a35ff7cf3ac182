/*
 * Builds the terrain brush panel and draws its two previews. The controls write to the AppStore,
 * or ask FrameActions for a tool, a material or a path. The store's changed signal then leads back
 * to refresh, which copies the stored values into the widgets, so the panel keeps no brush
 * settings of its own. A change of language goes through retranslate, which ends in refresh.
 * Material and path buttons exist only where FrameActions supports them, so code that touches them
 * must allow for their absence.
 */
#include "shell/brushpanel.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>
#include <numbers>

#include "base/numeric.h"
#include "document/mapdocument.h"
#include "render/materialtextures.h"
#include "shell/frameactions.h"
#include "shell/state/appstore.h"

namespace kalidora {

// With limits 8–420 and 8 for empty, "500" gives 420, "-5" gives 8 and "abc" gives 8. Zero counts
// as no entry, so a field where 0 is a real value cannot use this.
double brushFieldValue(const QString& text, double lo, double hi, double empty) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || v == 0 || !std::isfinite(v)) return empty;
    return clampValue(v, lo, hi);
}

namespace {

QColor withAlpha(QColor c, double a) {
    c.setAlphaF(float(clampValue(a, 0.0, 1.0)));
    return c;
}

// The index is limited to 0–2, so an out-of-range material takes the nearest entry instead of
// reading outside the table.
QColor materialColor(int m) {
    return QColor::fromString(QString::fromLatin1(kGroundMaterials[size_t(clampValue(m, 0, 2))].color));
}

} // namespace

// Paints the stroke as 71 overlapping soft dabs along a sine curve. The dabs blend over each
// other, so a low opacity builds up along the line as it would under a real brush.
QImage drawStrokePreview(const QColor& material, double size, double hardness, double opacity) {
    const int w = 216, h = 104;
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor("#0b1118"));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, int(0.04 * 255 + 0.5)), 1));
    // The half pixel centres each one-pixel grid line on a pixel column, which keeps it sharp
    // under antialiasing.
    for (int x = 0; x <= w; x += 22)
        p.drawLine(QPointF(x + 0.5, 0), QPointF(x + 0.5, h));
    p.setPen(Qt::NoPen);
    // The brush is scaled to the picture's height: size 96 gives 48 * 104 / 120 = 41.6. The floor
    // of 3 keeps the smallest brushes visible.
    const double radius = std::max(3.0, size / 2 * h / 120.0);
    // The cap of 0.96 leaves room for the fade to the rim. A stop at 1 would be replaced by the
    // transparent one set there below, and the hardest brush would then look soft.
    const double stop = std::min(0.96, std::max(0.0, hardness));
    for (int i = 0; i <= 70; ++i) {
        const double t = i / 70.0;
        // x runs from 14 to 202, which leaves a margin of 14 at both ends.
        const double x = 14 + t * (w - 28);
        // The curve swings about 18.7 pixels (104 * 0.18) either side of the middle line at 52.
        const double y = 52 + std::sin(t * 1.7 * std::numbers::pi - 0.7) * h * 0.18;
        QRadialGradient g(QPointF(x, y), radius);
        g.setColorAt(0, withAlpha(material, opacity));
        g.setColorAt(stop, withAlpha(material, opacity * 0.65));
        g.setColorAt(1, withAlpha(material, 0));
        p.setBrush(g);
        p.drawEllipse(QPointF(x, y), radius, radius);
    }
    return image;
}

// The tip has a fixed radius of 42, so this picture shows hardness and opacity but not size.
QImage drawTipPreview(const QColor& material, double hardness, double opacity) {
    QImage image(96, 96, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor("#0b1118"));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(48, 48);
    QRadialGradient g(c, 42);
    // The floors keep a faint brush readable: opacity 0.1 is drawn as 0.25 in the centre and 0.2
    // at the hardness stop, while opacity 1 gives 1 and 0.7.
    g.setColorAt(0, withAlpha(material, std::max(0.25, opacity)));
    g.setColorAt(std::min(0.96, std::max(0.0, hardness)), withAlpha(material, std::max(0.2, 0.7 * opacity)));
    g.setColorAt(1, withAlpha(material, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, 42, 42);
    // The dashed ring marks the rim, which the gradient alone hides because it fades to nothing
    // there.
    QPen dash(QColor(255, 255, 255, int(0.22 * 255 + 0.5)), 1);
    dash.setDashPattern({3, 3});
    p.setPen(dash);
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 42, 42);
    return image;
}

// Widgets are created without their translated texts; the retranslate call at the end fills in
// texts and values, so it must come after everything it touches.
BrushPanel::BrushPanel(AppStore& store, FrameActions& actions, QWidget* parent)
    : QWidget(parent), store_(store), actions_(actions) {
    setObjectName(QStringLiteral("Panel"));
    // A QWidget subclass paints a style sheet background only with this attribute set.
    setAttribute(Qt::WA_StyledBackground);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(8);

    auto* head = new QHBoxLayout;
    dot_ = new QWidget(this);
    dot_->setFixedSize(10, 10);
    title_ = new QLabel(this);
    title_->setObjectName(QStringLiteral("PanelHead"));
    materialName_ = new QLabel(this);
    materialName_->setObjectName(QStringLiteral("Muted"));
    activate_ = new QToolButton(this);
    activate_->setAutoRaise(true);
    activate_->setCursor(Qt::PointingHandCursor);
    activate_->setStyleSheet(
        QStringLiteral("color: palette(link); text-decoration: underline; border: none;"));
    connect(activate_, &QToolButton::clicked, this, [this] { actions_.setTool(QStringLiteral("terrain")); });
    head->addWidget(dot_);
    head->addWidget(title_);
    head->addWidget(materialName_, 1);
    head->addWidget(activate_);
    column->addLayout(head);

    // The stroke preview takes the panel's width; the tip sits beside the material choice so the
    // panel keeps to its default width of 268.
    strokePreview_ = new QLabel(this);
    strokePreview_->setFixedSize(216, 104);
    column->addWidget(strokePreview_, 0, Qt::AlignHCenter);
    auto* tipRow = new QHBoxLayout;
    tipPreview_ = new QLabel(this);
    tipPreview_->setFixedSize(96, 96);
    tipRow->addWidget(tipPreview_);
    auto* mats = new QVBoxLayout;
    mats->setSpacing(2);
    // Without the terrain brush materials_ stays empty, and the loops over it and materialButton
    // cope with that.
    if (actions_.supports(FrameFeature::TerrainBrush)) {
        const auto textures = makeTerrainTextures();
        for (int m = 0; m < 3; ++m) {
            auto* b = new QToolButton(this);
            b->setCheckable(true);
            b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            b->setIconSize(QSize(22, 22));
            b->setIcon(QIcon(QPixmap::fromImage(textures[size_t(m)].swatch)));
            b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            connect(b, &QToolButton::clicked, this, [this, m] { actions_.chooseMaterial(m); });
            mats->addWidget(b);
            // The position in materials_ is the material's number; refresh, retranslate and
            // materialButton rely on this order.
            materials_.push_back(b);
        }
    }
    mats->addStretch(1);
    tipRow->addLayout(mats, 1);
    column->addLayout(tipRow);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(8);
    // The slider and field come in by reference, so the lambda creates the widgets and stores them
    // in the members. The caption's key is kept for retranslate, which sets the label's text.
    auto row = [&](int r, const char* caption, QSlider*& slider, QLineEdit*& field, int lo, int hi) {
        auto* label = new QLabel(this);
        captions_.push_back({label, caption});
        slider = new QSlider(Qt::Horizontal, this);
        slider->setRange(lo, hi);
        field = new QLineEdit(this);
        field->setFixedWidth(52);
        field->setAlignment(Qt::AlignRight);
        grid->addWidget(label, r, 0);
        grid->addWidget(slider, r, 1);
        grid->addWidget(field, r, 2);
    };
    row(0, ktr("Tamaño"), size_, sizeField_, 4, 210); // 8–420 in steps of 2
    row(1, ktr("Dureza"), hardness_, hardnessField_, 0, 100);
    row(2, ktr("Opacidad"), opacity_, opacityField_, 10, 100);
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);
    // The size slider holds half the size: position 48 stores 96. The other two hold percentages
    // and store fractions.
    connect(size_, &QSlider::valueChanged, this, [this](int v) { store_.setBrushSize(v * 2); });
    connect(hardness_, &QSlider::valueChanged, this, [this](int v) { store_.setHardness(v / 100.0); });
    connect(opacity_, &QSlider::valueChanged, this, [this](int v) { store_.setOpacity(v / 100.0); });
    // The entry is limited before it reaches the store: "500" stores 420, and a blank field stores
    // 8.
    connect(sizeField_, &QLineEdit::editingFinished, this, [this] {
        store_.setBrushSize(brushFieldValue(sizeField_->text(), 8, 420, 8));
        refresh();
    });
    // Hardness is parsed here because 0 is a valid value, which brushFieldValue would treat as
    // empty. Unreadable text leaves the stored hardness as it was.
    connect(hardnessField_, &QLineEdit::editingFinished, this, [this] {
        bool ok = false;
        const double v = hardnessField_->text().trimmed().toDouble(&ok);
        if (ok && std::isfinite(v)) store_.setHardness(clampValue(v, 0.0, 100.0) / 100);
        refresh();
    });
    connect(opacityField_, &QLineEdit::editingFinished, this, [this] {
        // The percentage is limited first and then made a fraction, so "5" becomes 10 and is
        // stored as 0.1.
        store_.setOpacity(brushFieldValue(opacityField_->text(), 10, 100, 10) / 100);
        refresh();
    });

    auto* presets = new QHBoxLayout;
    presets->setSpacing(4);
    for (int n : {24, 48, 96, 180, 320}) {
        auto* b = new QToolButton(this);
        // The button's text is also its value: preset, refresh and retranslate read it back with
        // toInt, so it must stay a plain number.
        b->setText(QString::number(n));
        b->setCheckable(true);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        connect(b, &QToolButton::clicked, this, [this, n] { store_.setBrushSize(n); });
        presets->addWidget(b);
        presets_.push_back(b);
    }
    column->addLayout(presets);

    // Both path buttons are created together, so testing road_ alone is enough later on.
    if (actions_.supports(FrameFeature::Paths)) {
        auto* paths = new QHBoxLayout;
        road_ = new QToolButton(this);
        river_ = new QToolButton(this);
        for (auto* b : {road_, river_}) {
            b->setCheckable(true);
            b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            paths->addWidget(b);
        }
        connect(road_, &QToolButton::clicked, this, [this] { actions_.startPath(1); });
        connect(river_, &QToolButton::clicked, this, [this] { actions_.startPath(2); });
        column->addLayout(paths);
    }

    hint_ = new QLabel(this);
    hint_->setWordWrap(true);
    hint_->setObjectName(QStringLiteral("Muted"));
    column->addWidget(hint_);
    column->addStretch(1);

    connect(&store_, &AppStore::changed, this, [this](const QString& field) {
        if (field == QLatin1String("lang")) retranslate();
        // These are the store fields the panel displays. A newly shown setting has to be added
        // here, or its changes will not reach the widgets.
        static const QStringList shown = {"tool", "material", "brushSize", "hardness", "opacity", "lang"};
        if (shown.contains(field)) refresh();
    });
    retranslate();
}

QToolButton* BrushPanel::preset(int size) const {
    for (QToolButton* b : presets_)
        if (b->text().toInt() == size) return b;
    return nullptr;
}

// Gives null for a number out of range, and for every number when the panel has no material
// buttons.
QToolButton* BrushPanel::materialButton(int material) const {
    return material >= 0 && material < int(materials_.size()) ? materials_[size_t(material)] : nullptr;
}

// Looks each text up again from its source key, never from the text on screen, so it can run for
// any number of language changes.
void BrushPanel::retranslate() {
    auto tr = [this](const char* key) { return store_.text(QString::fromUtf8(key)); };
    title_->setText(tr(ktr("Pincel de terreno")));
    activate_->setText(tr(ktr("activar")));
    for (auto& [label, key] : captions_)
        label->setText(tr(key));
    size_->setToolTip(tr(ktr("Tamaño en píxeles")));
    hardness_->setToolTip(tr(ktr("Dureza de la punta")));
    opacity_->setToolTip(tr(ktr("Opacidad del trazo")));
    for (QToolButton* b : presets_)
        b->setToolTip(
            store_.text(QString::fromUtf8(ktr("{n} px")), {{QStringLiteral("n"), b->text().toInt()}}));
    for (int m = 0; m < int(materials_.size()); ++m)
        materials_[size_t(m)]->setText(store_.text(QString::fromUtf8(kGroundMaterials[size_t(m)].name)));
    if (road_) {
        road_->setText(tr(ktr("Camino")));
        road_->setToolTip(tr(ktr("Trazar camino de tierra (C)")));
        river_->setText(tr(ktr("Río")));
        river_->setToolTip(tr(ktr("Trazar río (R)")));
    }
    hint_->setText(tr(ktr(
        "Arrastra sobre el mapa. [ y ] cambian el tamaño; pinta en los bordes para mezclar materiales.")));
    refresh();
}

void BrushPanel::refresh() {
    const int m = clampValue(store_.material(), 0, 2);
    const QColor color = materialColor(m);
    dot_->setStyleSheet(QStringLiteral("background:%1;border-radius:5px;").arg(color.name()));
    materialName_->setText(store_.text(QString::fromUtf8(kGroundMaterials[size_t(m)].name)));
    const bool terrain = store_.tool() == QLatin1String("terrain");
    // The link back to the terrain tool is offered only while another tool is active.
    activate_->setVisible(!terrain && actions_.supports(FrameFeature::TerrainBrush));
    {
        // Without the blockers setValue would write the slider's rounded position back to the
        // store. An odd size such as 97 has no position of its own and would turn into a
        // neighbouring even one.
        const QSignalBlocker a(size_), b(hardness_), c(opacity_);
        size_->setValue(int(roundHalfUp(store_.brushSize() / 2)));
        hardness_->setValue(int(roundHalfUp(store_.hardness() * 100)));
        opacity_->setValue(int(roundHalfUp(store_.opacity() * 100)));
    }
    // A field with the focus is left alone, so a refresh does not overwrite what the user is
    // typing.
    if (!sizeField_->hasFocus())
        sizeField_->setText(QString::fromStdString(shortestNumber(store_.brushSize())));
    if (!hardnessField_->hasFocus())
        hardnessField_->setText(QString::number(int(roundHalfUp(store_.hardness() * 100))));
    if (!opacityField_->hasFocus())
        opacityField_->setText(QString::number(int(roundHalfUp(store_.opacity() * 100))));
    // Only an exact match is checked, so size 97 marks no preset.
    for (QToolButton* b : presets_)
        b->setChecked(b->text().toInt() == store_.brushSize());
    for (int i = 0; i < int(materials_.size()); ++i)
        materials_[size_t(i)]->setChecked(terrain && i == m);
    // The path tool shares the material number: 1 marks the road button and 2 the river button,
    // the same numbers startPath is given.
    if (road_) {
        road_->setChecked(store_.tool() == QLatin1String("path") && m == 1);
        river_->setChecked(store_.tool() == QLatin1String("path") && m == 2);
    }
    strokePreview_->setPixmap(QPixmap::fromImage(
        drawStrokePreview(color, store_.brushSize(), store_.hardness(), store_.opacity())));
    tipPreview_->setPixmap(QPixmap::fromImage(drawTipPreview(color, store_.hardness(), store_.opacity())));
}

} // namespace kalidora
