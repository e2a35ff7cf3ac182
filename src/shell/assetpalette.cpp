/*
 * Fills the panel with one grid of cards per group, objects on one tab and buildings on the other,
 * and keeps it in step with the store. rebuild() makes the sections, retranslate() writes their
 * texts, filter() hides rows and sizes grids, and refreshMarks() selects the armed card; each of
 * the first three leads on to the next, so a change enters the chain at the step it affects.
 * Typing in the search goes to the store and comes back as a change signal rather than filtering
 * directly. Clicks go to the frame actions, and the mark is read back from the store.
 */
#include "shell/assetpalette.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QBuffer>
#include <QButtonGroup>
#include <QDrag>
#include <QFile>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include "assets/assetcatalog.h"
#include "assets/buildings.h"
#include "assets/buildingthumbnails.h"
#include "shell/frameactions.h"
#include "shell/frameicons.h"
#include "shell/state/appstore.h"

namespace kalidora {

namespace {

// A group picked by exact file names. The label is a translation key in UTF-8, looked up when
// texts are written, so a language change needs no new groups.
struct FileGroup {
    const char* id;
    const char* label;
    std::vector<const char*> files;
};
// The order here is the order on screen, for the groups and for the cards inside each of them. A
// name that the catalogue lacks is skipped, not shown as a gap.
const FileGroup kFileGroups[] = {
    {"nature",
     ktr("Naturaleza"),
     {"roble.svg", "pino-topdown.svg", "arbusto.svg", "roca-grande.svg", "roca-pequena.svg", "tocon.svg",
      "setas.svg", "seta-gigante.svg"}},
    {"structures",
     ktr("Estructuras"),
     {"pozo.svg", "estatua.svg", "valla.svg", "carreta.svg", "molino-viento.svg", "tienda-de-campana.svg"}},
    {"interior",
     ktr("Interior y mobiliario"),
     {"alfombra.svg", "cama.svg", "mesa.svg", "silla.svg", "cofre.svg", "estanteria.svg", "libros.svg",
      "antorcha.svg", "flores.svg", "maceta-flores.svg", "hoguera.svg"}},
    {"props", ktr("Contenedores y props"), {"barril.svg", "cajon.svg", "saco.svg", "caja-madera.svg"}},
    {"water", ktr("Agua y caminos"), {"barca-madera.svg", "cartel-madera.svg"}},
};
// A group picked by how the path goes on after "pack/". For example "pack/p2_farm_x.svg" leaves
// "p2_farm_x.svg", which lands in pack-farm and not under "p_", because its second character is
// "2".
struct PrefixGroup {
    const char* id;
    const char* label;
    std::vector<const char*> prefixes; // after "pack/"
};
const PrefixGroup kPackGroups[] = {
    {"pack-nature", ktr("Pack isométrico · Naturaleza"), {"p_", "rocks_"}},
    {"pack-dungeon",
     ktr("Pack isométrico · Dungeon"),
     {"p2_dungeon_", "cave_", "stone_", "magic_", "house_", "coin_", "crystal", "pin", "suspension_"}},
    {"pack-farm", ktr("Pack isométrico · Granja"), {"p2_farm_"}},
    {"pack-library", ktr("Pack isométrico · Biblioteca"), {"p2_library_"}},
};

// The part after the last slash, or the whole path when it has none.
std::string fileName(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Decodes a picture to fit a square of size pixels. The source is an inline data URL, a file or a
// Qt resource, and the URL steps in when there is no thumb. Anything unreadable gives a null
// image, which the caller has to check.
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
        // A plain path that is not on disk is tried as a resource by putting ':' in front. A file
        // on disk therefore wins over a resource of the same name.
        if (!path.startsWith(':') && !QFile::exists(path) && QFile::exists(':' + path)) path.prepend(':');
    }
    // The buffer points at bytes and the reader points at the buffer, so both are declared first
    // and outlive the reader.
    QBuffer buffer(&bytes);
    QImageReader reader;
    if (!bytes.isEmpty())
        reader.setDevice(&buffer);
    else
        reader.setFileName(path);
    // The size is asked for before decoding so that the reader can scale while it reads: 200×100
    // with size 112 comes out as 112×56. A format that can't tell its size is decoded at full
    // size.
    QSize s = reader.size();
    if (s.isValid()) reader.setScaledSize(s.scaled(size, size, Qt::KeepAspectRatio));
    return reader.read();
}

} // namespace

