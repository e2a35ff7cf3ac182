// kalidora-i18ncheck EXTRACTED.ts TABLE.ts...
//
// The build's translation check: EXTRACTED.ts holds every key the code marks (lupdate over src/
// with ktr as a tr alias); each TABLE.ts must translate all of them, and every translation must
// carry exactly the placeholders of its key. Prints what is missing and fails the build.
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cstdio>
#include <map>
#include <set>

namespace {

struct Message {
    QString translation;
    bool finished = false;
};

// Source texts and their translations over all contexts; false when the file cannot be read.
bool readTs(const QString& path, std::map<QString, Message>& out, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    QString source;
    Message message;
    bool inMessage = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("message")) {
                inMessage = true;
                source.clear();
                message = {};
            } else if (inMessage && name == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (inMessage && name == QLatin1String("translation")) {
                const QString type = xml.attributes().value(QLatin1String("type")).toString();
                message.finished = type.isEmpty();
                message.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            inMessage = false;
            // A key marked twice keeps a finished translation if either has one.
            auto [it, inserted] = out.emplace(source, message);
            if (!inserted && !it->second.finished) it->second = message;
        }
    }
    if (xml.hasError()) {
        error = QStringLiteral("line %1: %2").arg(xml.lineNumber()).arg(xml.errorString());
        return false;
    }
    return true;
}

std::set<QString> placeholders(const QString& text) {
    static const QRegularExpression pattern(QStringLiteral("\\{[A-Za-z]+\\}"));
    std::set<QString> names;
    for (auto it = pattern.globalMatch(text); it.hasNext();)
        names.insert(it.next().captured());
    return names;
}

void print(const QString& line) {
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 2) {
        print(QStringLiteral("usage: kalidora-i18ncheck EXTRACTED.ts TABLE.ts..."));
        return 2;
    }
    std::map<QString, Message> used;
    QString error;
    if (!readTs(args[0], used, error)) {
        print(QStringLiteral("i18ncheck: cannot read %1: %2").arg(args[0], error));
        return 2;
    }
    int problems = 0;
    for (const QString& tablePath : args.mid(1)) {
        std::map<QString, Message> table;
        if (!readTs(tablePath, table, error)) {
            print(QStringLiteral("i18ncheck: cannot read %1: %2").arg(tablePath, error));
            return 2;
        }
        const QString tableName = QFileInfo(tablePath).fileName();
        for (const auto& [key, unused] : used) {
            const auto it = table.find(key);
            if (key.isEmpty()) continue;
            if (it == table.end() || !it->second.finished || it->second.translation.isEmpty()) {
                print(QStringLiteral("%1: no translation for \"%2\"").arg(tableName, key));
                ++problems;
            }
        }
        for (const auto& [key, message] : table) {
            if (message.finished && placeholders(message.translation) != placeholders(key)) {
                print(QStringLiteral("%1: placeholders differ for \"%2\": \"%3\"")
                          .arg(tableName, key, message.translation));
                ++problems;
            }
        }
    }
    if (problems) {
        print(
            QStringLiteral("i18ncheck: %1 problem(s); add the keys above to resources/i18n/").arg(problems));
        return 1;
    }
    return 0;
}
