/*
 * Provides the common frame of the creation dialogs and the spin box they use for pixel sizes. A
 * derived dialog adds its fields to the body and implements confirmed, which the confirm button
 * calls unless work is under way. The busy flag set by setBusy ties the parts together: it
 * disables fields and buttons and makes reject do nothing. In the spin box every path from text to
 * number goes through sizeFromText, so typing, leaving the box and reading the size agree.
 */
#include "shell/creationdialog.h"

#include <cmath>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/numeric.h"
#include "shell/state/appstore.h"
#include "shell/theme.h"

namespace kalidora {

SizeSpinBox::SizeSpinBox(int minimum, int maximum, int fallback, QWidget* parent)
    : QSpinBox(parent), fallback_(fallback) {
    setSingleStep(16);
    setSuffix(QStringLiteral(" px"));
    setLimits(minimum, maximum, fallback);
}

void SizeSpinBox::setLimits(int minimum, int maximum, int fallback) {
    fallback_ = fallback;
    setRange(minimum, maximum);
}

// An optional "px" is cut off before parsing. With a range of 64–4096, "300.5 px" gives 301 and
// "9999" gives 4096; "abc", "inf" or an empty text gives the fallback.
int SizeSpinBox::sizeFromText(const QString& text, int minimum, int maximum, int fallback) {
    QString t = text.trimmed();
    if (t.endsWith(QLatin1String("px"))) t = t.chopped(2).trimmed();
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return fallback;
    // The clamp works on doubles, because a huge entry such as 1e20 would not fit an int if it
    // were cast first.
    return static_cast<int>(
        clampValue(roundHalfUp(v), static_cast<double>(minimum), static_cast<double>(maximum)));
}

// Reads the text and not value(), which can lag behind while an entry is unfinished or out of
// range.
int SizeSpinBox::size() const {
    return sizeFromText(lineEdit()->text(), minimum(), maximum(), fallback_);
}

// Never answers Invalid, since that would make Qt refuse the keystroke. Whole numbers within the
// range are Acceptable; the rest stays Intermediate and is left to fixup.
QValidator::State SizeSpinBox::validate(QString& input, int&) const {
    QString t = input.trimmed();
    if (t.endsWith(QLatin1String("px"))) t = t.chopped(2).trimmed();
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok && v >= minimum() && v <= maximum() && v == std::floor(v) ? QValidator::Acceptable
                                                                        : QValidator::Intermediate;
}

// Qt calls this when editing ends on text that is not Acceptable. The result is a whole number
// within the range plus the suffix, which validate accepts.
void SizeSpinBox::fixup(QString& input) const {
    input = textFromValue(sizeFromText(input, minimum(), maximum(), fallback_)) + suffix();
}

int SizeSpinBox::valueFromText(const QString& text) const {
    return sizeFromText(text, minimum(), maximum(), fallback_);
}

// confirmKey is kept as a bare pointer for setBusy, so its text must outlive the dialog. textKey
// may be null, which leaves out the lead text.
CreationDialog::CreationDialog(AppStore& store, const char* titleKey, const char* textKey,
                               const char* confirmKey, QWidget* parent)
    : QDialog(parent), store_(store), confirmKey_(confirmKey) {
    setWindowTitle(t(titleKey));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 18);
    column->setSpacing(12);

    auto* head = new QLabel(this);
    head->setObjectName(QStringLiteral("PanelHead"));
    head->setTextFormat(Qt::RichText);
    head->setWordWrap(true);
    // The title is shown as rich text, so it is escaped to keep characters such as "<" from being
    // read as markup.
    head->setText(QStringLiteral("<span style='font-size:18px;font-weight:800'>%1</span>")
                      .arg(t(titleKey).toHtmlEscaped()));
    column->addWidget(head);
    if (textKey) {
        auto* lead = new QLabel(t(textKey), this);
        lead->setObjectName(QStringLiteral("Muted"));
        lead->setWordWrap(true);
        column->addWidget(lead);
    }

    // The fields live in a widget of their own, so setBusy can disable them all with one call.
    content_ = new QWidget(this);
    body_ = new QVBoxLayout(content_);
    body_->setContentsMargins(0, 4, 0, 0);
    body_->setSpacing(12);
    column->addWidget(content_, 1);

    note_ = new QLabel(this);
    note_->setObjectName(QStringLiteral("Muted"));
    note_->setWordWrap(true);
    note_->hide();
    column->addWidget(note_);
    error_ = new QLabel(this);
    error_->setObjectName(QStringLiteral("DialogError"));
    error_->setWordWrap(true);
    error_->setStyleSheet(QStringLiteral("color: %1; font-weight: 600;")
                              .arg(themeById(readThemeId()).color(ThemeRole::Red).name()));
    error_->hide();
    column->addWidget(error_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    cancel_ = new QPushButton(t(ktr("Cancelar")), this);
    cancel_->setObjectName(QStringLiteral("DialogCancel"));
    confirm_ = new QPushButton(t(confirmKey), this);
    confirm_->setObjectName(QStringLiteral("DialogConfirm"));
    confirm_->setProperty("emphasis", true);
    confirm_->setDefault(true);
    confirm_->setMinimumWidth(140);
    connect(cancel_, &QPushButton::clicked, this, &CreationDialog::reject);
    connect(confirm_, &QPushButton::clicked, this, [this] {
        if (!busy_) confirmed();
    });
    buttons->addWidget(cancel_);
    buttons->addWidget(confirm_);
    column->addLayout(buttons);
}

QString CreationDialog::t(const char* key, const TrValues& values) const {
    return store_.text(QString::fromUtf8(key), values);
}

QLabel* CreationDialog::fieldLabel(const char* key, QWidget* parent) const {
    auto* label = new QLabel(t(key), parent);
    label->setObjectName(QStringLiteral("PanelGroupTitle"));
    return label;
}

// The control is reparented into the new box, which belongs to content_ and so is disabled along
// with it. The caller still has to place the box in a layout.
QWidget* CreationDialog::field(const char* key, QWidget* control, const QString& hint) {
    auto* box = new QWidget(content_);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(fieldLabel(key, box));
    control->setParent(box);
    column->addWidget(control);
    if (!hint.isEmpty()) {
        auto* h = new QLabel(hint, box);
        h->setObjectName(QStringLiteral("Muted"));
        h->setWordWrap(true);
        column->addWidget(h);
    }
    return box;
}

void CreationDialog::setNote(const QString& text) {
    note_->setText(text);
    note_->setVisible(!text.isEmpty());
}

void CreationDialog::showError(const QString& text) {
    error_->setText(text);
    error_->setVisible(!text.isEmpty());
}

// isVisible also depends on the dialog itself, so the result is empty while the dialog is not on
// screen.
QString CreationDialog::errorText() const {
    return error_->isVisible() ? error_->text() : QString();
}

void CreationDialog::setBusy(bool busy, const char* busyKey) {
    busy_ = busy;
    content_->setEnabled(!busy);
    cancel_->setEnabled(!busy);
    confirm_->setEnabled(!busy);
    // Without a busyKey the button keeps its usual text while disabled.
    confirm_->setText(busy && busyKey ? t(busyKey) : t(confirmKey_));
}

// QDialog routes Escape and the close button through here as well, so this one test covers every
// such way out.
void CreationDialog::reject() {
    if (busy_) return;
    QDialog::reject();
}

QGridLayout* CreationDialog::addFieldGrid() {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(12);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    body_->addLayout(grid);
    return grid;
}

} // namespace kalidora