// The result points into entries, so it must not outlive that vector or any change to it. One
// entry can be in two groups, once by file name and once by pack prefix.
std::vector<PaletteGroup> paletteGroups(const std::vector<AssetEntry>& entries) {
    std::vector<PaletteGroup> groups;
    for (const FileGroup& g : kFileGroups) {
        PaletteGroup group{QString::fromLatin1(g.id), QString::fromUtf8(g.label), false, {}};
        for (const char* file : g.files) {
            // The first built-in source with that file name wins: topdown, then studio, then pack.
            const AssetEntry* found = nullptr;
            // The source loop is outside the entry loop, which is what gives the sources their
            // priority over the order of the catalogue. User entries can't match here, as "user"
            // is not in the list.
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
            // A user's file stays out of the pack groups even if its path happens to start with
            // "pack/"; it belongs to the last group only.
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

// Looks for the query inside the name, then inside each tag. Only the entry's side is lower-cased
// here, so a query with capitals would find nothing.
bool paletteMatches(const AssetEntry& entry, const QString& query) {
    if (query.isEmpty()) return true;
    if (QString::fromStdString(entry.name).toLower().contains(query)) return true;
    for (const std::string& tag : entry.tags)
        if (QString::fromStdString(tag).toLower().contains(query)) return true;
    return false;
}

// All that a card needs for drawing, searching and clicking. Strings are copied out of the
// catalogue entry, so an object's card does not depend on the entry afterwards.
struct PaletteCardData {
    // The catalogue key for an object, the building id for a building.
    QString key;
    QString name;
    QString caption; // name, and the size for buildings
    QString tooltip;
    QStringList texts; // lower case, for the search
    std::string thumb;
    std::string url;
    // Null for an object. It decides which arm action a click takes, which tooltip is used and how
    // the thumbnail is made.
    const Building* building = nullptr;
    // Filled in by the model's const data(), hence mutable.
    mutable QIcon icon;
    mutable bool loaded = false;
};

// A flat list over cards that also holds the lazily made icons. The section fills cards directly
// while it is being built, and filtering hides rows in the view, so row numbers here stay the same
// during a search.
class PaletteModel : public QAbstractListModel {
public:
    std::vector<PaletteCardData> cards;
    // Made when the first building of this model is drawn, then reused for the others. It goes
    // away with the section, so a rebuild starts from the current catalogue.
    std::unique_ptr<BuildingAssets> buildingAssets;
    // Every card of a group has the same size, so its caption wraps instead of being cut short.
    QSize cardSize;

    int rowCount(const QModelIndex& parent = {}) const override {
        // Children of a card are reported as none, as a flat list model has to do.
        return parent.isValid() ? 0 : int(cards.size());
    }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= int(cards.size())) return {};
        const PaletteCardData& c = cards[size_t(index.row())];
        switch (role) {
        case Qt::DisplayRole:
            return c.caption;
        case Qt::ToolTipRole:
            return c.tooltip;
        case Qt::SizeHintRole:
            return cardSize.isValid() ? QVariant(cardSize) : QVariant();
        case Qt::DecorationRole:
            // Asked for only when the card is drawn: thousands of cards cost nothing until seen.
            if (!c.loaded) {
                // Set before the attempt, so a picture that can't be read is tried once and not
                // again on every repaint. The icon then stays empty.
                c.loaded = true;
                std::string thumb = c.thumb;
                if (c.building) {
                    if (!buildingAssets)
                        const_cast<PaletteModel*>(this)->buildingAssets =
                            std::make_unique<BuildingAssets>(buildingAssetsOf(AssetCatalog::instance()));
                    thumb = buildingThumbnail(*c.building, 48, *buildingAssets);
                }
                // 112 pixels at a device pixel ratio of 2 make 56 logical pixels, the icon size
                // set in PaletteView. Changing one of these numbers means changing the others.
                const QImage image = loadThumb(thumb, c.url, 112);
                if (!image.isNull()) {
                    QPixmap pm = QPixmap::fromImage(image);
                    pm.setDevicePixelRatio(2);
                    c.icon = QIcon(pm);
                }
            }
            return c.icon;
        default:
            return {};
        }
    }
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        // The view starts a drag only from items that carry this flag.
        return QAbstractListModel::flags(index) | Qt::ItemIsDragEnabled;
    }
    QStringList mimeTypes() const override { return {QString::fromLatin1(kAssetMimeType)}; }
    // Carries the key of the first index only, which is enough because the view allows a single
    // selection. The caller owns the result; an empty list gives null.
    QMimeData* mimeData(const QModelIndexList& indexes) const override {
        if (indexes.isEmpty()) return nullptr;
        auto* mime = new QMimeData;
        mime->setData(QString::fromLatin1(kAssetMimeType), cards[size_t(indexes.front().row())].key.toUtf8());
        return mime;
    }
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }
};

