/*
 * Lays out a panel with a tab and a hint for each of four section families, a search field, an
 * empty-state card and a footer. The constructor creates the widgets without text and ends in
 * setFamily, which records the family, checks its tab and hands over to retranslate. That method
 * writes the texts from the store's language and the current family, so a click on a tab and a
 * change of language end in the same place. The position of a family in the table is also the id
 * of its button, which ties the two together.
 */
#include "shell/sectionspanel.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include "shell/state/appstore.h"

namespace kalidora {

// Family labels and hints are the panel's own texts in Spanish and English, not table keys.
const SectionFamily kSectionFamilies[4] = {
    {"plataformas", "Plataformas", "Platformers",
     "Saltos medidos, torres, pasillos de monedas, trampas encadenadas y embudos — con bocas de entrada y "
     "salida.",
     "Measured jumps, towers, coin corridors, chained traps and funnels — with entry and exit mouths."},
    {"exterior", "Cenital exterior", "Top-down outdoor",
     "Patios, plazas con fuente, puentes, jardines, murallas y caminos con orilla, listos para encajar por "
     "sus bocas.",
     "Yards, fountain squares, bridges, gardens, ramparts and banked roads, ready to join by their mouths."},
    {"interior", "Cenital interior", "Top-down interior",
     "Habitaciones COMPLETAS por rol: dormitorio, cocina, tienda, aula y almacén, amuebladas y con puerta.",
     "COMPLETE rooms by role: bedroom, kitchen, shop, classroom and storeroom, furnished and with a door."},
    {"arcade", "Arena · Tableros · Arkanoid", "Arena · Boards · Arkanoid",
     "Patios de combate, anillos de tablero y muros de ladrillos ya armados para combinar.",
     "Combat yards, board rings and brick walls already built to combine."},
};

// The store is kept by reference and read on each retranslation, so it has to outlive the panel.
SectionsPanel::SectionsPanel(AppStore& store, QWidget* parent) : QWidget(parent), store_(store) {
    setObjectName(QStringLiteral("Panel"));
    // A plain QWidget subclass does not paint a style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 10, 12, 10);
    column->setSpacing(8);
    head_ = new QLabel(this);
    head_->setObjectName(QStringLiteral("PanelHead"));
    sub_ = new QLabel(this);
    sub_->setObjectName(QStringLiteral("PanelSub"));
    column->addWidget(head_);
    column->addWidget(sub_);

    auto* tabRow = new QGridLayout;
    tabRow->setSpacing(4);
    // A button group is exclusive by default, so checking one tab unchecks the one before it.
    tabs_ = new QButtonGroup(this);
    for (int i = 0; i < 4; ++i) {
        auto* b = new QToolButton(this);
        b->setCheckable(true);
        b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        tabs_->addButton(b, i);
        // Two tabs to a row: button 2 goes to row 1, column 0, and button 3 to row 1, column 1.
        tabRow->addWidget(b, i / 2, i % 2);
        // The lambda keeps its own copy of the id, since it runs long after the loop variable is
        // gone.
        const QString id = QString::fromLatin1(kSectionFamilies[i].id);
        connect(b, &QToolButton::clicked, this, [this, id] { setFamily(id); });
    }
    column->addLayout(tabRow);
    search_ = new QLineEdit(this);
    search_->setClearButtonEnabled(true);
    column->addWidget(search_);
    hint_ = new QLabel(this);
    hint_->setWordWrap(true);
    hint_->setObjectName(QStringLiteral("Muted"));
    column->addWidget(hint_);

    auto* card = new QFrame(this);
    card->setObjectName(QStringLiteral("Card"));
    card->setAttribute(Qt::WA_StyledBackground);
    auto* cardColumn = new QVBoxLayout(card);
    cardColumn->setContentsMargins(14, 14, 14, 14);
    emptyTitle_ = new QLabel(card);
    emptyTitle_->setWordWrap(true);
    emptyTitle_->setStyleSheet(QStringLiteral("font-weight:700"));
    emptyText_ = new QLabel(card);
    emptyText_->setWordWrap(true);
    emptyText_->setObjectName(QStringLiteral("Muted"));
    cardColumn->addWidget(emptyTitle_);
    cardColumn->addWidget(emptyText_);
    column->addWidget(card);
    // The stretch takes the spare height, which holds the footer at the bottom of the panel.
    column->addStretch(1);
    footer_ = new QLabel(this);
    footer_->setWordWrap(true);
    footer_->setObjectName(QStringLiteral("PanelSub"));
    column->addWidget(footer_);

    connect(&store_, &AppStore::changed, this, [this](const QString& field) {
        if (field == QLatin1String("lang")) retranslate();
    });
    // This comes last because it reaches the tabs, the hint and the other labels, which must all
    // exist by then.
    setFamily(family_);
}

// An id that is not in the table leaves the family and the checked tab as they were; the texts are
// then just written again.
void SectionsPanel::setFamily(const QString& id) {
    for (int i = 0; i < 4; ++i)
        if (id == QLatin1String(kSectionFamilies[i].id)) {
            family_ = id;
            // setChecked does not emit clicked, so checking the tab from here does not call
            // setFamily a second time.
            tabs_->button(i)->setChecked(true);
        }
    retranslate();
}

// The labels come in the order the buttons joined the group, which is the order of the family
// table.
QStringList SectionsPanel::tabLabels() const {
    QStringList labels;
    for (QAbstractButton* b : tabs_->buttons())
        labels << b->text();
    return labels;
}

QString SectionsPanel::hintText() const {
    return hint_->text();
}

void SectionsPanel::retranslate() {
    // English labels for English; every other language keeps the Spanish ones.
    const bool en = store_.lang() == QLatin1String("en");
    // This local tr hides QObject::tr inside the method: the texts come from the store, not from
    // Qt's translators.
    auto tr = [this](const char* key) { return store_.text(QString::fromUtf8(key)); };
    head_->setText(tr(ktr("Secciones")));
    sub_->setText(tr(ktr("Partes armadas listas para combinar")));
    search_->setPlaceholderText(tr(ktr("Busca una sección…")));
    for (int i = 0; i < 4; ++i) {
        const SectionFamily& f = kSectionFamilies[i];
        tabs_->button(i)->setText(QString::fromUtf8(en ? f.labelEn : f.labelEs));
        // The hint belongs to the current family alone, so one of the four passes sets it.
        if (family_ == QLatin1String(f.id)) hint_->setText(QString::fromUtf8(en ? f.hintEn : f.hintEs));
    }
    emptyTitle_->setText(tr(ktr("Las primeras secciones llegan en la próxima horneada")));
    emptyText_->setText(
        tr(ktr("Se combinan por sus BOCAS con encaje automático y conservan su lógica (trampas, "
               "premios y puertas) ya configurada.")));
    footer_->setText(tr(ktr("Mismo catálogo en Kalidora Studio: lo que colocas aquí viaja al paquete.")));
}

} // namespace kalidora
