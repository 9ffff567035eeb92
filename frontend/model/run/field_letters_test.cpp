/*
 * Pins down the codec's fold and search on real place names, then the way a find is tied to a
 * field and worded. The message is compared whole, so a change of wording, label or hint shows up
 * here.
 */
#include "model/run/field_letters.h"

#include <gtest/gtest.h>

#include "model/text/text_codec.h"

namespace vestrel {

namespace {

TEST(FieldLettersTest, FoldsToLettersTheFilesHold) {
    // Cyrillic names and the "’" are in the code page and must come through unchanged; the last
    // case folds only in part, its emoji having no plain form.
    const std::pair<const char*, const char*> cases[] = {
        {"İstanbul", "Istanbul"},         {"Tromsø", "Tromso"}, {"Köln", "Koln"},
        {"São Paulo", "Sao Paulo"},       {"Łódź", "Lodz"},     {"Straße", "Strasse"},
        {"Thượng Hải", "Thuong Hai"},     {"Орёл", "Орёл"},     {"Йошкар-Ола", "Йошкар-Ола"},
        {"Oktyabr’skiy", "Oktyabr’skiy"}, {"Ẕ🙂", "Z🙂"},
    };
    for (const auto& [text, folded] : cases) {
        EXPECT_EQ(FoldToCp1251(QString::fromUtf8(text)).toStdString(), folded) << text;
        const QString result = FoldToCp1251(QString::fromUtf8(text));
        // Whatever folds is kept exactly through the code page.
        if (FirstCharOutsideCp1251(result).isEmpty()) {
            // The guard leaves out "Ẕ🙂", whose folded form still holds the emoji and could not
            // survive the round trip.
            EXPECT_EQ(DecodeCp1251(EncodeCp1251(result)), result) << text;
        }
    }
    EXPECT_EQ(FirstCharOutsideCp1251(u"Ẕ🙂").toStdString(), "Ẕ");
    // The emoji is a surrogate pair in UTF-16 and must come back whole, not as its first half.
    EXPECT_EQ(FirstCharOutsideCp1251(u"ok🙂").toStdString(), "🙂");
    // A typed "?" is an ordinary character here, not a sign of a lost one.
    EXPECT_TRUE(FirstCharOutsideCp1251(u"Иван ? №1 «ё»").isEmpty());
}

TEST(FieldLettersTest, NamesTheFirstFieldAndItsLetter) {
    Project project = StartProject();
    project.nick = QStringLiteral("Иван");
    project.city = QStringLiteral("Tromsø");
    EXPECT_FALSE(FindUnwritableChar(StartProject()));
    std::optional<UnwritableChar> found = FindUnwritableChar(project);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->field, ProjectField::City);
    EXPECT_EQ(found->character.toStdString(), "ø");
    EXPECT_EQ(UnwritableCharText(*found).toStdString(),
              "Город: буква «ø» не записывается в файлы проекта и параметров: они хранят текст "
              "в кодовой странице 1251.\nЗамените её, например на «o».");

    // The city still holds "ø", but the nick stands earlier in the search order and is the one
    // reported.
    project.nick = QStringLiteral("Ann🙂");
    found = FindUnwritableChar(project);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->field, ProjectField::Nick);
    EXPECT_EQ(found->character.toStdString(), "🙂");
    // An emoji is no letter and has no fold, so the text says "знак" and suggests no replacement.
    EXPECT_EQ(UnwritableCharText(*found).toStdString(),
              "Ваш псевдоним: знак «🙂» не записывается в файлы проекта и параметров: "
              "они "
              "хранят "
              "текст в кодовой странице 1251.\nУберите его или замените.");
}

}  // namespace

}  // namespace vestrel