// An icon grid that is always as tall as its shown rows, so that one outer scroll area can move
// all groups together. Its height depends on its width, which is known only after layout, so it is
// worked out again on resize.
class PaletteView : public QListView {
public:
    static constexpr int kCardW = 92;
    static constexpr int kCardH = 92;

    explicit PaletteView(QWidget* parent) : QListView(parent) {
        setViewMode(QListView::IconMode);
        setMovement(QListView::Static);
        setResizeMode(QListView::Adjust);
        setUniformItemSizes(true);
        setWrapping(true);
        // The starting cell of 96×96. rebuild() makes it taller per section, which is why
        // fitRows() reads gridSize() and not these constants.
        setGridSize(QSize(kCardW + 4, kCardH + 4));
        setIconSize(QSize(56, 56));
        setWordWrap(true);
        setTextElideMode(Qt::ElideRight);
        setSelectionMode(QAbstractItemView::SingleSelection);
        setDragEnabled(true);
        setDragDropMode(QAbstractItemView::DragOnly);
        setDefaultDropAction(Qt::CopyAction);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // No scroll bars here: fitRows() gives the view the height of all its rows.
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setFrameShape(QFrame::NoFrame);
        // Clicking a card leaves the keyboard focus where it was, for instance in the search
        // field.
        setFocusPolicy(Qt::NoFocus);
        setProperty("palette-grid", true);
        // The panel decides the width; the grid wraps to it.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        setMinimumWidth(kCardW + 8);
    }
    // Sets the height for the given number of shown cards. With a viewport 300 wide and cells of
    // 96×108 there are 3 columns, so 7 cards need (7 + 2) / 3 = 3 rows and 3 × 108 + 4 = 328
    // pixels. A viewport narrower than a cell still counts as one column, and 0 cards give 0 rows.
    void fitRows(int shown) {
        shown_ = shown;
        const int columns = std::max(1, viewport()->width() / gridSize().width());
        const int rows = (shown + columns - 1) / columns;
        setFixedHeight(rows * gridSize().height() + 4);
    }

protected:
    void resizeEvent(QResizeEvent* event) override {
        QListView::resizeEvent(event);
        // Only a new width can change the columns. fitRows() itself changes the height, so
        // reacting to that too would repeat the work for nothing.
        if (event->size().width() != event->oldSize().width()) fitRows(shown_);
    }

private:
    // The last count given by filter(), kept so that a resize can fit the rows without filtering
    // again.
    int shown_ = 0;
};

