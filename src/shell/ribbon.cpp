/*
 * Builds a tabbed command bar from the table that ribbonLayout returns and keeps it in step with
 * the actions, the store and the dock workspace. The constructor makes the top row and then one
 * stacked page per tab; both steps record their controls in controls_, which the later refresh
 * passes walk to set icons, texts and check marks. A click on a command goes to ActionRegistry,
 * and the bound QAction's changed signal brings the new state back to the widget. Tab buttons,
 * pages and tabIds share one order, so a single index serves all three.
 */
#include "shell/ribbon.h"

#include <QAction>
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

#include <cmath>

#include "base/numeric.h"
#include "render/materialtextures.h"
#include "shell/actionregistry.h"
#include "shell/dockworkspace.h"
#include "shell/frameicons.h"
#include "shell/ribbonlayout.h"
#include "shell/state/appstore.h"
#include "shell/state/interfacesettings.h"
#include "shell/theme.h"

namespace kalidora {

namespace {

const QStringList& tabIds() {
    static const QStringList ids = [] {
        QStringList all;
        for (const RibbonTabLayout& tab : ribbonLayout())
            all << QString::fromLatin1(tab.id);
        return all;
    }();
    return ids;
}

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

// Paints at twice the asked size and only then sets the device pixel ratio, so the coordinates
// below are raw pixels: size 14 gives a 28 by 28 pixmap that lays out as 14 by 14.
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

// A slider's position for a value of 0–0.85 in steps of 0.01.
int percent(double value) {
    // Rounding matters because 0.29 * 100 comes out just below 29 in floating point, and a bare
    // cast to int would give 28.
    return int(roundHalfUp(value * 100));
}

} // namespace

QString readRibbonTab() {
    const auto stored = readSetting(QString::fromLatin1(settingskey::kTab));
    return stored && tabIds().contains(*stored) ? *stored : tabIds().front();
}

void storeRibbonTab(const QString& tab) {
    writeSetting(QString::fromLatin1(settingskey::kTab), tabIds().contains(tab) ? tab : tabIds().front());
}

Ribbon::Ribbon(AppStore& store, ActionRegistry& actions, DockWorkspace& workspace, QWidget* parent)
    : QFrame(parent), store_(store), actions_(actions), workspace_(workspace), tab_(readRibbonTab()) {
    setObjectName(QStringLiteral("Ribbon"));
    setAttribute(Qt::WA_StyledBackground);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // The order matters: setCurrentTab below needs the button group from buildTop and the stack
    // from buildPages, and refreshTheme and retranslate work on the controls_ and labels_ that the
    // two fill.
    buildTop();
    buildPages();
    column->addWidget(top_);
    column->addWidget(body_);
    // Besides showing the page, this writes the tab back to the settings, so an unknown stored id
    // is replaced by the first tab at start-up.
    setCurrentTab(tab_);
    // Before the labels are measured: showing the body polishes every page's buttons.
    body_->setVisible(!store_.ribbonCollapsed());
    refreshTheme();
    retranslate();
    connect(&store_, &AppStore::changed, this, [this](const QString& field) {
        if (field == QLatin1String("lang")) {
            retranslate();
        } else if (field == QLatin1String("ribbonCollapsed")) {
            body_->setVisible(!store_.ribbonCollapsed());
        }
    });
    connect(&actions_, &ActionRegistry::iconChanged, this, [this](ActionId id) {
        // One action can have several controls, as Darkness has a slider on two tabs, so the loop
        // runs to the end. An entry without an action holds an empty optional, which never equals
        // an id.
        for (const Control& c : controls_)
            if (c.action == id) refreshIcon(c);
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
    // A double-click on empty strip space arrives at the strip and one on a tab arrives at its
    // button, so the filter is installed on both.
    tabStrip_->installEventFilter(this);
    auto* tabs = new QHBoxLayout(tabStrip_);
    tabs->setContentsMargins(0, 0, 0, 0);
    tabs->setSpacing(2);
    tabButtons_ = new QButtonGroup(this);
    tabButtons_->setExclusive(true);
    const auto& layout = ribbonLayout();
    for (int i = 0; i < int(layout.size()); ++i) {
        auto* b = new QToolButton(tabStrip_);
        b->setCheckable(true);
        b->installEventFilter(this);
        tabButtons_->addButton(b, i);
        tabs->addWidget(b);
        const QString id = QString::fromLatin1(layout[size_t(i)].id);
        connect(b, &QToolButton::clicked, this, [this, id] { setCurrentTab(id); });
        controls_.push_back(
            {QStringLiteral("tab/") + id, b, {}, {}, QString::fromUtf8(layout[size_t(i)].label)});
    }
    row->addWidget(tabStrip_);
    row->addStretch(1);

    auto menuButton = [this, row](const QString& name, const QString& icon) {
        auto* b = new QToolButton(top_);
        b->setObjectName(QStringLiteral("TopButton"));
        b->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        b->setAutoRaise(true);
        b->setIconSize(QSize(16, 16));
        b->setPopupMode(QToolButton::InstantPopup);
        controls_.push_back({name, b, {}, icon, {}});
        row->addWidget(b);
        return b;
    };
    auto* panels = menuButton(QStringLiteral("top/panels"), QStringLiteral("panels"));
    // back() is still the panels entry, so this must come before the next menuButton call. The
    // theme button gets no key because refreshTopRow gives it the current theme's name.
    controls_.back().label = QString::fromUtf8(ktr("Paneles"));
    panelsMenu_ = new QMenu(panels);
    panels->setMenu(panelsMenu_);
    connect(panelsMenu_, &QMenu::aboutToShow, this, [this] { rebuildPanelsMenu(); });

    auto* theme = menuButton(QStringLiteral("top/theme"), QStringLiteral("palette"));
    themeMenu_ = new QMenu(theme);
    theme->setMenu(themeMenu_);
    connect(themeMenu_, &QMenu::aboutToShow, this, [this] { rebuildThemeMenu(); });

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
        connect(b, &QToolButton::clicked, this, [this, code] {
            store_.setLang(code);
            // A click flips the button's own check mark, even on the language already in use.
            // Setting all marks again from the store turns that one back on and clears the
            // previous one.
            refreshTopRow();
        });
        langRow->addWidget(b);
        controls_.push_back({QStringLiteral("lang/") + code, b, {}, {}, {}});
    }
    row->addWidget(lang);

    // addButton doesn't place a Top button in a layout, so it is added to the row here. These ids
    // skip the check addItem makes, and bind dereferences the action, so the registry must offer
    // both. ToggleRibbon comes last because the line after the loop takes back() as the fold
    // button.
    for (ActionId id : {ActionId::Help, ActionId::ToggleRibbon})
        row->addWidget(
            addButton(top_, QStringLiteral("top/") + QString::fromUtf8(actionEntry(id).name), id, Size::Top));
    // The fold button is drawn quieter than the commands beside it.
    controls_.back().widget->setProperty("quietIcon", true);
}

void Ribbon::buildPages() {
    body_ = new QStackedWidget(this);
    body_->setObjectName(QStringLiteral("RibbonBody"));
    body_->setAttribute(Qt::WA_StyledBackground);
    body_->setFixedHeight(84);
    for (const RibbonTabLayout& tab : ribbonLayout()) {
        auto* page = new QWidget(body_);
        auto* row = new QHBoxLayout(page);
        row->setContentsMargins(6, 0, 6, 0);
        row->setSpacing(0);
        for (const RibbonGroupLayout& group : tab.groups)
            buildGroup(page, QString::fromLatin1(tab.id), group);
        row->addStretch(1);
        body_->addWidget(page);
    }
}

void Ribbon::buildGroup(QWidget* page, const QString& tab, const RibbonGroupLayout& layout) {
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
    for (const RibbonItem& item : layout.items)
        addItem(controls, tab, item);
    // addItem adds nothing when the registry offers none of an item's actions, so an empty row
    // means an empty group. Leaving before the caption is made keeps labels_ free of a pointer
    // into the deleted group; deleting it also deletes its child widgets.
    if (row->count() == 0) {
        delete group;
        return;
    }
    column->addWidget(controls, 1);
    auto* caption = new QLabel(group);
    caption->setObjectName(QStringLiteral("RibbonGroupLabel"));
    caption->setAlignment(Qt::AlignCenter);
    labels_.push_back({caption, QString::fromUtf8(layout.label)});
    column->addWidget(caption);
    page->layout()->addWidget(group);
}

void Ribbon::addItem(QWidget* row, const QString& tab, const RibbonItem& item) {
    const auto name = [&tab](ActionId id) {
        return tab + QLatin1Char('/') + QString::fromUtf8(actionEntry(id).name);
    };
    std::vector<ActionId> offered;
    for (ActionId id : item.actions)
        if (actions_.action(id)) offered.push_back(id);
    if (offered.empty()) return;
    switch (item.kind) {
    case RibbonItem::Button:
        addButton(row, name(offered.front()), offered.front(), Size::Large);
        break;
    case RibbonItem::Column:
    case RibbonItem::Swatches: {
        auto* stack = new QWidget(row);
        auto* column = new QVBoxLayout(stack);
        if (item.kind == RibbonItem::Swatches) {
            column->setContentsMargins(2, 0, 2, 0);
            column->setSpacing(0);
        } else {
            column->setContentsMargins(0, 4, 0, 4);
            column->setSpacing(2);
        }
        row->layout()->addWidget(stack);
        if (item.kind == RibbonItem::Column) {
            for (ActionId id : offered)
                addButton(stack, name(id), id, Size::Small);
            break;
        }
        const auto textures = makeTerrainTextures();
        for (ActionId id : offered) {
            auto* b = addButton(stack, name(id), id, Size::Small);
            b->setProperty("swatch", true);
            b->setIconSize(QSize(14, 14));
            b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            // The index is the id's distance from Material1: Material1 gives 0 and Material3 gives
            // 2. The three ids must therefore stay consecutive and in the order of the textures.
            QPixmap pm = QPixmap::fromImage(textures[size_t(id) - size_t(ActionId::Material1)].swatch);
            pm.setDevicePixelRatio(2);
            // refreshIcon would replace this picture at the next theme change if iconName returned
            // a name for these actions; with none, it leaves the icon alone.
            b->setIcon(QIcon(pm));
        }
        break;
    }
    case RibbonItem::Slider:
        addSlider(row, name(offered.front()), offered.front());
        break;
    case RibbonItem::Choice:
        addChoice(row, name(offered.front()), item);
        break;
    }
}

// Large and Small buttons are added to the parent's layout, so the parent must have one; a Top
// button is left for the caller to place. The new entry needs no label key, since bind takes the
// text from the action.
QToolButton* Ribbon::addButton(QWidget* parent, const QString& name, ActionId id, Size size) {
    auto* b = new QToolButton(parent);
    b->setIconSize(size == Size::Large ? QSize(22, 22) : QSize(16, 16));
    b->setAutoRaise(true);
    if (size == Size::Top) {
        b->setObjectName(QStringLiteral("TopButton")); // icon only
    } else {
        b->setToolButtonStyle(size == Size::Large ? Qt::ToolButtonTextUnderIcon
                                                  : Qt::ToolButtonTextBesideIcon);
        if (size == Size::Large) b->setMinimumWidth(48);
        b->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
        b->setProperty("emphasis", bool(actionEntry(id).flags & actionflag::kEmphasised));
        parent->layout()->addWidget(b);
    }
    controls_.push_back({name, b, id, {}, {}});
    bind(b, id);
    return b;
}

// Ties the button to the action in both directions: a click triggers the id through the registry,
// and any change of the action is copied back by sync. The action must exist, because sync uses it
// straight away.
void Ribbon::bind(QAbstractButton* button, ActionId id) {
    QAction* action = actions_.action(id);
    connect(button, &QAbstractButton::clicked, this, [this, id] { actions_.trigger(id); });
    auto sync = [button, action] {
        button->setText(action->text());
        button->setToolTip(action->toolTip());
        button->setEnabled(action->isEnabled());
        // Checkable has to come first: setChecked has no effect on a button that isn't checkable.
        button->setCheckable(action->isCheckable());
        button->setChecked(action->isChecked());
        // Shown only again after being hidden: showing a button early would polish it before the
        // frame has its style.
        if (!action->isVisible())
            button->hide();
        else if (button->isHidden() && button->testAttribute(Qt::WA_WState_ExplicitShowHide))
            button->show();
    };
    // The button is the context object, so Qt drops the connection when the button is destroyed.
    connect(action, &QAction::changed, button, sync);
    sync();
}

void Ribbon::addSlider(QWidget* row, const QString& name, ActionId id) {
    QAction* action = actions_.action(id);
    auto* box = new QWidget(row);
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
    row->layout()->addWidget(box);
    // Positions are hundredths, so 42 sends 0.42. A position that already matches the registry's
    // value, within floating-point noise, sends nothing.
    connect(slider, &QSlider::valueChanged, this, [this, id](int v) {
        if (std::abs(actions_.value(id) - v / 100.0) > 1e-9) actions_.setValue(id, v / 100.0);
    });
    // The slider shows a rounded copy of the action's value, for example 43 for 0.426. Blocking
    // its signals keeps the rounded 0.43 from being written back over the real value. The caption
    // uses the number before the slider limits it, so it can read 90% while the slider stops at
    // 85.
    auto sync = [slider, caption, action] {
        const int value = percent(action->data().toDouble());
        const QSignalBlocker block(slider);
        slider->setValue(value);
        slider->setEnabled(action->isEnabled());
        slider->setToolTip(action->toolTip());
        caption->setText(action->text() + QStringLiteral("  ") + QString::number(value) +
                         QStringLiteral("%"));
    };
    connect(action, &QAction::changed, slider, sync);
    sync();
    controls_.push_back({name, slider, id, {}, {}});
}

void Ribbon::addChoice(QWidget* row, const QString& name, const RibbonItem& item) {
    const ActionId id = item.actions.front();
    QAction* action = actions_.action(id);
    auto* choice = new QComboBox(row);
    for (const char* entry : item.choices)
        choice->addItem(QString::fromUtf8(entry));
    // Connected after the entries are added, because the first item put into an empty combo box
    // becomes current and emits this signal, which would set the value to 1 during construction.
    connect(choice, &QComboBox::currentIndexChanged, this,
            [this, id](int i) { actions_.setValue(id, i + 1); });
    auto* box = new QWidget(row);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(6, 8, 6, 0);
    column->addWidget(choice);
    column->addStretch(1);
    row->layout()->addWidget(box);
    // Entries count from 0 and values from 1, so value 2 selects index 1, and value 0 gives index
    // -1, which leaves no entry selected. The blocked signals keep a value that is only being
    // shown from going back through setValue.
    auto sync = [choice, action] {
        const QSignalBlocker block(choice);
        choice->setCurrentIndex(int(action->data().toDouble()) - 1);
        choice->setEnabled(action->isEnabled());
        choice->setToolTip(action->toolTip());
    };
    connect(action, &QAction::changed, choice, sync);
    sync();
    controls_.push_back({name, choice, id, {}, {}});
}

void Ribbon::setCurrentTab(const QString& tab) {
    // An unknown id gives indexOf -1, which max turns into 0, the first tab.
    const int index = std::max<qsizetype>(0, tabIds().indexOf(tab));
    tab_ = tabIds()[index];
    body_->setCurrentIndex(index);
    // setChecked emits toggled but not clicked, so the click handler from buildTop doesn't call
    // back into this method.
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

void Ribbon::refreshIcon(const Control& c) {
    auto* b = qobject_cast<QToolButton*>(c.widget);
    const char* action = c.action ? actions_.iconName(*c.action) : nullptr;
    // Sliders and combo boxes leave here because they aren't tool buttons; tab and language
    // buttons leave because they have no icon name.
    if (!b || (c.icon.isEmpty() && !action)) return;
    const Theme& th = themeById(readThemeId());
    const bool emphasised = b->property("emphasis").toBool();
    // An emphasised button takes Chrome2 and passes it again as the next colour, so TealHover
    // isn't used for it. A quietIcon button starts from Muted instead of Text.
    const QColor normal = emphasised                          ? th.solid(ThemeRole::Chrome2)
                          : b->property("quietIcon").toBool() ? th.solid(ThemeRole::Muted)
                                                              : th.solid(ThemeRole::Text);
    b->setIcon(frameIcon(action ? QString::fromLatin1(action) : c.icon, normal,
                         emphasised ? normal : th.solid(ThemeRole::TealHover), th.solid(ThemeRole::Muted2),
                         b->iconSize().width()));
}

void Ribbon::refreshTheme() {
    for (const Control& c : controls_)
        refreshIcon(c);
    refreshTopRow();
}

// The top row's own controls: the theme's name, the language marks and the menus' tooltips.
void Ribbon::refreshTopRow() {
    for (const Control& c : controls_) {
        auto* b = qobject_cast<QToolButton*>(c.widget);
        if (!b || c.action) continue;
        if (c.name == QLatin1String("top/theme")) {
            b->setText(t(themeById(readThemeId()).label));
            b->setToolTip(t(ktr("Tema de la interfaz")));
        } else if (c.name == QLatin1String("top/panels")) {
            b->setToolTip(t(ktr("Mostrar u ocultar paneles")));
        } else if (c.name.startsWith(QLatin1String("lang/"))) {
            b->setChecked(c.name.mid(5) == store_.lang());
        }
    }
}

void Ribbon::retranslate() {
    for (const Control& c : controls_) {
        auto* b = qobject_cast<QToolButton*>(c.widget);
        if (!b) continue;
        if (!c.label.isEmpty()) b->setText(store_.text(c.label));
        // Labels under their icon keep their whole text: the styled button would elide a label
        // wider than the icon otherwise.
        if (b->toolButtonStyle() != Qt::ToolButtonTextUnderIcon || !c.action) continue;
        QFont font = b->font();
        if (b->property("emphasis").toBool()) font.setBold(true);
        // The width is taken from the translated table text, not from the button, so it doesn't
        // depend on whether the action has been retranslated yet.
        const QString label = store_.text(QString::fromUtf8(actionEntry(*c.action).text));
        // 48 is the floor and 22 the room beside the text: a label 60 wide gives 82, one 20 wide
        // gives 48. The minimum is set anew each time, so it can shrink again after a switch to a
        // language with shorter words.
        b->setMinimumWidth(std::max(48, QFontMetrics(font).horizontalAdvance(label) + 22));
    }
    for (auto& [label, key] : labels_)
        label->setText(store_.text(key));
    refreshTopRow();
}

// Runs when the menu is about to open and at each layoutChanged, so the check marks show which
// panels are open. clear() removes the old rows first, or they would pile up.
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
            // Calling an empty std::function throws, so a choice does nothing until the owner sets
            // the callback. The ribbon doesn't change the theme itself; refreshTheme is the call
            // that recolours its icons afterwards.
            if (onThemeChosen) onThemeChosen(id);
        });
    }
}

bool Ribbon::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonDblClick &&
        (watched == tabStrip_ || (watched->parent() == tabStrip_))) {
        // The first click of the pair has already selected the tab, so a double-click on another
        // tab both switches to it and folds or unfolds the body. Returning true stops the button
        // from treating the second press as a click of its own.
        store_.toggleRibbon();
        return true;
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace kalidora
