/*
 * Walks a project's text fields in a fixed order, stops at the first character code page 1251
 * cannot hold, and turns that find into a two-line message. The text codec decides both halves:
 * what counts as unwritable, and which plain form is offered instead. The project is only read; a
 * folded form goes into the message and nowhere else.
 */
#include "model/run/field_letters.h"

#include <utility>

#include <QCoreApplication>
#include <QList>

#include "model/text/text_codec.h"

namespace vestrel {

std::optional<UnwritableChar> FindUnwritableChar(const Project& project) {
    // The order here decides which field is named when several hold such a character, and a field
    // left out would go unchecked.
    const std::pair<ProjectField, const QString*> fields[] = {
        {ProjectField::Nick, &project.nick},       {ProjectField::Date, &project.date},
        {ProjectField::Time, &project.time},       {ProjectField::Timezone, &project.timezone},
        {ProjectField::City, &project.city},       {ProjectField::Shirota, &project.shirota},
        {ProjectField::Dolgota, &project.dolgota}, {ProjectField::Months, &project.months},
    };
    for (const auto& [field, text] : fields) {
        // An empty string means the whole text can be written, so the search moves on to the next
        // field.
        if (const QString found = FirstCharOutsideCp1251(*text); !found.isEmpty())
            return UnwritableChar{field, found};
    }
    return std::nullopt;
}

QString UnwritableCharText(const UnwritableChar& found) {
    // One character may take two UTF-16 units, so it is judged as a UCS-4 code point; an empty
    // string gives 0, which is no letter.
    const bool letter = QChar::isLetter(found.character.toUcs4().value(0));
    const QString plain = FoldToCp1251(found.character);
    // A replacement is offered only if the fold changed something and the code page holds the
    // outcome: "ø" gives "o", while "🙂" stays as it is and gets the hint without an example.
    const bool foldable = plain != found.character && FirstCharOutsideCp1251(plain).isEmpty();
    const QString told =
        letter ? QCoreApplication::translate(
                     "vestrel::FieldLetters",
                     "%1: буква «%2» не записывается в файлы проекта и параметров: они хранят "
                     "текст в кодовой странице 1251.")
               : QCoreApplication::translate(
                     "vestrel::FieldLetters",
                     "%1: знак «%2» не записывается в файлы проекта и параметров: они хранят "
                     "текст в кодовой странице 1251.");
    const QString hint =
        foldable ? (letter ? QCoreApplication::translate("vestrel::FieldLetters",
                                                         "Замените её, например на «%1».")
                           : QCoreApplication::translate("vestrel::FieldLetters",
                                                         "Замените его, например на «%1»."))
                       .arg(plain)
                 : (letter ? QCoreApplication::translate("vestrel::FieldLetters",
                                                         "Уберите её или замените.")
                           : QCoreApplication::translate("vestrel::FieldLetters",
                                                         "Уберите его или замените."));
    return told.arg(ProjectFieldLabel(found.field), found.character) + u'\n' + hint;
}

}  // namespace vestrel