// One group on screen with its data. The view points at the model inside this struct, so a section
// must stay at one address; that is why the lists hold unique_ptr.
struct AssetPalette::Section {
    // Parent of the labels and the view, so deleting it removes the whole group from the panel.
    QWidget* box = nullptr;
    QLabel* title = nullptr;
    QLabel* count = nullptr;
    PaletteView* view = nullptr;
    PaletteModel model;
    // The untranslated title, kept so that retranslate() can look it up again.
    QString label;
    // When true the count label shows the credit line, and filter() must not write a number over
    // it.
    bool credit = false;
};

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
        // The clicked signal comes from the user only, so the setChecked() in showBuildings() does
        // not call back into it.
        connect(b, &QToolButton::clicked, this, [this, i] { showBuildings(i == 1); });
    }
    // The button is hidden rather than left out, because retranslate() writes to both tabs without
    // checking.
    if (!actions_.supports(FrameFeature::Buildings)) tabs_->button(1)->hide();
    tabs_->button(0)->setChecked(true);
    top->addStretch(1);
    // Without this feature folder_ stays null, which retranslate() checks for.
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
    connect(search_, &QLineEdit::textChanged, this,
            [this](const QString& text) { store_.setAssetSearch(text); });
    column->addWidget(search_);
    scroll_ = new QScrollArea(this);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list_ = new QWidget(scroll_);
    listLayout_ = new QVBoxLayout(list_);
    // Room for the scroll bar, which overlays the right edge.
    listLayout_->setContentsMargins(0, 0, 12, 0);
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

    // Each field starts at the cheapest step that covers it: arming a card touches marks only,
    // while new assets remake all the cards.
    connect(&store_, &AppStore::changed, this, [this](const QString& field) {
        if (field == QLatin1String("assets"))
            rebuild();
        else if (field == QLatin1String("assetSearch")) {
            // The field is written only when it differs, since setting the text while the user
            // types would move the cursor.
            if (search_->text() != store_.assetSearch()) search_->setText(store_.assetSearch());
            filter();
        } else if (field == QLatin1String("armedKey") || field == QLatin1String("armedBuilding"))
            refreshMarks();
        else if (field == QLatin1String("lang"))
            retranslate();
    });
    rebuild();
}

AssetPalette::~AssetPalette() = default;

