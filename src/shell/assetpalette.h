#pragma once
// "Objetos": the catalogue's entries in their palette groups and the buildings by kind, with the
// search, click to arm, drag onto the stage and the folder button. Cards are made once per
// catalogue change and only shown or hidden while searching; thumbnails load when first drawn.

#include <QToolButton>
#include <QWidget>

#include <string>
#include <vector>

#include "assets/assetcatalog.h"

class QButtonGroup;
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

class PaletteCard : public QToolButton {
    Q_OBJECT
public:
    PaletteCard(QString key, QString name, std::string thumb, std::string url, QWidget* parent);
    const QString& key() const { return key_; }
    bool thumbnailLoaded() const { return loaded_; }

signals:
    void armed(const QString& key);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    QString key_;
    std::string thumb_;
    std::string url_;
    bool loaded_ = false;
    QPoint pressAt_;
};

class AssetPalette : public QWidget {
    Q_OBJECT
public:
    AssetPalette(AppStore& store, FrameActions& actions, QWidget* parent = nullptr);

    QLineEdit* searchField() const { return search_; }
    QToolButton* folderButton() const { return folder_; }
    void showBuildings(bool buildings);
    // Cards by key (objects) or building id; visible ones only when `visibleOnly`.
    std::vector<PaletteCard*> cards(bool visibleOnly = true) const;
    QLabel* emptyLabel() const { return empty_; }
    QStringList visibleGroupTitles() const;

private:
    void rebuild();
    void filter();
    void refreshMarks();
    void retranslate();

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
    struct Section {
        QWidget* box;
        QLabel* title;
        QLabel* count;
        QString label;
        bool credit;
        std::vector<std::pair<PaletteCard*, QStringList>> cards; // with the lower-case texts it matches
    };
    std::vector<Section> objectSections_;
    std::vector<Section> buildingSections_;
};

} // namespace kalidora
