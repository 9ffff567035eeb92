// Build-time tool: turns the GeoNames dump of places over 15,000 people
// (cities15000.txt, with countryInfo.txt for the country names) into the
// city search's index, one place a line, most populous first:
//   population TAB latitude TAB longitude TAB country TAB zone id TAB names...
// Only names written in Latin or Cyrillic letters are kept, one of each
// folded form; the place's main name comes first.
//   place_index_generator cities15000.txt countryInfo.txt places.tsv
#include <algorithm>
#include <cstdio>
#include <map>
#include <vector>

#include <QFile>
#include <QSet>
#include <QString>
#include <QStringList>

#include "model/place/place_names.h"

namespace vestrel {

namespace {

struct Place {
    qint64 id = 0;
    qint64 population = 0;
    QByteArray line;
};

bool IsKeptName(const QString& name) {
    if (name.size() < 2)
        return false;
    bool allUpperAscii = true;
    bool capital = false;
    for (const QChar c : name) {
        capital = capital || c.isUpper();
        if (c.isDigit())
            return false;
        if (c.isLetter()) {
            const QChar::Script script = c.script();
            if (script != QChar::Script_Latin && script != QChar::Script_Cyrillic)
                return false;
            if (!(c >= u'A' && c <= u'Z'))
                allUpperAscii = false;
        } else if (c != u' ' && c != u'-' && c != u'\'' && c != u'.' && c != u'’' &&
                   c.category() != QChar::Mark_NonSpacing) {
            return false;
        }
    }
    // "MOW", "OVB": airport and region codes are not names to offer; names
    // without a capital ("maskw", "mo si ke") are romanised keys, not names.
    return capital && !(allUpperAscii && name.size() <= 4);
}

// Of two spellings with one folded form, the one with more accents (Орёл
// over Орел, Malmö over Malmo, Санкт-Петербург over "Санкт Петербург")
// is the one to show.
int Marks(const QString& name) {
    int marks = 0;
    for (const QChar c : name)
        marks += c.unicode() > 0x7F || c == u'-' ? 1 : 0;
    return marks;
}

std::map<QByteArray, QByteArray> ReadCountries(const char* path) {
    std::map<QByteArray, QByteArray> countries;
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        return countries;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine().trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QList<QByteArray> fields = line.split('\t');
        if (fields.size() > 4)
            countries[fields[0]] = fields[4];
    }
    return countries;
}

}  // namespace

}  // namespace vestrel

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: place_index_generator cities countries output\n");
        return 2;
    }
    const std::map<QByteArray, QByteArray> countries = vestrel::ReadCountries(argv[2]);
    QFile input(QString::fromLocal8Bit(argv[1]));
    if (countries.empty() || !input.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "place_index_generator: cannot read the GeoNames files\n");
        return 1;
    }
    std::vector<vestrel::Place> places;
    while (!input.atEnd()) {
        const QByteArray raw = input.readLine();
        const QList<QByteArray> f = raw.left(raw.size() - (raw.endsWith('\n') ? 1 : 0)).split('\t');
        if (f.size() < 18)
            continue;
        const auto country = countries.find(f[8]);
        QStringList names;
        QList<QString> keys;
        QStringList candidates{QString::fromUtf8(f[1]), QString::fromUtf8(f[2])};
        candidates += QString::fromUtf8(f[3]).split(u',', Qt::SkipEmptyParts);
        for (const QString& candidate : candidates) {
            const QString name = candidate.trimmed();
            if (!vestrel::IsKeptName(name))
                continue;
            const QString key = vestrel::FoldPlaceName(name);
            const qsizetype at = keys.indexOf(key);
            if (at < 0) {
                names += name;
                keys += key;
            } else if (at > 0 && vestrel::Marks(name) > vestrel::Marks(names[at])) {
                names[at] = name;
            }
        }
        if (names.isEmpty())
            continue;
        vestrel::Place place;
        place.id = f[0].toLongLong();
        place.population = f[14].toLongLong();
        place.line = QByteArray::number(place.population) + '\t' + f[4] + '\t' + f[5] + '\t' +
                     (country == countries.end() ? f[8] : country->second) + '\t' + f[17] + '\t' +
                     names.join(u'\t').toUtf8() + '\n';
        places.push_back(place);
    }
    std::sort(places.begin(), places.end(), [](const vestrel::Place& a, const vestrel::Place& b) {
        return a.population != b.population ? a.population > b.population : a.id < b.id;
    });
    QFile output(QString::fromLocal8Bit(argv[3]));
    if (!output.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "place_index_generator: cannot write %s\n", argv[3]);
        return 1;
    }
    for (const vestrel::Place& place : places)
        output.write(place.line);
    return output.flush() ? 0 : 1;
}