// Throws away all sections and makes them again from the catalogue and the building list. Pointers
// to sections, views or cards are invalid afterwards, and loaded thumbnails are lost.
void AssetPalette::rebuild() {
    for (auto* sections : {&objectSections_, &buildingSections_}) {
        for (auto& sec : *sections)
            delete sec->box;
        sections->clear();
    }
    // What is left in the layout is not owned by the sections, such as the stretch added at the
    // end of the last run.
    while (QLayoutItem* item = listLayout_->takeAt(0))
        delete item;
    auto addSection = [this](std::vector<std::unique_ptr<Section>>& into, const QString& label,
                             bool credit) -> Section& {
        auto section = std::make_unique<Section>();
        section->box = new QWidget(list_);
        auto* col = new QVBoxLayout(section->box);
        col->setContentsMargins(0, 0, 0, 0);
        col->setSpacing(4);
        auto* head = new QHBoxLayout;
        section->title = new QLabel(section->box);
        section->title->setObjectName(QStringLiteral("PanelGroupTitle"));
        section->count = new QLabel(section->box);
        section->count->setObjectName(QStringLiteral("Muted"));
        // A long group title or credit wraps instead of widening the panel.
        section->title->setWordWrap(true);
        section->count->setWordWrap(true);
        if (credit) {
            col->addWidget(section->title);
            col->addWidget(section->count);
            // This layout was never given a parent, so nothing else would delete it.
            delete head;
        } else {
            head->addWidget(section->title, 1);
            head->addWidget(section->count);
            col->addLayout(head);
        }
        section->view = new PaletteView(section->box);
        section->view->setModel(&section->model);
        col->addWidget(section->view);
        section->label = label;
        section->credit = credit;
        listLayout_->addWidget(section->box);
        // Stays valid when the vector grows, as only the unique_ptr moves and not the section. The
        // connection ends when the view is deleted along with its box.
        Section* raw = section.get();
        connect(section->view, &QListView::clicked, this, [this, raw](const QModelIndex& index) {
            const PaletteCardData& c = raw->model.cards[size_t(index.row())];
            if (c.building)
                actions_.armBuilding(c.key);
            else
                actions_.armAsset(c.key);
            // The click has already selected the row in this view. Reading the store again makes
            // the selection show what is really armed, and clears the marks in the other groups.
            refreshMarks();
        });
        into.push_back(std::move(section));
        return *into.back();
    };
    for (const PaletteGroup& g : paletteGroups(store_.assets())) {
        Section& s = addSection(objectSections_, g.label, g.packCredit);
        // Room for a name on two lines ("Roca pequeña"), the same on every card.
        s.view->setGridSize(s.view->gridSize() + QSize(0, 12));
        // The cell is now 96×108, so the card is 88×100 and leaves 8 pixels between neighbours.
        s.model.cardSize = s.view->gridSize() - QSize(8, 8);
        s.model.cards.reserve(g.entries.size());
        for (const AssetEntry* e : g.entries) {
            PaletteCardData c;
            c.key = QString::fromStdString(e->key);
            c.name = c.caption = QString::fromStdString(e->name);
            // Lower-cased once here so that each keystroke only has to compare.
            c.texts << c.name.toLower();
            for (const std::string& t : e->tags)
                c.texts << QString::fromStdString(t).toLower();
            c.thumb = e->thumb;
            c.url = e->url;
            s.model.cards.push_back(std::move(c));
        }
    }
    // Without the feature buildingSections_ stays empty, and the loops over both lists need no
    // special case.
    if (actions_.supports(FrameFeature::Buildings)) {
        for (const BuildingGroup& g : kBuildingGroups) {
            Section& s = addSection(buildingSections_, QString::fromUtf8(g.heading), false);
            // A building's card has a line more: its name may wrap above its size.
            s.view->setGridSize(s.view->gridSize() + QSize(0, 14));
            // The cell is 96×110 here, which gives a card of 88×102.
            s.model.cardSize = s.view->gridSize() - QSize(8, 8);
            for (const Building& b : BUILDINGS) {
                if (b.kind != g.kind) continue;
                PaletteCardData c;
                c.key = QString::fromStdString(b.id);
                c.name = QString::fromStdString(b.label);
                // The arg() calls bind to the literal before the name is joined on, so a '%1'
                // inside a name would be left alone.
                c.caption = c.name + QStringLiteral("\n%1×%2").arg(b.w).arg(b.h);
                c.texts << c.name.toLower();
                // Points into BUILDINGS instead of copying, for the size in the tooltip and for
                // the thumbnail.
                c.building = &b;
                s.model.cards.push_back(std::move(c));
            }
        }
    }
    // Takes up the spare height, so a few short groups stay at the top instead of spreading out.
    listLayout_->addStretch(1);
    // The labels and tooltips are still empty at this point; this fills them and goes on to filter
    // and mark the new cards.
    retranslate();
}

// A request for buildings falls back to objects when the feature is missing. The button is checked
// here too, for calls that don't come from a click on it.
void AssetPalette::showBuildings(bool buildings) {
    buildings_ = buildings && actions_.supports(FrameFeature::Buildings);
    tabs_->button(buildings_ ? 1 : 0)->setChecked(true);
    retranslate();
}

