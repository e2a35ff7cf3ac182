#pragma once
// "Objetos": the catalogue's entries in their palette groups and the buildings by kind, with the
// search, click to arm, drag onto the stage and the folder button. Cards are made once per
// catalogue change and only shown or hidden while searching; thumbnails load when first drawn.

#include <QToolButton>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

#include "assets/assetcatalog.h"

class QAbstractButton;
class QButtonGroup;
class QMimeData;
class QLabel;
class QLineEdit;
class QScrollArea;
class QVBoxLayout;

namespace kalidora {

class AppStore;
class FrameActions;

// The drag's data type: the catalogue key as UTF-8.
inline constexpr char kAssetMimeType[] = "application/x-kalidora-asset";

struct PaletteGroup {
    QString id;
    QString label; // translation key
    bool packCredit = false;
    std::vector<const AssetEntry*> entries;
};
// The objects tab's groups in their order; a group may come out empty.
std::vector<PaletteGroup> paletteGroups(const std::vector<AssetEntry>& entries);
// The query is the search text trimmed and in lower case; empty matches everything.
bool paletteMatches(const AssetEntry& entry, const QString& query);

// One palette group's cards: an icon grid that sizes itself to its rows (the panel scrolls, not
// the group). Thumbnails are decoded when a card is first drawn; hiding rows filters.
class PaletteView;

class AssetPalette : public QWidget {
    Q_OBJECT
public:
    AssetPalette(AppStore& store, FrameActions& actions, QWidget* parent = nullptr);
    ~AssetPalette() override;

    QLineEdit* searchField() const { return search_; }
    QToolButton* folderButton() const { return folder_; }
    void showBuildings(bool buildings);
    bool showingBuildings() const { return buildings_; }

    // The keys (objects) or building ids of the cards that are shown, in order.
    QStringList visibleKeys() const;
    // What a card shows and does, by key.
    QString cardToolTip(const QString& key) const;
    bool cardMarked(const QString& key) const;
    void clickCard(const QString& key);
    // Scrolls a card into view and answers where a pointer would press it: the widget under the
    // card and the card's centre in it (null when there is no such card).
    QWidget* cardTarget(const QString& key, QPoint* centre);
    // What dragging a card carries (owned by the caller; null when there is no such card).
    QMimeData* cardDragData(const QString& key) const;
    // The "Objetos" (0) and "Edificios" (1) tab buttons.
    QAbstractButton* tabButton(int tab) const;
    // Whether a card's thumbnail has been decoded (it is, once drawn).
    bool thumbnailLoaded(const QString& key) const;
    QLabel* emptyLabel() const { return empty_; }
    QStringList visibleGroupTitles() const;

private:
    struct Section;
    void rebuild();
    void filter();
    void refreshMarks();
    void retranslate();
    Section* sectionOf(const QString& key, int* row) const;

    AppStore& store_;
    FrameActions& actions_;
    bool buildings_ = false;
    QButtonGroup* tabs_;
    QToolButton* folder_ = nullptr;
    QLineEdit* search_;
    QScrollArea* scroll_;
    QWidget* list_;
    QVBoxLayout* listLayout_;
    QLabel* empty_;
    QLabel* footer_;
    std::vector<std::unique_ptr<Section>> objectSections_;
    std::vector<std::unique_ptr<Section>> buildingSections_;
};

} // namespace kalidora
