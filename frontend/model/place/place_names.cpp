#include "model/place/place_names.h"

namespace vestrel {

namespace {

// The letter without its accents: canonical decompositions start with the
// base letter, and may nest ("ệ" is "ẹ" and a circumflex).
QChar BaseLetter(QChar c) {
    while (c.decompositionTag() == QChar::Canonical) {
        const QString parts = c.decomposition();
        if (parts.isEmpty() || parts.front().category() == QChar::Mark_NonSpacing)
            break;
        c = parts.front();
    }
    return c;
}

}  // namespace

QString FoldPlaceName(QStringView name) {
    QString folded;
    folded.reserve(name.size());
    for (const QChar c : name) {
        if (c == u'ё' || c == u'Ё') {
            folded += u'е';
        } else if (c == u'-') {
            folded += u' ';
        } else if (c.script() == QChar::Script_Cyrillic) {
            // "й" keeps its breve: it is a letter of its own, not an accent.
            folded += c.toCaseFolded();
        } else if (c.category() != QChar::Mark_NonSpacing) {
            folded += BaseLetter(c).toCaseFolded();
        }
    }
    return folded;
}

}  // namespace vestrel
