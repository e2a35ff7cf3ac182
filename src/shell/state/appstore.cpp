/*
 * Holds the interface's state and announces changes to it by field name. Much of the code is
 * generated by expanding KALIDORA_APP_FIELDS, so a field added to that list also joins merging,
 * lookup by name and fieldNames(). Writes to fields pass through assign(), which reports whether
 * to notify; both set() overloads finish merging before they emit. Values that arrive as variants
 * are first decoded by a VariantCodec for the field's type. Toasts live outside the field list but
 * use the same signal, under the name `toasts`. Language and ribbon state also go to the settings
 * store, but only through setLang() and toggleRibbon(), not through the plain setters.
 */
#include "shell/state/appstore.h"

#include <algorithm>

#include "shell/state/interfacesettings.h"

namespace kalidora {

namespace {

// Bool and text are left out on purpose of the check, although QVariant could convert them: `true`
// or "5" is refused for a numeric field.
bool isNumber(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return true;
    default:
        return false;
    }
}

// Byte arrays count as text too; toString() decodes them as UTF-8.
bool isText(const QVariant& v) {
    return v.typeId() == QMetaType::QString || v.typeId() == QMetaType::QByteArray;
}

// Strict conversions: a value of another kind is refused rather than coerced ("yes" is no bool).
template <typename T> struct VariantCodec {
    // The fallback for types without a specialisation below, such as records and lists of records:
    // the variant must hold exactly T. As in the other codecs, a refusal leaves `out` untouched.
    static bool read(const QVariant& v, T& out) {
        if (v.metaType() != QMetaType::fromType<T>()) return false;
        out = v.value<T>();
        return true;
    }
    static QVariant write(const T& value) { return QVariant::fromValue(value); }
};

template <> struct VariantCodec<bool> {
    static bool read(const QVariant& v, bool& out) {
        if (v.typeId() != QMetaType::Bool) return false;
        out = v.toBool();
        return true;
    }
    static QVariant write(bool value) { return value; }
};

template <> struct VariantCodec<int> {
    static bool read(const QVariant& v, int& out) {
        if (!isNumber(v)) return false;
        // Goes through double and drops the fraction: 2.9 becomes 2 and -2.9 becomes -2.
        out = int(v.toDouble());
        return true;
    }
    static QVariant write(int value) { return value; }
};

template <> struct VariantCodec<qint64> {
    static bool read(const QVariant& v, qint64& out) {
        if (!isNumber(v)) return false;
        // Read directly, not through double, which holds whole numbers exactly only up to 2^53:
        // 9007199254740993 would come back as 9007199254740992.
        out = v.toLongLong();
        return true;
    }
    static QVariant write(qint64 value) { return value; }
};

template <> struct VariantCodec<double> {
    static bool read(const QVariant& v, double& out) {
        if (!isNumber(v)) return false;
        out = v.toDouble();
        return true;
    }
    static QVariant write(double value) { return value; }
};

template <> struct VariantCodec<QString> {
    static bool read(const QVariant& v, QString& out) {
        if (!isText(v)) return false;
        out = v.toString();
        return true;
    }
    static QVariant write(const QString& value) { return value; }
};

template <> struct VariantCodec<std::string> {
    static bool read(const QVariant& v, std::string& out) {
        if (!isText(v)) return false;
        out = v.toString().toStdString();
        return true;
    }
    // Written as a QString, so callers of value() meet one text type whichever string class the
    // field uses.
    static QVariant write(const std::string& value) { return QString::fromStdString(value); }
};

template <> struct VariantCodec<QStringList> {
    static bool read(const QVariant& v, QStringList& out) {
        // Only the container is checked strictly. The items of a variant list are converted one by
        // one, so a list of 1 and "a" reads as "1" and "a", while a single string is refused.
        if (v.typeId() != QMetaType::QStringList && v.typeId() != QMetaType::QVariantList) return false;
        out = v.toStringList();
        return true;
    }
    static QVariant write(const QStringList& value) { return value; }
};

template <> struct VariantCodec<std::vector<std::string>> {
    static bool read(const QVariant& v, std::vector<std::string>& out) {
        QStringList list;
        if (!VariantCodec<QStringList>::read(v, list)) return false;
        // Cleared only after the list has been read, so a refused value does not empty the
        // caller's vector.
        out.clear();
        for (const QString& item : list)
            out.push_back(item.toStdString());
        return true;
    }
    static QVariant write(const std::vector<std::string>& value) {
        QStringList list;
        for (const std::string& item : value)
            list.push_back(QString::fromStdString(item));
        return list;
    }
};

// None is an invalid or null variant.
template <typename T> struct VariantCodec<std::optional<T>> {
    // An empty variant is a successful read that clears the field; this is how a caller of the map
    // overload of set() resets `modal` or `selection`. Anything else must satisfy the codec of the
    // inner type.
    static bool read(const QVariant& v, std::optional<T>& out) {
        if (!v.isValid() || v.isNull()) {
            out.reset();
            return true;
        }
        T inner{};
        if (!VariantCodec<T>::read(v, inner)) return false;
        out = std::move(inner);
        return true;
    }
    static QVariant write(const std::optional<T>& value) {
        return value ? VariantCodec<T>::write(*value) : QVariant();
    }
};

} // namespace