// Applies the search to both tabs, not just the open one, then shows the groups of the open tab
// that have a match. Surrounding spaces and capitals in the search don't count.
void AssetPalette::filter() {
    const QString query = store_.assetSearch().trimmed().toLower();
    bool any = false;
    for (auto* sections : {&objectSections_, &buildingSections_}) {
        const bool tabShown = (sections == &buildingSections_) == buildings_;
        for (auto& sec : *sections) {
            int visible = 0;
            const auto& cards = sec->model.cards;
            for (int row = 0; row < int(cards.size()); ++row) {
                bool match = query.isEmpty();
                for (const QString& t : cards[size_t(row)].texts)
                    if (!match && t.contains(query)) match = true;
                // Touches the view only for rows that really change, which spares it needless
                // layout work on each keystroke.
                if (sec->view->isRowHidden(row) == match) sec->view->setRowHidden(row, !match);
                visible += match;
            }
            sec->view->fitRows(visible);
            // A group with no match disappears with its title. The same happens to a group that
            // has no cards at all.
            sec->box->setVisible(tabShown && visible > 0);
            if (!sec->credit) sec->count->setText(QString::number(visible));
            if (tabShown && visible > 0) any = true;
        }
    }
    // Nothing to say about an empty catalogue; the message is for a search that finds nothing.
    empty_->setVisible(!any && !query.isEmpty());
    empty_->setText(store_.text(QString::fromUtf8(ktr("Sin resultados para «{q}».")),
                                {{QStringLiteral("q"), store_.assetSearch()}}));
    refreshMarks();
}

// Makes every view's selection follow the store. Objects are compared with the armed key and
// buildings with the armed building. With nothing armed the mark is empty, and no card with a key
// matches it. A card that is in two groups is marked in both.
void AssetPalette::refreshMarks() {
    const QString armed = store_.armedKey() ? QString::fromStdString(*store_.armedKey()) : QString();
    const QString building =
        store_.armedBuilding() ? QString::fromStdString(*store_.armedBuilding()) : QString();
    for (auto* sections : {&objectSections_, &buildingSections_})
        for (auto& sec : *sections) {
            const QString& mark = sections == &buildingSections_ ? building : armed;
            QItemSelectionModel* selection = sec->view->selectionModel();
            int found = -1;
            for (int row = 0; row < int(sec->model.cards.size()); ++row)
                if (sec->model.cards[size_t(row)].key == mark) found = row;
            if (found >= 0)
                selection->select(sec->model.index(found), QItemSelectionModel::ClearAndSelect);
            else
                selection->clearSelection();
        }
}

// Finds a card by key on the open tab only, including cards the search has hidden; a key from the
// other tab gives null. If two groups hold the key, the first one answers. row may be null and is
// written only on success.
AssetPalette::Section* AssetPalette::sectionOf(const QString& key, int* row) const {
    for (const auto* sections : {&objectSections_, &buildingSections_})
        for (const auto& sec : *sections) {
            if ((sections == &buildingSections_) != buildings_) continue;
            for (int r = 0; r < int(sec->model.cards.size()); ++r)
                if (sec->model.cards[size_t(r)].key == key) {
                    if (row) *row = r;
                    return sec.get();
                }
        }
    return nullptr;
}

QStringList AssetPalette::visibleKeys() const {
    QStringList keys;
    for (const auto* sections : {&objectSections_, &buildingSections_})
        for (const auto& sec : *sections) {
            // Asks whether the box would show if the palette did, so the answer is right even
            // before the window is open.
            if (!sec->box->isVisibleTo(this)) continue;
            for (int r = 0; r < int(sec->model.cards.size()); ++r)
                if (!sec->view->isRowHidden(r)) keys << sec->model.cards[size_t(r)].key;
        }
    return keys;
}

QString AssetPalette::cardToolTip(const QString& key) const {
    int row = 0;
    Section* sec = sectionOf(key, &row);
    return sec ? sec->model.cards[size_t(row)].tooltip : QString();
}

bool AssetPalette::cardMarked(const QString& key) const {
    int row = 0;
    Section* sec = sectionOf(key, &row);
    return sec && sec->view->selectionModel()->isSelected(sec->model.index(row));
}

// Emits the view's own signal, so the click runs through the same handler as a real one. An
// unknown key does nothing.
void AssetPalette::clickCard(const QString& key) {
    int row = 0;
    if (Section* sec = sectionOf(key, &row)) emit sec->view->clicked(sec->model.index(row));
}

