#include "shell/ribbon.h"

#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QSlider>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/numeric.h"
#include "document/mapdocument.h"
#include "render/materialtextures.h"
#include "shell/dockworkspace.h"
#include "shell/frameactions.h"
#include "shell/frameicons.h"
#include "shell/state/appstore.h"
#include "shell/state/interfacesettings.h"
#include "shell/theme.h"

namespace kalidora {

QString readRibbonTab() {
    const auto stored = readSetting(QString::fromLatin1(settingskey::kTab));
    return stored && kRibbonTabs.contains(*stored) ? *stored : kRibbonTabs.front();
}

void storeRibbonTab(const QString& tab) {
    writeSetting(QString::fromLatin1(settingskey::kTab),
                 kRibbonTabs.contains(tab) ? tab : kRibbonTabs.front());
}

namespace {

const char* const kTabLabels[] = {ktr("Inicio"), ktr("Insertar"), ktr("Diseño"), ktr("Exportar")};

// The product mark: a folded map in the accent colours.
class BrandMark : public QWidget {
public:
    explicit BrandMark(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("BrandMark"));
        setFixedSize(26, 26);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QPalette& pal = palette();
        QLinearGradient g(0, 0, width(), height());
        g.setColorAt(0, pal.color(QPalette::Highlight));
        g.setColorAt(1, pal.color(QPalette::Link));
        p.setBrush(g);
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(rect().adjusted(1, 1, -1, -1), 7, 7);
        QPen pen(pal.color(QPalette::HighlightedText), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        QPolygonF fold({{6, 8}, {11, 6}, {15, 8}, {20, 6}, {20, 18}, {15, 20}, {11, 18}, {6, 20}});
        p.drawPolygon(fold);
        p.drawLine(QPointF(11, 6), QPointF(11, 18));
        p.drawLine(QPointF(15, 8), QPointF(15, 20));
    }
};

QPixmap swatchPixmap(const QColor& color, int size = 14) {
    QPixmap pm(size * 2, size * 2);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(color);
    p.setPen(QPen(QColor(255, 255, 255, 90), 2));
    p.drawRoundedRect(QRectF(2, 2, size * 2 - 4, size * 2 - 4), 6, 6);
    p.end();
    pm.setDevicePixelRatio(2);
    return pm;
}

} // namespace

Ribbon::Ribbon(AppStore& store, FrameActions& actions, DockWorkspace& workspace, QWidget* parent)
    : QFrame(parent), store_(store), actions_(actions), workspace_(workspace), tab_(readRibbonTab()) {
    setObjectName(QStringLiteral("Ribbon"));
    setAttribute(Qt::WA_StyledBackground);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    buildTop();
    buildTabs();
    column->addWidget(top_);
    column->addWidget(body_);
    setCurrentTab(tab_);
    refreshTheme();
    retranslate();
    connect(&store_, &AppStore::changed, this, [this](const QString& field) {
        if (field == QLatin1String("lang"))
            retranslate();
        else
            refreshState();
    });
    connect(&workspace_, &DockWorkspace::layoutChanged, this, [this] { rebuildPanelsMenu(); });
}

QString Ribbon::t(const char* key) const {
    return store_.text(QString::fromUtf8(key));
}

void Ribbon::buildTop() {
    top_ = new QWidget(this);
    top_->setObjectName(QStringLiteral("RibbonTop"));
    top_->setAttribute(Qt::WA_StyledBackground);
    auto* row = new QHBoxLayout(top_);
    row->setContentsMargins(12, 4, 8, 0);
    row->setSpacing(6);

    row->addWidget(new BrandMark(top_));
    auto* word = new QLabel(QStringLiteral("KALIDORA"), top_);
    word->setObjectName(QStringLiteral("BrandWord"));
    auto* word2 = new QLabel(QStringLiteral("MAPS"), top_);
    word2->setObjectName(QStringLiteral("BrandWord2"));
    row->addWidget(word);
    row->addWidget(word2);
    row->addSpacing(18);

    tabStrip_ = new QWidget(top_);
    tabStrip_->setObjectName(QStringLiteral("RibbonTabs"));
    tabStrip_->installEventFilter(this);
    auto* tabs = new QHBoxLayout(tabStrip_);
    tabs->setContentsMargins(0, 0, 0, 0);
    tabs->setSpacing(2);
    tabButtons_ = new QButtonGroup(this);
    tabButtons_->setExclusive(true);
    for (int i = 0; i < kRibbonTabs.size(); ++i) {
        auto* b = new QToolButton(tabStrip_);
        b->setCheckable(true);
        b->installEventFilter(this);
        tabButtons_->addButton(b, i);
        tabs->addWidget(b);
        const QString id = kRibbonTabs[i];
        connect(b, &QToolButton::clicked, this, [this, id] { setCurrentTab(id); });
        controls_.push_back({QStringLiteral("tab/") + id, b, {}, QString::fromUtf8(kTabLabels[i]), {}, {}});
    }
    row->addWidget(tabStrip_);
    row->addStretch(1);

    auto topButton = [this](const QString& name, const QString& icon) {
        auto* b = new QToolButton(top_);
        b->setObjectName(QStringLiteral("TopButton"));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        b->setIconSize(QSize(16, 16));
        controls_.push_back({name, b, icon, {}, {}, {}});
        return b;
    };

    auto* panels = topButton(QStringLiteral("top/panels"), QStringLiteral("panels"));
    panelsMenu_ = new QMenu(panels);
    panels->setPopupMode(QToolButton::InstantPopup);
    panels->setMenu(panelsMenu_);
    controls_.back().label = QString::fromUtf8(ktr("Paneles"));
    controls_.back().tooltip = [this] { return t(ktr("Mostrar u ocultar paneles")); };
    connect(panelsMenu_, &QMenu::aboutToShow, this, [this] { rebuildPanelsMenu(); });
    row->addWidget(panels);

    auto* theme = topButton(QStringLiteral("top/theme"), QStringLiteral("palette"));
    themeMenu_ = new QMenu(theme);
    theme->setPopupMode(QToolButton::InstantPopup);
    theme->setMenu(themeMenu_);
    controls_.back().tooltip = [this] { return t(ktr("Tema de la interfaz")); };
    controls_.back().refresh = [this, theme] { theme->setText(t(themeById(readThemeId()).label)); };
    connect(themeMenu_, &QMenu::aboutToShow, this, [this] { rebuildThemeMenu(); });
    row->addWidget(theme);

    auto* lang = new QWidget(top_);
    lang->setObjectName(QStringLiteral("LangSwitch"));
    lang->setAccessibleName(QStringLiteral("Idioma / Language / Langue"));
    lang->setToolTip(QStringLiteral("Idioma / Language / Langue"));
    auto* langRow = new QHBoxLayout(lang);
    langRow->setContentsMargins(4, 0, 4, 0);
    langRow->setSpacing(0);
    for (const Language& l : kLanguages) {
        auto* b = new QToolButton(lang);
        b->setCheckable(true);
        b->setText(QString::fromLatin1(l.label));
        b->setToolTip(QString::fromUtf8(l.fullName));
        const QString code = QString::fromLatin1(l.code);
        connect(b, &QToolButton::clicked, this, [this, code] { store_.setLang(code); });
        langRow->addWidget(b);
        controls_.push_back({QStringLiteral("lang/") + code, b, {}, {}, {}, [this, b, code] {
                                 b->setChecked(store_.lang() == code);
                             }});
    }
    row->addWidget(lang);

    auto* help = topButton(QStringLiteral("top/help"), QStringLiteral("help"));
    help->setToolButtonStyle(Qt::ToolButtonIconOnly);
    controls_.back().tooltip = [this] { return t(ktr("Ayuda y atajos (?)")); };
    connect(help, &QToolButton::clicked, this, [this] { store_.setModal(QStringLiteral("help")); });
    row->addWidget(help);

    auto* fold = topButton(QStringLiteral("top/fold"), QStringLiteral("fold"));
    fold->setToolButtonStyle(Qt::ToolButtonIconOnly);
    controls_.back().tooltip = [this] {
        return store_.ribbonCollapsed() ? t(ktr("Expandir la cinta")) : t(ktr("Contraer la cinta"));
    };
    controls_.back().refresh = [this, fold] {
        const Theme& th = themeById(readThemeId());
        fold->setIcon(frameIcon(store_.ribbonCollapsed() ? QStringLiteral("unfold") : QStringLiteral("fold"),
                                th.solid(ThemeRole::Muted), th.solid(ThemeRole::TealHover),
                                th.solid(ThemeRole::Muted2), 16));
        body_->setVisible(!store_.ribbonCollapsed());
    };
    connect(fold, &QToolButton::clicked, this, [this] { store_.toggleRibbon(); });
    row->addWidget(fold);
}

QWidget* Ribbon::buildGroup(QWidget* page, const QString& label, const std::function<void(QWidget*)>& fill) {
    auto* group = new QWidget(page);
    group->setObjectName(QStringLiteral("RibbonGroup"));
    group->setAttribute(Qt::WA_StyledBackground);
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(6, 6, 6, 4);
    column->setSpacing(2);
    auto* controls = new QWidget(group);
    auto* row = new QHBoxLayout(controls);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    fill(controls);
    if (row->count() == 0) {
        delete group;
        return nullptr;
    }
    column->addWidget(controls, 1);
    auto* caption = new QLabel(group);
    caption->setObjectName(QStringLiteral("RibbonGroupLabel"));
    caption->setAlignment(Qt::AlignCenter);
    labels_.push_back({caption, label});
    column->addWidget(caption);
    page->layout()->addWidget(group);
    return group;
}

QToolButton* Ribbon::addButton(QWidget* group, const QString& name, const QString& icon, const QString& label,
                               std::function<QString()> tooltip, std::function<void()> action,
                               std::function<void(QToolButton*)> refresh, bool emphasised, bool large) {
    auto* b = new QToolButton(group);
    b->setToolButtonStyle(large ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonTextBesideIcon);
    b->setIconSize(large ? QSize(22, 22) : QSize(16, 16));
    b->setAutoRaise(true);
    if (large) b->setMinimumWidth(48);
    b->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
    b->setProperty("emphasis", emphasised);
    connect(b, &QToolButton::clicked, this, [action = std::move(action)] { action(); });
    group->layout()->addWidget(b);
    Control c{name, b, icon, label, std::move(tooltip), {}};
    if (refresh) c.refresh = [b, refresh = std::move(refresh)] { refresh(b); };
    controls_.push_back(std::move(c));
    return b;
}

QSlider* Ribbon::addNightSlider(QWidget* group, const QString& name) {
    auto* box = new QWidget(group);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(6, 4, 6, 0);
    column->setSpacing(2);
    auto* caption = new QLabel(box);
    auto* slider = new QSlider(Qt::Horizontal, box);
    slider->setRange(0, 85); // 0–0.85 in steps of 0.01
    slider->setFixedWidth(110);
    column->addWidget(caption);
    column->addWidget(slider);
    column->addStretch(1);
    group->layout()->addWidget(box);
    connect(slider, &QSlider::valueChanged, this, [this](int v) {
        if (std::abs(store_.ambient() - v / 100.0) > 1e-9) actions_.setAmbient(v / 100.0);
    });
    controls_.push_back({name,
                         slider,
                         {},
                         {},
                         [this] { return t(ktr("Oscuridad de la escena")); },
                         [this, slider, caption] {
                             const QSignalBlocker block(slider);
                             slider->setValue(int(roundHalfUp(store_.ambient() * 100)));
                             caption->setText(t(ktr("Noche")) + QStringLiteral("  ") +
                                              QString::number(int(roundHalfUp(store_.ambient() * 100))) +
                                              QStringLiteral("%"));
                         }});
    return slider;
}

void Ribbon::addMaterialSwatches(QWidget* group) {
    // The three materials stack in one column of small swatch buttons, so the terrain group
    // stays narrow enough for the longer French and English labels.
    auto* stack = new QWidget(group);
    auto* column = new QVBoxLayout(stack);
    column->setContentsMargins(2, 0, 2, 0);
    column->setSpacing(0);
    group->layout()->addWidget(stack);
    const auto textures = makeTerrainTextures();
    for (int m = 0; m < 3; ++m) {
        const QString name = QString::fromUtf8(kGroundMaterials[size_t(m)].name);
        auto* b = addButton(
            stack, QStringLiteral("inicio/material%1").arg(m + 1), {}, name,
            [this, name, m] {
                return store_.text(
                    QString::fromUtf8(ktr("Pintar {name} ({n})")),
                    {{QStringLiteral("name"), store_.text(name).toLower()}, {QStringLiteral("n"), m + 1}});
            },
            [this, m] { actions_.chooseMaterial(m); },
            [this, m](QToolButton* b) {
                b->setCheckable(true);
                b->setChecked(store_.tool() == QLatin1String("terrain") && store_.material() == m);
            },
            false, false);
        b->setProperty("swatch", true);
        b->setIconSize(QSize(14, 14));
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        QPixmap pm = QPixmap::fromImage(textures[size_t(m)].swatch);
        pm.setDevicePixelRatio(2);
        b->setIcon(QIcon(pm));
    }
}

void Ribbon::buildTabs() {
    body_ = new QStackedWidget(this);
    body_->setObjectName(QStringLiteral("RibbonBody"));
    body_->setAttribute(Qt::WA_StyledBackground);
    body_->setFixedHeight(84);
    auto page = [this] {
        auto* p = new QWidget(body_);
        auto* row = new QHBoxLayout(p);
        row->setContentsMargins(6, 0, 6, 0);
        row->setSpacing(0);
        return p;
    };
    const auto& a = actions_;
    auto has = [&a](FrameFeature f) { return a.supports(f); };
    auto dialog = [&a](const char* m) { return a.hasDialog(QString::fromLatin1(m)); };
    auto tool = [this](const char* id) {
        return [this, id](QToolButton* b) {
            b->setCheckable(true);
            b->setChecked(store_.tool() == QLatin1String(id));
        };
    };
    auto flag = [](std::function<bool()> on) {
        return [on = std::move(on)](QToolButton* b) {
            b->setCheckable(true);
            b->setChecked(on());
        };
    };
    auto openModal = [this](const char* m) { return [this, m] { store_.setModal(QString::fromLatin1(m)); }; };
    auto tip = [this](const char* key) { return [this, key] { return t(key); }; };

    // Inicio
    QWidget* inicio = page();
    buildGroup(inicio, QString::fromUtf8(ktr("ARCHIVO")), [&](QWidget* g) {
        if (dialog("new-project"))
            addButton(g, QStringLiteral("inicio/Nuevo proyecto"), QStringLiteral("new-project"),
                      QString::fromUtf8(ktr("Nuevo proyecto")),
                      tip(ktr("Empezar un proyecto nuevo con una escena en blanco")),
                      openModal("new-project"), {}, true);
        if (dialog("new"))
            addButton(g, QStringLiteral("inicio/Nueva escena"), QStringLiteral("new-scene"),
                      QString::fromUtf8(ktr("Nueva escena")),
                      tip(ktr("Nueva escena en el proyecto (Ctrl+N)")), openModal("new"));
        if (dialog("generate"))
            addButton(g, QStringLiteral("inicio/Generar"), QStringLiteral("generate"),
                      QString::fromUtf8(ktr("Generar")),
                      tip(ktr("Generar un mapa completo a partir de una semilla")), openModal("generate"));
        if (dialog("world"))
            addButton(g, QStringLiteral("inicio/Crear mundo"), QStringLiteral("world"),
                      QString::fromUtf8(ktr("Crear mundo")),
                      tip(ktr("Genera las escenas del mundo en el proyecto; se exportan desde Exportar")),
                      openModal("world"));
        if (has(FrameFeature::OpenFile))
            addButton(g, QStringLiteral("inicio/Abrir"), QStringLiteral("open"),
                      QString::fromUtf8(ktr("Abrir")), tip(ktr("Abrir mapa o mundo (Ctrl+O)")),
                      [this] { actions_.openFile(); });
        if (has(FrameFeature::SaveMap) || has(FrameFeature::SaveWorld))
            addButton(
                g, QStringLiteral("inicio/Guardar"), QStringLiteral("save"),
                QString::fromUtf8(ktr("Guardar")),
                [this] {
                    return actions_.hasWorldProject()
                               ? t(ktr("Guardar el mundo en un archivo .kmundo (Ctrl+S)"))
                               : t(ktr("Guardar (Ctrl+S)"));
                },
                [this] {
                    if (actions_.hasWorldProject())
                        actions_.saveWorld(false);
                    else
                        actions_.saveMap(false);
                });
    });
    buildGroup(inicio, QString::fromUtf8(ktr("ARTE")), [&](QWidget* g) {
        if (dialog("art"))
            addButton(
                g, QStringLiteral("inicio/Arte con IA"), QStringLiteral("art"),
                QString::fromUtf8(ktr("Arte con IA")),
                tip(ktr("Genera prompts de arte para IAs externas y puebla escenas desde el PNG devuelto")),
                openModal("art"), {}, true);
    });
    buildGroup(inicio, QString::fromUtf8(ktr("HISTORIAL")), [&](QWidget* g) {
        if (!has(FrameFeature::History)) return;
        addButton(
            g, QStringLiteral("inicio/Deshacer"), QStringLiteral("undo"), QString::fromUtf8(ktr("Deshacer")),
            [this] {
                return store_.undoLabel().isEmpty()
                           ? t(ktr("Deshacer"))
                           : store_.text(QString::fromUtf8(ktr("Deshacer: {name}")),
                                         {{QStringLiteral("name"), store_.labelText(store_.undoLabel())}});
            },
            [this] { actions_.undo(); }, [this](QToolButton* b) { b->setEnabled(store_.canUndo()); });
        addButton(
            g, QStringLiteral("inicio/Rehacer"), QStringLiteral("redo"), QString::fromUtf8(ktr("Rehacer")),
            [this] {
                return store_.redoLabel().isEmpty()
                           ? t(ktr("Rehacer"))
                           : store_.text(QString::fromUtf8(ktr("Rehacer: {name}")),
                                         {{QStringLiteral("name"), store_.labelText(store_.redoLabel())}});
            },
            [this] { actions_.redo(); }, [this](QToolButton* b) { b->setEnabled(store_.canRedo()); });
    });
    buildGroup(inicio, QString::fromUtf8(ktr("TERRENO")), [&](QWidget* g) {
        if (has(FrameFeature::TerrainBrush)) {
            addButton(
                g, QStringLiteral("inicio/Pincel"), QStringLiteral("brush"), QString::fromUtf8(ktr("Pincel")),
                tip(ktr("Pincel de terreno (B)")), [this] { actions_.setTool(QStringLiteral("terrain")); },
                tool("terrain"));
            addMaterialSwatches(g);
        }
        if (has(FrameFeature::Paths)) {
            auto tracing = [this, flag](int m) {
                return flag(
                    [this, m] { return store_.tool() == QLatin1String("path") && store_.material() == m; });
            };
            addButton(
                g, QStringLiteral("inicio/Camino"), QStringLiteral("path"), QString::fromUtf8(ktr("Camino")),
                tip(ktr("Trazar camino de tierra (C)")), [this] { actions_.startPath(1); }, tracing(1));
            addButton(
                g, QStringLiteral("inicio/Río"), QStringLiteral("river"), QString::fromUtf8(ktr("Río")),
                tip(ktr("Trazar río (R)")), [this] { actions_.startPath(2); }, tracing(2));
        }
    });
    static_cast<QHBoxLayout*>(inicio->layout())->addStretch(1);
    body_->addWidget(inicio);

    // Insertar
    QWidget* insertar = page();
    buildGroup(insertar, QString::fromUtf8(ktr("SECCIONES")), [&](QWidget* g) {
        addButton(
            g, QStringLiteral("insertar/Secciones"), QStringLiteral("sections"),
            QString::fromUtf8(ktr("Secciones")),
            tip(ktr("Biblioteca de partes ARMADAS (pisos, estructuras, habitaciones, segmentos) listas para "
                    "combinar por sus bocas")),
            [this] { workspace_.showPanel(QStringLiteral("sections")); }, {}, true);
    });
    buildGroup(insertar, QString::fromUtf8(ktr("CONSTRUIR")), [&](QWidget* g) {
        if (!has(FrameFeature::Structures)) return;
        addButton(
            g, QStringLiteral("insertar/Edificio"), QStringLiteral("room"),
            QString::fromUtf8(ktr("Edificio")), tip(ktr("Edificio: arrastra para crear sala (E)")),
            [this] { actions_.setTool(QStringLiteral("room")); }, tool("room"), true);
        addButton(
            g, QStringLiteral("insertar/Muro"), QStringLiteral("wall"), QString::fromUtf8(ktr("Muro")),
            tip(ktr("Muro entre esquinas (M)")), [this] { actions_.setTool(QStringLiteral("wall")); },
            tool("wall"));
        addButton(
            g, QStringLiteral("insertar/Puerta"), QStringLiteral("door"), QString::fromUtf8(ktr("Puerta")),
            tip(ktr("Puerta sobre un muro (P)")), [this] { actions_.setTool(QStringLiteral("door")); },
            tool("door"));
        addButton(
            g, QStringLiteral("insertar/Tejados"), QStringLiteral("roof"), QString::fromUtf8(ktr("Tejados")),
            tip(ktr("Mostrar u ocultar tejados")), [this] { actions_.toggleRoofs(); },
            flag([this] { return store_.showRoofs(); }));
    });
    buildGroup(insertar, QString::fromUtf8(ktr("LUZ")), [&](QWidget* g) {
        if (has(FrameFeature::LightTool))
            addButton(
                g, QStringLiteral("insertar/Luz"), QStringLiteral("light"), QString::fromUtf8(ktr("Luz")),
                tip(ktr("Colocar luz (L)")), [this] { actions_.setTool(QStringLiteral("light")); },
                tool("light"));
        if (has(FrameFeature::Lighting)) {
            addButton(
                g, QStringLiteral("insertar/Luces"), QStringLiteral("lights"),
                QString::fromUtf8(ktr("Luces")), tip(ktr("Ver luces y sombras")),
                [this] { actions_.toggleLighting(); }, flag([this] { return store_.lightsOn(); }));
            addNightSlider(g, QStringLiteral("insertar/Noche"));
        }
    });
    buildGroup(insertar, QString::fromUtf8(ktr("GIRAR")), [&](QWidget* g) {
        if (has(FrameFeature::Rotate)) {
            auto selected = [this](QToolButton* b) { b->setEnabled(store_.selection().has_value()); };
            struct Turn {
                const char* label;
                const char* tooltip;
                double degrees;
                const char* icon;
            };
            const Turn turns[] = {{"-15°", ktr("Girar 15° a la izquierda (L)"), -15, "rotate-left"},
                                  {"+15°", ktr("Girar 15° a la derecha (R)"), 15, "rotate-right"},
                                  {"-45°", ktr("Girar 45° a la izquierda"), -45, "rotate-left"},
                                  {"+45°", ktr("Girar 45° a la derecha"), 45, "rotate-right"}};
            // Two small columns: left turns above each other, right turns above each other.
            QWidget* stacks[2];
            for (QWidget*& stack : stacks) {
                stack = new QWidget(g);
                auto* column = new QVBoxLayout(stack);
                column->setContentsMargins(0, 4, 0, 4);
                column->setSpacing(2);
                g->layout()->addWidget(stack);
            }
            for (const Turn& turn : turns) {
                const double deg = turn.degrees;
                addButton(
                    stacks[deg > 0 ? 1 : 0], QStringLiteral("insertar/") + QString::fromUtf8(turn.label),
                    QString::fromLatin1(turn.icon), QString::fromUtf8(turn.label), tip(turn.tooltip),
                    [this, deg] { actions_.rotateSelection(deg); }, selected, false, false);
            }
            addButton(
                g, QStringLiteral("insertar/0°"), QStringLiteral("compass"), QString::fromUtf8(ktr("0°")),
                tip(ktr("Poner el ángulo en 0°")), [this] { actions_.setSelectionAngle(0); }, selected);
        }
        if (has(FrameFeature::Placement))
            addButton(
                g, QStringLiteral("insertar/Auto-orientar"), QStringLiteral("compass"),
                QString::fromUtf8(ktr("Auto-orientar")),
                tip(ktr("Auto-orientar: al colocar una pieza cerca de un muro, gira sola hacia él")),
                [this] { store_.setAutoOrient(!store_.autoOrient()); },
                flag([this] { return store_.autoOrient(); }));
    });
    buildGroup(insertar, QString::fromUtf8(ktr("PROFUNDIDAD")), [&](QWidget* g) {
        if (has(FrameFeature::Depth25))
            addButton(
                g, QStringLiteral("insertar/2.5D"), QStringLiteral("depth"), QString::fromUtf8(ktr("2.5D")),
                tip(ktr("Profundidad 2.5D: al colocar o mover, lo que está más arriba en el lienzo queda "
                        "detrás")),
                [this] { actions_.toggleDepth25(); }, flag([this] { return store_.depth25(); }));
    });
    buildGroup(insertar, QString::fromUtf8(ktr("DISPERSAR")), [&](QWidget* g) {
        if (has(FrameFeature::Scatter))
            addButton(
                g, QStringLiteral("insertar/Dispersar"), QStringLiteral("scatter"),
                QString::fromUtf8(ktr("Dispersar")),
                tip(ktr("Dispersa el objeto seleccionado arrastrando por el lienzo")),
                [this] { actions_.startScatter(); },
                [this](QToolButton* b) {
                    b->setCheckable(true);
                    b->setChecked(store_.tool() == QLatin1String("scatter"));
                    b->setEnabled(store_.selection().has_value());
                });
    });
    static_cast<QHBoxLayout*>(insertar->layout())->addStretch(1);
    body_->addWidget(insertar);

    // Diseño
    QWidget* diseno = page();
    buildGroup(diseno, QString::fromUtf8(ktr("REJILLA")), [&](QWidget* g) {
        addButton(
            g, QStringLiteral("diseno/Rejilla"), QStringLiteral("grid"), QString::fromUtf8(ktr("Rejilla")),
            tip(ktr("Rejilla (G)")), [this] { store_.setGridVisible(!store_.gridVisible()); },
            flag([this] { return store_.gridVisible(); }));
        addButton(
            g, QStringLiteral("diseno/Imán"), QStringLiteral("magnet"), QString::fromUtf8(ktr("Imán")),
            tip(ktr("Imán a la rejilla")), [this] { store_.setSnap(!store_.snap()); },
            flag([this] { return store_.snap(); }));
        addButton(
            g, QStringLiteral("diseno/Guías"), QStringLiteral("guides"), QString::fromUtf8(ktr("Guías")),
            tip(ktr("Guías de alineación (U)")), [this] { store_.setGuides(!store_.guides()); },
            flag([this] { return store_.guides(); }));
    });
    buildGroup(diseno, QString::fromUtf8(ktr("LUCES")), [&](QWidget* g) {
        if (!has(FrameFeature::Lighting)) return;
        addButton(
            g, QStringLiteral("diseno/Sombras"), QStringLiteral("shadow"), QString::fromUtf8(ktr("Sombras")),
            tip(ktr("Sombras: contorno del terreno y caída suave de muros y tejados")),
            [this] { actions_.toggleShadows(); }, flag([this] { return store_.shadows(); }));
        addNightSlider(g, QStringLiteral("diseno/Noche"));
    });
    static_cast<QHBoxLayout*>(diseno->layout())->addStretch(1);
    body_->addWidget(diseno);

    // Exportar
    QWidget* exportar = page();
    buildGroup(exportar, QString::fromUtf8(ktr("EXPORTAR")), [&](QWidget* g) {
        auto idle = [this](QToolButton* b) { b->setEnabled(!store_.exporting()); };
        if (has(FrameFeature::ExportMap)) {
            addButton(
                g, QStringLiteral("exportar/PNG"), QStringLiteral("png"), QString::fromUtf8(ktr("PNG")),
                tip(ktr("Exportar PNG del mapa")), [this] { actions_.exportPng(exportScale_); },
                [this](QToolButton* b) {
                    b->setEnabled(!store_.exporting());
                    b->setText(store_.exporting() ? QStringLiteral("…") : QString::fromUtf8(ktr("PNG")));
                });
            addButton(
                g, QStringLiteral("exportar/+ Capas"), QStringLiteral("layers"),
                QString::fromUtf8(ktr("+ Capas")), tip(ktr("Exportar PNG y capas por separado")),
                [this] { actions_.exportLayers(exportScale_); }, idle);
        }
        if (has(FrameFeature::ExportVtt))
            addButton(
                g, QStringLiteral("exportar/VTT"), QStringLiteral("vtt"), QString::fromUtf8(ktr("VTT")),
                tip(ktr("Exportar mapa para Foundry, Roll20 y otros VTT (UVTT)")),
                [this] { actions_.exportVtt(); }, idle);
        if (dialog("world-export"))
            addButton(
                g, QStringLiteral("exportar/Mundo"), QStringLiteral("world-export"),
                QString::fromUtf8(ktr("Mundo")),
                tip(ktr("Exportar todas las escenas del proyecto como mundo (Studio o carpeta neutra)")),
                openModal("world-export"), idle);
        if (has(FrameFeature::ExportMap)) {
            auto* scale = new QComboBox(g);
            scale->addItems({QString::fromUtf8(ktr("1×")), QString::fromUtf8(ktr("2×"))});
            connect(scale, &QComboBox::currentIndexChanged, this, [this](int i) { exportScale_ = i + 1; });
            auto* box = new QWidget(g);
            auto* col = new QVBoxLayout(box);
            col->setContentsMargins(6, 8, 6, 0);
            col->addWidget(scale);
            col->addStretch(1);
            g->layout()->addWidget(box);
            controls_.push_back({QStringLiteral("exportar/resolution"),
                                 scale,
                                 {},
                                 {},
                                 tip(ktr("Resolución de exportación")),
                                 [this, scale] { scale->setEnabled(!store_.exporting()); }});
        }
        if (has(FrameFeature::SaveWorld))
            addButton(
                g, QStringLiteral("exportar/Guardar mundo"), QStringLiteral("save"),
                QString::fromUtf8(ktr("Guardar mundo")), tip(ktr("Guardar el mundo en un archivo .kmundo")),
                [this] { actions_.saveWorld(false); },
                [this](QToolButton* b) {
                    b->setVisible(actions_.hasWorldProject());
                    b->setEnabled(!store_.exporting());
                });
    });
    static_cast<QHBoxLayout*>(exportar->layout())->addStretch(1);
    body_->addWidget(exportar);
}

void Ribbon::setCurrentTab(const QString& tab) {
    const int index = std::max<qsizetype>(0, kRibbonTabs.indexOf(tab));
    tab_ = kRibbonTabs[index];
    body_->setCurrentIndex(index);
    tabButtons_->button(index)->setChecked(true);
    storeRibbonTab(tab_);
}

QWidget* Ribbon::control(const QString& name) const {
    for (const Control& c : controls_)
        if (c.name == name) return c.widget;
    return nullptr;
}

QStringList Ribbon::controlNames() const {
    QStringList names;
    for (const Control& c : controls_)
        names << c.name;
    return names;
}

namespace {

// Controls that edit or export the map on the stage, as opposed to the project's and the window's.
bool editsTheMap(const QString& name) {
    static const QStringList project = {
        QStringLiteral("inicio/Nuevo proyecto"), QStringLiteral("inicio/Nueva escena"),
        QStringLiteral("inicio/Generar"),        QStringLiteral("inicio/Crear mundo"),
        QStringLiteral("inicio/Abrir"),          QStringLiteral("inicio/Guardar"),
        QStringLiteral("inicio/Arte con IA"),    QStringLiteral("insertar/Secciones"),
        QStringLiteral("exportar/Mundo"),        QStringLiteral("exportar/Guardar mundo")};
    if (project.contains(name)) return false;
    for (const char* tab : {"inicio/", "insertar/", "diseno/", "exportar/"})
        if (name.startsWith(QLatin1String(tab))) return true;
    return false;
}

} // namespace

void Ribbon::refreshState() {
    // While a card stands in for the map there is no map to edit.
    const bool covered = store_.canvasCovered();
    for (const Control& c : controls_) {
        const bool mapControl = editsTheMap(c.name);
        if (mapControl) c.widget->setEnabled(true);
        if (c.refresh) c.refresh();
        if (mapControl && covered) c.widget->setEnabled(false);
        if (c.tooltip) c.widget->setToolTip(c.tooltip());
    }
}

void Ribbon::refreshTheme() {
    const Theme& th = themeById(readThemeId());
    for (const Control& c : controls_) {
        if (c.icon.isEmpty()) continue;
        auto* b = qobject_cast<QToolButton*>(c.widget);
        if (!b) continue;
        const bool emphasised = b->property("emphasis").toBool();
        const QColor normal = emphasised ? th.solid(ThemeRole::Chrome2) : th.solid(ThemeRole::Text);
        b->setIcon(frameIcon(c.icon, normal, emphasised ? normal : th.solid(ThemeRole::TealHover),
                             th.solid(ThemeRole::Muted2), b->iconSize().width()));
    }
    refreshState();
}

void Ribbon::retranslate() {
    for (const Control& c : controls_) {
        if (c.label.isEmpty()) continue;
        auto* b = qobject_cast<QToolButton*>(c.widget);
        if (!b) continue;
        b->setText(store_.text(c.label));
        // Labels under their icon keep their whole text: the styled button would elide a label
        // wider than the icon otherwise.
        if (b->toolButtonStyle() == Qt::ToolButtonTextUnderIcon) {
            QFont font = b->font();
            if (b->property("emphasis").toBool()) font.setBold(true);
            b->setMinimumWidth(std::max(48, QFontMetrics(font).horizontalAdvance(b->text()) + 22));
        }
    }
    for (auto& [label, key] : labels_)
        label->setText(store_.text(key));
    refreshState();
}

void Ribbon::rebuildPanelsMenu() {
    panelsMenu_->clear();
    panelsMenu_->addSection(t(ktr("Paneles acoplables")));
    for (const DockPanelInfo& info : kDockPanels) {
        const QString id = QString::fromLatin1(info.id);
        if (id == QLatin1String("props")) continue; // reached from the "Objetos" group
        QAction* row = panelsMenu_->addAction(store_.text(QString::fromUtf8(info.title)));
        row->setObjectName(QStringLiteral("panel/") + id);
        row->setCheckable(true);
        row->setChecked(workspace_.isOpen(id));
        connect(row, &QAction::triggered, this, [this, id] { workspace_.togglePanel(id); });
    }
    panelsMenu_->addSeparator();
    QAction* reset = panelsMenu_->addAction(t(ktr("Restablecer distribución")));
    reset->setObjectName(QStringLiteral("panel/reset"));
    connect(reset, &QAction::triggered, this, [this] { workspace_.resetLayout(); });
}

void Ribbon::rebuildThemeMenu() {
    themeMenu_->clear();
    themeMenu_->addSection(t(ktr("Temas de Kalidora")));
    const QString current = readThemeId();
    for (const Theme& th : kThemes) {
        const QString id = QString::fromLatin1(th.id);
        QAction* row = themeMenu_->addAction(QIcon(swatchPixmap(th.solid(ThemeRole::Teal))), t(th.label));
        row->setObjectName(QStringLiteral("theme/") + id);
        row->setCheckable(true);
        row->setChecked(id == current);
        connect(row, &QAction::triggered, this, [this, id] {
            if (onThemeChosen) onThemeChosen(id);
        });
    }
}

bool Ribbon::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == tabStrip_ || (watched->parent() == tabStrip_))) {
        store_.toggleRibbon();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace kalidora
