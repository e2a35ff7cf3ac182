#include "shell/assetpalette.h"

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QButtonGroup>
#include <QDrag>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include "assets/buildings.h"
#include "assets/buildingthumbnails.h"
#include "shell/frameactions.h"
#include "shell/frameicons.h"
#include "shell/state/appstore.h"

namespace kalidora {

namespace {

struct FileGroup {
    const char* id;
    const char* label;
    std::vector<const char*> files;
};
const FileGroup kFileGroups[] = {
    {"nature", ktr("Naturaleza"),
     {"roble.svg", "pino-topdown.svg", "arbusto.svg", "roca-grande.svg", "roca-pequena.svg", "tocon.svg", "setas.svg",
      "seta-gigante.svg"}},
    {"structures", ktr("Estructuras"),
     {"pozo.svg", "estatua.svg", "valla.svg", "carreta.svg", "molino-viento.svg", "tienda-de-campana.svg"}},
    {"interior", ktr("Interior y mobiliario"),
     {"alfombra.svg", "cama.svg", "mesa.svg", "silla.svg", "cofre.svg", "estanteria.svg", "libros.svg", "antorcha.svg",
      "flores.svg", "maceta-flores.svg", "hoguera.svg"}},
    {"props", ktr("Contenedores y props"), {"barril.svg", "cajon.svg", "saco.svg", "caja-madera.svg"}},
    {"water", ktr("Agua y caminos"), {"barca-madera.svg", "cartel-madera.svg"}},
};
struct PrefixGroup {
    const char* id;
    const char* label;
    std::vector<const char*> prefixes; // after "pack/"
};
const PrefixGroup kPackGroups[] = {
    {"pack-nature", ktr("Pack isométrico · Naturaleza"), {"p_", "rocks_"}},
    {"pack-dungeon", ktr("Pack isométrico · Dungeon"),
     {"p2_dungeon_", "cave_", "stone_", "magic_", "house_", "coin_", "crystal", "pin", "suspension_"}},
    {"pack-farm", ktr("Pack isométrico · Granja"), {"p2_farm_"}},
    {"pack-library", ktr("Pack isométrico · Biblioteca"), {"p2_library_"}},
};

std::string fileName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

QImage loadThumb(const std::string& thumb, const std::string& url, int size) {
    static const std::string prefix = "data:";
    QByteArray bytes;
    QString path;
    if (thumb.rfind(prefix, 0) == 0) {
        const auto comma = thumb.find(',');
        if (comma != std::string::npos)
            bytes = QByteArray::fromBase64(QByteArray::fromStdString(thumb.substr(comma + 1)));
    } else {
        path = QString::fromStdString(!thumb.empty() ? thumb : url);
        if (!path.startsWith(':') && !QFile::exists(path) && QFile::exists(':' + path)) path.prepend(':');
    }
    QBuffer buffer(&bytes);
    QImageReader reader;
    if (!bytes.isEmpty())
        reader.setDevice(&buffer);
    else
        reader.setFileName(path);
    QSize s = reader.size();
    if (s.isValid()) reader.setScaledSize(s.scaled(size, size, Qt::KeepAspectRatio));
    return reader.read();
}

} // namespace

std::vector<PaletteGroup> paletteGroups(const std::vector<AssetEntry>& entries) {
    std::vector<PaletteGroup> groups;
    for (const FileGroup& g : kFileGroups) {
        PaletteGroup group{QString::fromLatin1(g.id), QString::fromUtf8(g.label), false, {}};
        for (const char* file : g.files) {
            // The first built-in source with that file name wins: topdown, then studio, then pack.
            const AssetEntry* found = nullptr;
            for (const char* source : {"topdown", "studio", "pack"}) {
                for (const AssetEntry& e : entries)
                    if (e.source == source && fileName(e.ref.path) == file) {
                        found = &e;
                        break;
                    }
                if (found) break;
            }
            if (found) group.entries.push_back(found);
        }
        groups.push_back(std::move(group));
    }
    for (const PrefixGroup& g : kPackGroups) {
        PaletteGroup group{QString::fromLatin1(g.id), QString::fromUtf8(g.label), true, {}};
        for (const AssetEntry& e : entries) {
            if (e.source == "user" || e.ref.path.rfind("pack/", 0) != 0) continue;
            const std::string rest = e.ref.path.substr(5);
            for (const char* p : g.prefixes)
                if (rest.rfind(p, 0) == 0) {
                    group.entries.push_back(&e);
                    break;
                }
        }
        groups.push_back(std::move(group));
    }
    PaletteGroup user{QStringLiteral("user"), QString::fromUtf8(ktr("Mi carpeta")), false, {}};
    for (const AssetEntry& e : entries)
        if (e.source == "user") user.entries.push_back(&e);
    groups.push_back(std::move(user));
    return groups;
}

bool paletteMatches(const AssetEntry& entry, const QString& query) {
    if (query.isEmpty()) return true;
    if (QString::fromStdString(entry.name).toLower().contains(query)) return true;
    for (const std::string& tag : entry.tags)
        if (QString::fromStdString(tag).toLower().contains(query)) return true;
    return false;
}

PaletteCard::PaletteCard(QString key, QString name, std::string thumb, std::string url, QWidget* parent)
    : QToolButton(parent), key_(std::move(key)), thumb_(std::move(thumb)), url_(std::move(url)) {
    setCheckable(true);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setIconSize(QSize(56, 56));
    setFixedSize(90, 90);
    setText(fontMetrics().elidedText(name, Qt::ElideRight, 82));
    setProperty("card", true);
    setAccessibleName(name);
}

void PaletteCard::paintEvent(QPaintEvent* event) {
    if (!loaded_) {
        // Loaded when first drawn, so thousands of cards cost nothing until they are scrolled to.
        loaded_ = true;
        const QImage image = loadThumb(thumb_, url_, 112);
        if (!image.isNull()) {
            QPixmap pm = QPixmap::fromImage(image);
            pm.setDevicePixelRatio(2);
            setIcon(QIcon(pm));
        }
    }
    QToolButton::paintEvent(event);
}

void PaletteCard::mousePressEvent(QMouseEvent* event) {
    pressAt_ = event->position().toPoint();
    QToolButton::mousePressEvent(event);
}

void PaletteCard::mouseMoveEvent(QMouseEvent* event) {
    if (!(event->buttons() & Qt::LeftButton) ||
        (event->position().toPoint() - pressAt_).manhattanLength() < QApplication::startDragDistance()) {
        QToolButton::mouseMoveEvent(event);
        return;
    }
    setDown(false);
    auto* mime = new QMimeData;
    mime->setData(QString::fromLatin1(kAssetMimeType), key_.toUtf8());
    auto* drag = new QDrag(this);
    drag->setMimeData(mime);
    if (!icon().isNull()) drag->setPixmap(icon().pixmap(48, 48));
    drag->exec(Qt::CopyAction);
}

AssetPalette::AssetPalette(AppStore& store, FrameActions& actions, QWidget* parent)
    : QWidget(parent), store_(store), actions_(actions) {
    setObjectName(QStringLiteral("Panel"));
    setAttribute(Qt::WA_StyledBackground);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(10, 8, 10, 8);
    column->setSpacing(6);
    auto* top = new QHBoxLayout;
    tabs_ = new QButtonGroup(this);
    for (int i = 0; i < 2; ++i) {
        auto* b = new QToolButton(this);
        b->setCheckable(true);
        tabs_->addButton(b, i);
        top->addWidget(b);
        connect(b, &QToolButton::clicked, this, [this, i] { showBuildings(i == 1); });
    }
    if (!actions_.supports(FrameFeature::Buildings)) tabs_->button(1)->hide();
    tabs_->button(0)->setChecked(true);
    top->addStretch(1);
    if (actions_.supports(FrameFeature::LoadFolder)) {
        folder_ = new QToolButton(this);
        folder_->setObjectName(QStringLiteral("PaletteFolder"));
        folder_->setIconSize(QSize(18, 18));
        connect(folder_, &QToolButton::clicked, this, [this] { actions_.loadFolder(); });
        top->addWidget(folder_);
    }
    column->addLayout(top);
    search_ = new QLineEdit(this);
    search_->setClearButtonEnabled(true);
    connect(search_, &QLineEdit::textChanged, this, [this](const QString& text) { store_.setAssetSearch(text); });
    column->addWidget(search_);
    scroll_ = new QScrollArea(this);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_ = new QWidget(scroll_);
    listLayout_ = new QVBoxLayout(list_);
    listLayout_->setContentsMargins(0, 0, 0, 0);
    listLayout_->setSpacing(8);
    scroll_->setWidget(list_);
    column->addWidget(scroll_, 1);
    empty_ = new QLabel(this);
    empty_->setWordWrap(true);
    empty_->setObjectName(QStringLiteral("Muted"));
    column->addWidget(empty_);
    footer_ = new QLabel(this);
    footer_->setWordWrap(true);
    footer_->setObjectName(QStringLiteral("PanelSub"));
    column->addWidget(footer_);

    connect(&store_, &AppStore::changed, this, [this](const QString& field) {
        if (field == QLatin1String("assets"))
            rebuild();
        else if (field == QLatin1String("assetSearch")) {
            if (search_->text() != store_.assetSearch()) search_->setText(store_.assetSearch());
            filter();
        } else if (field == QLatin1String("armedKey") || field == QLatin1String("armedBuilding"))
            refreshMarks();
        else if (field == QLatin1String("lang"))
            retranslate();
    });
    rebuild();
}

void AssetPalette::rebuild() {
    for (auto* sections : {&objectSections_, &buildingSections_}) {
        for (Section& s : *sections) delete s.box;
        sections->clear();
    }
    auto addSection = [this](std::vector<Section>& into, const QString& label, bool credit) -> Section& {
        auto* box = new QWidget(list_);
        auto* col = new QVBoxLayout(box);
        col->setContentsMargins(0, 0, 0, 0);
        col->setSpacing(4);
        auto* head = new QHBoxLayout;
        auto* title = new QLabel(box);
        title->setObjectName(QStringLiteral("PanelGroupTitle"));
        auto* count = new QLabel(box);
        count->setObjectName(QStringLiteral("Muted"));
        head->addWidget(title, 1);
        head->addWidget(count);
        col->addLayout(head);
        auto* grid = new QGridLayout;
        grid->setSpacing(4);
        col->addLayout(grid);
        listLayout_->addWidget(box);
        into.push_back({box, title, count, label, credit, {}});
        return into.back();
    };
    auto connectCard = [](PaletteCard* card, std::function<void()> arm) {
        QObject::connect(card, &QToolButton::clicked, card, std::move(arm));
    };
    for (const PaletteGroup& g : paletteGroups(store_.assets())) {
        Section& s = addSection(objectSections_, g.label, g.packCredit);
        for (const AssetEntry* e : g.entries) {
            const QString key = QString::fromStdString(e->key);
            auto* card = new PaletteCard(key, QString::fromStdString(e->name), e->thumb, e->url, s.box);
            connectCard(card, [this, key] { actions_.armAsset(key); });
            QStringList texts{QString::fromStdString(e->name).toLower()};
            for (const std::string& t : e->tags) texts << QString::fromStdString(t).toLower();
            s.cards.push_back({card, texts});
        }
    }
    if (actions_.supports(FrameFeature::Buildings)) {
        for (const BuildingGroup& g : kBuildingGroups) {
            Section& s = addSection(buildingSections_, QString::fromUtf8(g.heading), false);
            for (const Building& b : BUILDINGS) {
                if (b.kind != g.kind) continue;
                const QString id = QString::fromStdString(b.id);
                auto* card = new PaletteCard(id, QString::fromStdString(b.label), {}, {}, s.box);
                card->setText(card->text() + QStringLiteral("\n%1×%2").arg(b.w).arg(b.h));
                card->setToolTip(store_.text(QString::fromUtf8(ktr("{name} — {w}×{h} px · sin tejado, clic para colocar")),
                                             {{QStringLiteral("name"), QString::fromStdString(b.label)},
                                              {QStringLiteral("w"), b.w},
                                              {QStringLiteral("h"), b.h}}));
                connectCard(card, [this, id] { actions_.armBuilding(id); });
                s.cards.push_back({card, {QString::fromStdString(b.label).toLower()}});
            }
        }
    }
    listLayout_->addStretch(1);
    retranslate();
}

void AssetPalette::showBuildings(bool buildings) {
    buildings_ = buildings && actions_.supports(FrameFeature::Buildings);
    tabs_->button(buildings_ ? 1 : 0)->setChecked(true);
    retranslate();
}

void AssetPalette::filter() {
    const QString query = store_.assetSearch().trimmed().toLower();
    bool any = false;
    for (auto* sections : {&objectSections_, &buildingSections_}) {
        const bool shown = (sections == &buildingSections_) == buildings_;
        for (Section& s : *sections) {
            int visible = 0;
            auto* grid = static_cast<QGridLayout*>(s.box->layout()->itemAt(1)->layout());
            while (grid->count()) grid->takeAt(0);
            for (auto& [card, texts] : s.cards) {
                bool match = query.isEmpty();
                for (const QString& t : texts)
                    if (!match && t.contains(query)) match = true;
                card->setVisible(match && shown);
                if (match) {
                    grid->addWidget(card, visible / 3, visible % 3);
                    ++visible;
                }
            }
            s.box->setVisible(shown && visible > 0);
            if (!s.credit) s.count->setText(QString::number(visible));
            if (shown && visible > 0) any = true;
        }
    }
    // Nothing to say about an empty catalogue; the message is for a search that finds nothing.
    empty_->setVisible(!any && !query.isEmpty());
    empty_->setText(store_.text(QString::fromUtf8(ktr("Sin resultados para «{q}».")),
                                {{QStringLiteral("q"), store_.assetSearch()}}));
    refreshMarks();
}

void AssetPalette::refreshMarks() {
    const QString armed = store_.armedKey() ? QString::fromStdString(*store_.armedKey()) : QString();
    const QString building = store_.armedBuilding() ? QString::fromStdString(*store_.armedBuilding()) : QString();
    for (Section& s : objectSections_)
        for (auto& [card, texts] : s.cards) card->setChecked(card->key() == armed);
    for (Section& s : buildingSections_)
        for (auto& [card, texts] : s.cards) card->setChecked(card->key() == building);
}

std::vector<PaletteCard*> AssetPalette::cards(bool visibleOnly) const {
    std::vector<PaletteCard*> out;
    for (const auto* sections : {&objectSections_, &buildingSections_})
        for (const Section& s : *sections)
            for (const auto& [card, texts] : s.cards)
                if (!visibleOnly || card->isVisibleTo(this)) out.push_back(card);
    return out;
}

QStringList AssetPalette::visibleGroupTitles() const {
    QStringList titles;
    for (const auto* sections : {&objectSections_, &buildingSections_})
        for (const Section& s : *sections)
            if (s.box->isVisibleTo(this)) titles << s.title->text();
    return titles;
}

void AssetPalette::retranslate() {
    auto tr = [this](const char* key) { return store_.text(QString::fromUtf8(key)); };
    tabs_->button(0)->setText(tr(ktr("Objetos")));
    tabs_->button(1)->setText(tr(ktr("Edificios")));
    if (folder_) {
        folder_->setToolTip(tr(ktr("Cargar carpeta de objetos")));
        const QPalette& p = palette();
        folder_->setIcon(frameIcon(QStringLiteral("folder"), p.color(QPalette::Text), p.color(QPalette::Highlight),
                                   p.color(QPalette::PlaceholderText), 18));
    }
    search_->setPlaceholderText(buildings_ ? tr(ktr("Buscar casa, tienda, torre…")) : tr(ktr("Buscar árbol, roca, mesa, cama…")));
    const QString credit = tr(ktr("CC0 · dibujado por Kalidora Maps"));
    for (auto* sections : {&objectSections_, &buildingSections_})
        for (Section& s : *sections) {
            s.title->setText(store_.text(s.label));
            if (s.credit) s.count->setText(credit);
        }
    for (Section& s : objectSections_)
        for (auto& [card, texts] : s.cards)
            card->setToolTip(store_.text(QString::fromUtf8(ktr("{name} — clic para colocar")),
                                         {{QStringLiteral("name"), card->accessibleName()}}));
    footer_->setText(buildings_ ? tr(ktr("Clic para colocar el edificio. R/L lo giran 45°, Esc cancela."))
                                : tr(ktr("Clic para colocar el objeto. Pack isométrico con licencia CC0, dibujado por Kalidora Maps.")));
    filter();
}

} // namespace kalidora