QWidget* AssetPalette::cardTarget(const QString& key, QPoint* centre) {
    int row = 0;
    Section* sec = sectionOf(key, &row);
    if (!sec) return nullptr;
    const QModelIndex index = sec->model.index(row);
    const QRect card = sec->view->visualRect(index);
    // The card's rectangle is in the viewport's coordinates, while the scroll area works in those
    // of list_. The vertical margin of one card height brings the whole card into view and not
    // just its centre.
    const QPoint inList = sec->view->viewport()->mapTo(list_, card.center());
    scroll_->ensureVisible(inList.x(), inList.y(), 0, card.height());
    *centre = card.center();
    return sec->view->viewport();
}

QMimeData* AssetPalette::cardDragData(const QString& key) const {
    int row = 0;
    Section* sec = sectionOf(key, &row);
    return sec ? sec->model.mimeData({sec->model.index(row)}) : nullptr;
}

QAbstractButton* AssetPalette::tabButton(int tab) const {
    return tabs_->button(tab);
}

bool AssetPalette::thumbnailLoaded(const QString& key) const {
    int row = 0;
    Section* sec = sectionOf(key, &row);
    return sec && sec->model.cards[size_t(row)].loaded;
}

QStringList AssetPalette::visibleGroupTitles() const {
    QStringList titles;
    for (const auto* sections : {&objectSections_, &buildingSections_})
        for (const auto& sec : *sections)
            if (sec->box->isVisibleTo(this)) titles << sec->title->text();
    return titles;
}

// Writes all texts again in the current language, and those that depend on the open tab. It makes
// no cards, so loaded thumbnails survive a language or tab change.
void AssetPalette::retranslate() {
    auto tr = [this](const char* key) { return store_.text(QString::fromUtf8(key)); };
    tabs_->button(0)->setText(tr(ktr("Objetos")));
    tabs_->button(1)->setText(tr(ktr("Edificios")));
    if (folder_) {
        folder_->setToolTip(tr(ktr("Cargar carpeta de objetos")));
        const QPalette& p = palette();
        // The icon is drawn in the colours the palette has at this moment.
        folder_->setIcon(frameIcon(QStringLiteral("folder"), p.color(QPalette::Text),
                                   p.color(QPalette::Highlight), p.color(QPalette::PlaceholderText), 18));
    }
    search_->setPlaceholderText(buildings_ ? tr(ktr("Buscar casa, tienda, torre…"))
                                           : tr(ktr("Buscar árbol, roca, mesa, cama…")));
    const QString credit = tr(ktr("CC0 · dibujado por Kalidora Maps"));
    for (auto* sections : {&objectSections_, &buildingSections_})
        for (auto& sec : *sections) {
            sec->title->setText(store_.text(sec->label));
            if (sec->credit) sec->count->setText(credit);
            for (PaletteCardData& c : sec->model.cards) {
                // The name goes in as a value and is not looked up, so only the sentence around it
                // is translated.
                if (c.building)
                    c.tooltip = store_.text(
                        QString::fromUtf8(ktr("{name} — {w}×{h} px · sin tejado, clic para colocar")),
                        {{QStringLiteral("name"), c.name},
                         {QStringLiteral("w"), c.building->w},
                         {QStringLiteral("h"), c.building->h}});
                else
                    c.tooltip = store_.text(QString::fromUtf8(ktr("{name} — clic para colocar")),
                                            {{QStringLiteral("name"), c.name}});
            }
        }
    footer_->setText(buildings_ ? tr(ktr("Clic para colocar el edificio. R/L lo giran 45°, Esc cancela."))
                                : tr(ktr("Clic para colocar el objeto. Pack isométrico con licencia CC0, "
                                         "dibujado por Kalidora Maps.")));
    // Switching tabs relies on this call: it is what shows one tab's groups and hides the other's.
    filter();
}

} // namespace kalidora
