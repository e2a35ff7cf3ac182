#pragma once
// The frame shared by the creation dialogs: title and lead text, a body for the fields, a note,
// an error line and the "Cancelar" / confirm buttons. While it works the dialog ignores input and
// cannot be closed; the confirm button then shows its busy text ("Generando…").

#include <QDialog>
#include <QSpinBox>

#include "shell/state/localisation.h"

class QGridLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace kalidora {

class AppStore;

// A size in pixels typed as text: a number is rounded and limited to the range, anything else gives
// `fallback`. The box accepts any text while typing and settles on that value when left.
class SizeSpinBox : public QSpinBox {
    Q_OBJECT
public:
    SizeSpinBox(int minimum, int maximum, int fallback, QWidget* parent = nullptr);
    void setLimits(int minimum, int maximum, int fallback);
    // The size the text stands for now.
    int size() const;
    static int sizeFromText(const QString& text, int minimum, int maximum, int fallback);
    // The text field, so callers and tests can type into it.
    using QAbstractSpinBox::lineEdit;

protected:
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    int valueFromText(const QString& text) const override;

private:
    int fallback_;
};

class CreationDialog : public QDialog {
    Q_OBJECT
public:
    bool busy() const { return busy_; }
    QPushButton* confirmButton() const { return confirm_; }
    QPushButton* cancelButton() const { return cancel_; }
    // The message shown inside the dialog after a failure; empty when there is none.
    QString errorText() const;

    // Escape, "Cancelar" and the close button do nothing while it works.
    void reject() override;

protected:
    CreationDialog(AppStore& store, const char* titleKey, const char* textKey, const char* confirmKey,
                   QWidget* parent);

    QString t(const char* key, const TrValues& values = {}) const;
    AppStore& store() const { return store_; }
    QVBoxLayout* body() const { return body_; }
    // A two-column grid of fields added to the body.
    QGridLayout* addFieldGrid();
    // A small title above a field, in the body's grid style.
    QLabel* fieldLabel(const char* key, QWidget* parent) const;
    // A labelled field as one column: the title, the control and an optional muted hint.
    QWidget* field(const char* key, QWidget* control, const QString& hint = {});
    void setNote(const QString& text);
    void showError(const QString& text);
    // Disables every control and shows `busyKey` on the confirm button; false gives them back.
    void setBusy(bool busy, const char* busyKey = nullptr);

    // What the confirm button does.
    virtual void confirmed() = 0;

private:
    AppStore& store_;
    const char* confirmKey_;
    QVBoxLayout* body_ = nullptr;
    QLabel* note_ = nullptr;
    QLabel* error_ = nullptr;
    QWidget* content_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* confirm_ = nullptr;
    bool busy_ = false;
};

} // namespace kalidora
