/*
 * Checks the code page 1251 table from three sides: against Qt's own converter, against itself in
 * a round trip, and against bytes written out by hand. The two comparisons with Qt are skipped
 * when its build has no such converter; the other tests need no reference.
 */
#include "model/text/text_codec.h"

#include <gtest/gtest.h>
#include <QStringDecoder>
#include <QStringEncoder>

#include "testing/model_support.h"

namespace vestrel {

namespace {

// Each byte's position equals its value, so the place of a mismatch names the byte.
QByteArray AllBytes() {
    QByteArray bytes;
    for (int b = 0; b < 256; ++b)
        bytes.append(char(b));
    return bytes;
}

// The table against the system's own converter where it has one.
TEST(TextCodec, DecodingAgreesWithTheSystemConverter) {
    QStringDecoder reference("windows-1251");
    if (!reference.isValid())
        GTEST_SKIP() << "no windows-1251 converter in this Qt build";
    for (int b = 0; b < 256; ++b) {
        if (b == 0x98)
            continue;  // unassigned in the code page
        // The explicit length makes byte 0 a value of one byte rather than an empty string.
        const QByteArray byte(1, char(b));
        const QString expected = reference(byte);
        EXPECT_EQ(DecodeCp1251(byte), expected) << "byte " << b;
    }
}

TEST(TextCodec, EveryByteSurvivesTheRoundTrip) {
    const QByteArray bytes = AllBytes();
    const QString text = DecodeCp1251(bytes);
    // One character for each byte, 0x98 included: it decodes to U+0098, which the table encodes
    // back to 0x98.
    EXPECT_EQ(text.size(), 256);
    EXPECT_EQ(EncodeCp1251(text), bytes);
}

TEST(TextCodec, EncodesTextAndMarksWhatTheCodePageLacks) {
    struct Case {
        QString text;
        QByteArray bytes;
    };
    // Both ways of encoding are covered. "П" is U+041F in the straight run of letters: 0xC0 + 0x0F
    // = 0xCF. "ё" is U+0451, outside that run, and is found in the table at index 0x38: 0x80 +
    // 0x38 = 0xB8.
    const Case cases[] = {
        {QString(), QByteArray()},
        {QStringLiteral("Moscow 55 45"), "Moscow 55 45"},
        {QStringLiteral("Привет"), "\xCF\xF0\xE8\xE2\xE5\xF2"},
        {QStringLiteral("ЁёЯя№«»—°"), "\xA8\xB8\xDF\xFF\xB9\xAB\xBB\x97\xB0"},
        {QStringLiteral("Zürich 日"), "Z?rich ?"},
        {QStringLiteral("a😀b"), "a?b"},  // one character outside the basic plane, one "?"
    };
    for (const Case& c : cases)
        EXPECT_EQ(EncodeCp1251(c.text), c.bytes) << c.text.toStdString();
}

TEST(TextCodec, EncodingAgreesWithTheSystemConverter) {
    QStringEncoder reference("windows-1251");
    if (!reference.isValid())
        GTEST_SKIP() << "no windows-1251 converter in this Qt build";
    // Mixes ASCII, the straight run of letters and characters from the table. All of them exist in
    // the code page, so the result does not depend on how a converter marks what it lacks.
    const QString text = QStringLiteral("Иванов Пётр, г. Санкт-Петербург — «Ёлки» № 5, 15° ‰ €");
    const QByteArray expected = reference(text);
    EXPECT_EQ(EncodeCp1251(text), expected);
}

}  // namespace

}  // namespace vestrel
