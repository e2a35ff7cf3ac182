/*
 * Builds a help window with two lists of hints and a grid of keyboard shortcuts between them.
 * Everything is made once in the constructor by local lambdas that append to one scrolling column,
 * so the order of the calls is the reading order. Hints pass through renderHint(), which
 * translates, escapes and joins their pieces into HTML, while the grid asks keyCaption() for its
 * keys. The same lambdas record the section titles and key rows that the two accessors return.
 */
#include "shell/helpdialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "shell/actiontable.h"
#include "shell/state/appstore.h"

namespace kalidora {

namespace {

// A hint is a run of pieces: translation keys, bold names and keys shown as key caps.
struct Piece {
    // Text and Bold pieces are looked up as translation keys; a Key piece is shown exactly as
    // written.
    enum Kind { Text, Bold, Key } kind;
    const char* text;
};
using Hint = std::vector<Piece>;

// The labels show rich text, so a "<" or "&" in a translation would otherwise be read as markup.
QString escaped(const QString& s) {
    return s.toHtmlEscaped();
}

// Pieces are joined with nothing between them, so the spaces around a bold name belong to the
// neighbouring texts: "Con " followed by a bold "Edificio" gives "Con <b>Edificio</b>" when the
// texts are shown in Spanish. Key caps bring their own padding, which also separates two caps in a
// row.
QString renderHint(const AppStore& store, const Hint& hint) {
    QString html;
    for (const Piece& p : hint) {
        const QString text =
            p.kind == Piece::Key ? QString::fromUtf8(p.text) : store.text(QString::fromUtf8(p.text));
        if (p.kind == Piece::Bold)
            html += QStringLiteral("<b>%1</b>").arg(escaped(text));
        else if (p.kind == Piece::Key)
            html += QStringLiteral("<code>&nbsp;%1&nbsp;</code>").arg(escaped(text));
        else
            html += escaped(text);
    }
    return html;
}

} // namespace

HelpDialog::HelpDialog(AppStore& store, QWidget* parent) : QDialog(parent), store_(store) {
    setObjectName(QStringLiteral("HelpDialog"));
    setWindowTitle(store_.text(QString::fromUtf8(ktr("Ayuda y atajos (?)"))));
    setMinimumSize(620, 520);
    // Hides QObject::tr inside the constructor, so every text here is looked up in the store and
    // not in Qt's own translator.
    auto tr = [this](const char* key) { return store_.text(QString::fromUtf8(key)); };
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(22, 18, 22, 16);
    column->setSpacing(10);

    auto* head = new QLabel(this);
    head->setObjectName(QStringLiteral("PanelHead"));
    // Only the translated line is escaped; the markup around it is fixed and has to reach the
    // label untouched.
    head->setText(
        QStringLiteral("<span style='font-size:18px;font-weight:800'>Kalidora Maps</span><br>"
                       "<span style='font-weight:400'>%1</span>")
            .arg(escaped(tr(ktr("Editor de mapas cenitales e isométricos para juegos y mesas de rol.")))));
    column->addWidget(head);

    auto* scroll = new QScrollArea(this);
    // Lets the body follow the width of the viewport, which the word-wrapped labels need in order
    // to reflow when the window is resized.
    scroll->setWidgetResizable(true);
    auto* body = new QWidget(scroll);
    auto* bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(0, 0, 8, 0);
    bodyColumn->setSpacing(8);
    scroll->setWidget(body);
    column->addWidget(scroll, 1);

    // Records the title as shown, already translated, so sectionTitles() depends on the language
    // in use when the dialog was built.
    auto section = [&](const char* key) {
        auto* title = new QLabel(tr(key), body);
        title->setObjectName(QStringLiteral("PanelGroupTitle"));
        bodyColumn->addWidget(title);
        sections_ << title->text();
    };
    // The flag chooses both the opening and the closing tag, so the two conditions must stay in
    // step. The whole list becomes a single label.
    auto list = [&](const std::vector<Hint>& hints, bool numbered) {
        QString html = numbered ? QStringLiteral("<ol style='margin-left:-20px'>")
                                : QStringLiteral("<ul style='margin-left:-20px'>");
        // Each item is filled in with a single arg() call, which does not scan the inserted text
        // again, so a percent sign in a translation stays as it is.
        for (const Hint& h : hints)
            html += QStringLiteral("<li style='margin-bottom:4px'>%1</li>").arg(renderHint(store_, h));
        html += numbered ? QStringLiteral("</ol>") : QStringLiteral("</ul>");
        auto* label = new QLabel(html, body);
        label->setWordWrap(true);
        label->setTextFormat(Qt::RichText);
        bodyColumn->addWidget(label);
    };
    using P = Piece;
    section(ktr("Flujo"));
    // The outer braces hold the list, the next level one hint, and the innermost a single piece.
    list({{{P::Text, ktr("Pinta el terreno y traza caminos o ríos con puntos y curvas.")}},
          {{P::Text, ktr("Con ")},
           {P::Bold, ktr("Edificio")},
           {P::Text, ktr(" arrastra un rectángulo: salen suelo, muros, puerta y tejado. Añade ")},
           {P::Bold, ktr("Muro")},
           {P::Text, ktr(" y ")},
           {P::Bold, ktr("Puerta")},
           {P::Text, ktr(" sueltos cuando quieras.")}},
          {{P::Text, ktr("Coloca ")},
           {P::Bold, ktr("Luces")},
           {P::Text,
            ktr(": la oscuridad de la escena se recorta con sombras reales proyectadas por los muros.")}},
          {{P::Text,
            ktr("Elige objetos del pack cenital o carga tu carpeta. Escala con los tiradores y gira con el "
                "mando superior.")}},
          {{P::Text, ktr("Guarda el ")},
           {P::Bold, ".kmap"},
           {P::Text, ktr(" y exporta PNG, PNG por capas o ")},
           {P::Bold, ktr("VTT (UVTT)")},
           {P::Text, ktr(" para Foundry y Roll20.")}}},
         true);

    section(ktr("Atajos"));
    using A = ActionId;
    // Each row shows the keys the keyboard answers for its actions.
    struct KeyRow {
        // Actions that share one description; their captions end up side by side in one key label.
        std::vector<ActionId> actions;
        const char* what;
    };
    // The order here is the order in the grid, filled row by row from the left.
    const KeyRow rows[] = {
        {{A::ToolTerrain}, ktr("pincel")},
        {{A::ToolSelect}, ktr("seleccionar")},
        {{A::ToolWall}, ktr("muro")},
        {{A::ToolRoom}, ktr("edificio")},
        {{A::ToolDoor}, ktr("puerta")},
        {{A::ToolLight}, ktr("luz (sin selección)")},
        {{A::PathDirt}, ktr("camino")},
        {{A::PathRiver}, ktr("río (sin selección)")},
        {{A::RotateRight45, A::RotateLeft45}, ktr("girar 45°")},
        {{A::FinishPath}, ktr("cerrar trazo")},
        {{A::Material1, A::Material2, A::Material3}, ktr("material")},
        {{A::ToggleGrid}, ktr("rejilla")},
        {{A::ToggleGuides}, ktr("guías")},
        {{A::Undo}, ktr("deshacer")},
        {{A::Save}, ktr("guardar")},
        {{A::CancelPath}, ktr("cancelar")},
    };
    auto* keys = new QWidget(body);
    auto* grid = new QGridLayout(keys);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(4);
    int i = 0;
    auto addKey = [&](const QString& cap, const QString& what) {
        auto* k = new QLabel(cap, keys);
        k->setObjectName(QStringLiteral("HelpKey"));
        k->setAlignment(Qt::AlignCenter);
        auto* w = new QLabel(what, keys);
        // Three entries fit in a row, and each takes two columns, one for the key and one for its
        // meaning. Entry 4 gives row 1 and column 2, so its key sits in column 2 and its text in
        // column 3.
        const int row = i / 3, col = (i % 3) * 2;
        grid->addWidget(k, row, col);
        grid->addWidget(w, row, col + 1);
        // Stores the same strings the labels show, so keyRows() matches the grid.
        keyRows_.push_back({cap, what});
        ++i;
    };
    for (const KeyRow& r : rows) {
        // The captions come from the actions, not from text typed here. The row with the three
        // materials joins its three captions with spaces.
        QStringList caps;
        for (ActionId id : r.actions)
            caps << keyCaption(id);
        addKey(caps.join(QLatin1Char(' ')), tr(r.what));
    }
    // Space is held while dragging, not pressed.
    addKey(tr(ktr("tecla Espacio")) + QStringLiteral(" + ") + tr(ktr("arrastrar")), tr(ktr("mover vista")));
    // Only the columns with descriptions stretch, so spare width goes to the texts and the key
    // columns stay narrow.
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnStretch(5, 1);
    bodyColumn->addWidget(keys);

    section(ktr("Detalles útiles"));
    // The keys in these hints are literals, unlike those in the grid above, so a changed binding
    // has to be edited here by hand.
    list({{{P::Text, ktr("Con una pieza seleccionada, la perilla ajusta el ángulo y ")},
           {P::Key, "R/L"},
           {P::Text, ktr(" giran 45° por pulsación; ")},
           {P::Key, "Shift"},
           {P::Text, ktr(" al arrastrar el mando encaja a 15°.")}},
          {{P::Text,
            ktr("El botón «64×64» junto al imán cambia el tamaño de celda de la rejilla al instante.")}},
          {{P::Text, ktr("Las guías alinean la pieza con bordes y centros de otros objetos o del mapa; ")},
           {P::Key, "U"},
           {P::Text, ktr(" las enciende y ")},
           {P::Key, "Alt"},
           {P::Text, ktr(" suelta la rejilla para colocarte libre sin perderlas.")}},
          {{P::Key, "Ctrl"},
           {P::Key, "Shift"},
           {P::Text,
            ktr(" + clic seleccionas varios objetos; «Organizar» alinea, distribuye, crea formaciones y "
                "dispersa copias para llenar una zona.")}},
          {{P::Text, ktr("Los edificios se imantan a la rejilla; el imán de objetos se desactiva con ")},
           {P::Key, "Alt"},
           {P::Text, ktr(" al mover.")}},
          {{P::Text,
            ktr("«Tejados» oculta las cubiertas para amueblar interiores; «Noche» controla la oscuridad.")}},
          {{P::Text,
            ktr("«+ Capas» separa terreno, construcción, objetos, rejilla y luces con fondo transparente.")}},
          {{P::Text, ktr("VTT guarda un ")},
           {P::Bold, ".dd2vtt"},
           {P::Text, ktr(" con muros, puertas y luces, más el PNG sin luz horneada.")}}},
         false);
    // Takes up the spare height when the viewport is taller than the content, so the sections stay
    // together at the top.
    bodyColumn->addStretch(1);

    // Added to the outer column and not to the scrolling body, so the buttons stay visible at any
    // scroll position.
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto* close = new QPushButton(tr(ktr("Cerrar")), this);
    close->setObjectName(QStringLiteral("HelpClose"));
    auto* ok = new QPushButton(tr(ktr("Entendido")), this);
    ok->setObjectName(QStringLiteral("HelpOk"));
    ok->setProperty("emphasis", true);
    // Makes Enter press this button.
    ok->setDefault(true);
    // Both buttons close the window; they differ only in the dialog result, rejected here and
    // accepted for the other.
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close);
    buttons->addWidget(ok);
    column->addLayout(buttons);
}

// Titles in the order the sections were added.
QStringList HelpDialog::sectionTitles() const {
    return sections_;
}

// Pairs of key caption and description in grid order, with the Space entry last.
std::vector<std::pair<QString, QString>> HelpDialog::keyRows() const {
    return keyRows_;
}

} // namespace kalidora