AppStore::AppStore(QObject* parent, Clock* clock) : QObject(parent), clock_(clock ? clock : &systemClock()) {
    // Written straight into the state without a signal, as no view can be connected yet. Only the
    // exact value "1" starts the ribbon folded.
    state_.ribbonCollapsed =
        readSetting(QString::fromLatin1(settingskey::kRibbonCollapsed)) == QStringLiteral("1");
    state_.lang = readLanguage();
}

AppStore::~AppStore() = default;

QStringList AppStore::fieldNames() {
    // Built on the first call and shared afterwards; the order is that of the field list.
    static const QStringList names = {
#define KALIDORA_FIELD_NAME(Type, name, setter, start) QStringLiteral(#name),
        KALIDORA_APP_FIELDS(KALIDORA_FIELD_NAME)
#undef KALIDORA_FIELD_NAME
    };
    return names;
}

void AppStore::set(const AppPatch& patch) {
    QStringList changedFields;
// For an optional field the patch holds an optional inside an optional. A plain std::nullopt means
// "not given" and leaves the field alone; to clear it, pass an empty inner value, as in `.modal =
// std::optional<QString>{}`.
#define KALIDORA_MERGE(Type, name, setter, start)                                                            \
    if (patch.name && assign(state_.name, *patch.name)) changedFields.push_back(QStringLiteral(#name));
    KALIDORA_APP_FIELDS(KALIDORA_MERGE)
#undef KALIDORA_MERGE
    for (const QString& field : changedFields)
        emit changed(field);
}

// QVariantMap iterates in key order, so signals and skipped names follow the alphabet, not the
// field list. With `foo` = 1, `snap` = false and `zoom` = "big" on a fresh store, `snap` changes
// and is signalled, and the result is `foo`, `zoom`. A value equal to the current one is neither
// signalled nor returned.
QStringList AppStore::set(const QVariantMap& values) {
    QStringList changedFields;
    QStringList skipped;
    for (auto it = values.begin(); it != values.end(); ++it) {
        const QString& key = it.key();
        bool known = false;
// Decodes into a temporary first, so a refused value never reaches the state. `known` separates a
// bad value from an unknown name, so that a key is added to the skipped list only once.
#define KALIDORA_MERGE_VARIANT(Type, name, setter, start)                                                    \
    if (!known && key == QLatin1String(#name)) {                                                             \
        known = true;                                                                                        \
        Type incoming{};                                                                                     \
        if (!VariantCodec<Type>::read(it.value(), incoming))                                                 \
            skipped.push_back(key);                                                                          \
        else if (assign(state_.name, incoming))                                                              \
            changedFields.push_back(key);                                                                    \
    }
        KALIDORA_APP_FIELDS(KALIDORA_MERGE_VARIANT)
#undef KALIDORA_MERGE_VARIANT
        if (!known) skipped.push_back(key);
    }
    for (const QString& field : changedFields)
        emit changed(field);
    return skipped;
}

// An unknown name gives an invalid variant, and so does an optional field that is empty;
// fieldNames() tells the two apart.
QVariant AppStore::value(const QString& field) const {
#define KALIDORA_VALUE(Type, name, setter, start)                                                            \
    if (field == QLatin1String(#name)) return VariantCodec<Type>::write(state_.name);
    KALIDORA_APP_FIELDS(KALIDORA_VALUE)
#undef KALIDORA_VALUE
    return {};
}

QMetaObject::Connection AppStore::observe(QObject* context, const QStringList& fields,
                                          std::function<void()> fn) {
    // The first run comes before the connection, so fields that `fn` itself changes during it do
    // not call it again. Later it runs once per matching field: a patch that changes two observed
    // fields runs it twice, both times with the whole patch merged.
    fn();
    return connect(this, &AppStore::changed, context, [fields, fn](const QString& field) {
        if (fields.contains(field)) fn();
    });
}

int AppStore::toast(const QString& text, const QString& actionLabel, std::function<void()> action) {
    // Ids only count up and are not handed out again, so a late timer cannot remove a newer toast.
    const int id = nextToastId_++;
    toasts_.push_back({id, text, actionLabel, std::move(action)});
    // Drops from the front, where the oldest are: with four toasts the range covers 4 - 3 = 1
    // element. Adding and trimming share the one signal below.
    if (int(toasts_.size()) > kMaxToasts) toasts_.erase(toasts_.begin(), toasts_.end() - kMaxToasts);
    emit changed(QStringLiteral("toasts"));
    // The timer removes exactly this toast; one dismissed or dropped earlier is simply gone.
    clock_->after(kToastLifetimeMs, this, [this, id] { dismissToast(id); });
    return id;
}

// Reached from the timer, from activateToast() and from outside callers, so an id that is already
// gone is normal and ends without a signal.
void AppStore::dismissToast(int id) {
    const auto it = std::find_if(toasts_.begin(), toasts_.end(), [id](const Toast& t) { return t.id == id; });
    if (it == toasts_.end()) return;
    toasts_.erase(it);
    emit changed(QStringLiteral("toasts"));
}

void AppStore::activateToast(int id) {
    const auto it = std::find_if(toasts_.begin(), toasts_.end(), [id](const Toast& t) { return t.id == id; });
    if (it == toasts_.end()) return;
    // Dismiss first: the action may raise toasts of its own.
    const std::function<void()> action = it->action;
    // `action` is a copy because this call erases the element that `it` points to. As the toast is
    // gone before its action runs, a second activation with the same id finds nothing.
    dismissToast(id);
    if (action) action();
}

// The normalised code is what gets stored and published, so both places agree. Storing comes
// first, so a view reacting to `lang` already finds the new setting; the setter stays silent if
// the language is the same.
void AppStore::setLang(const QString& lang) {
    const QString language = normaliseLanguage(lang);
    storeLanguage(language);
    setLangField(language);
}

// Unfolding removes the setting instead of writing another value, which fits the constructor's
// test for "1".
void AppStore::toggleRibbon() {
    const bool collapsed = !state_.ribbonCollapsed;
    if (collapsed)
        writeSetting(QString::fromLatin1(settingskey::kRibbonCollapsed), QStringLiteral("1"));
    else
        removeSetting(QString::fromLatin1(settingskey::kRibbonCollapsed));
    setRibbonCollapsed(collapsed);
}

// Looks up the language at each call, so a view only has to ask again after `changed` reports
// `lang`; text already set on a widget does not update by itself.
QString AppStore::text(const QString& key, const TrValues& values) const {
    return translate(state_.lang, key, values);
}

QString AppStore::labelText(const QString& label) const {
    return translateLabel(state_.lang, label);
}

// The editor is not a field: it has its own signal, so observe() cannot watch it. The store keeps
// a bare pointer and does not delete the editor.
void AppStore::setEditor(MapEditor* editor) {
    if (editor_ == editor) return;
    editor_ = editor;
    emit editorChanged(editor);
}

} // namespace kalidora
