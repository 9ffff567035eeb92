#include "model/run/field_letters.h"

#include <utility>

#include <QList>

#include "model/text/text_codec.h"

namespace vestrel {

std::optional<UnwritableChar> FindUnwritableChar(const Project& project) {
    const std::pair<ProjectField, const QString*> fields[] = {
        {ProjectField::Nick, &project.nick},       {ProjectField::Date, &project.date},
        {ProjectField::Time, &project.time},       {ProjectField::Timezone, &project.timezone},
        {ProjectField::City, &project.city},       {ProjectField::Shirota, &project.shirota},
        {ProjectField::Dolgota, &project.dolgota}, {ProjectField::Months, &project.months},
    };
    for (const auto& [field, text] : fields) {
        if (const QString found = FirstCharOutsideCp1251(*text); !found.isEmpty())
            return UnwritableChar{field, found};
    }
    return std::nullopt;
}

QString UnwritableCharText(const UnwritableChar& found) {
    const bool letter = QChar::isLetter(found.character.toUcs4().value(0));
    QString text = ProjectFieldLabel(found.field) + QStringLiteral(": ") +
                   (letter ? QStringLiteral("буква «") : QStringLiteral("знак «")) +
                   found.character +
                   QStringLiteral(
                       "» не записывается в файлы проекта и параметров: они хранят "
                       "текст в кодовой странице 1251.");
    const QString plain = FoldToCp1251(found.character);
    if (plain != found.character && FirstCharOutsideCp1251(plain).isEmpty())
        return text + QStringLiteral("\nЗамените ") +
               (letter ? QStringLiteral("её") : QStringLiteral("его")) +
               QStringLiteral(", например на «") + plain + QStringLiteral("».");
    return text + QStringLiteral("\nУберите ") +
           (letter ? QStringLiteral("её") : QStringLiteral("его")) +
           QStringLiteral(" или замените.");
}

}  // namespace vestrel
