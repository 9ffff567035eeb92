// Code page 1251 by its own table rather than through a converter library,
// so that every platform's build maps the bytes alike. Bytes 0..127 are
// ASCII; 0x98, which the code page leaves unassigned, maps to U+0098 so that
// any byte string survives decoding and encoding unchanged.
#include "model/text/text_codec.h"

#include <array>

#include <QList>

namespace vestrel {

namespace {

constexpr std::array<char16_t, 64> UpperHalfTable = {
    // 0x80
    0x0402,
    0x0403,
    0x201A,
    0x0453,
    0x201E,
    0x2026,
    0x2020,
    0x2021,
    0x20AC,
    0x2030,
    0x0409,
    0x2039,
    0x040A,
    0x040C,
    0x040B,
    0x040F,
    // 0x90
    0x0452,
    0x2018,
    0x2019,
    0x201C,
    0x201D,
    0x2022,
    0x2013,
    0x2014,
    0x0098,
    0x2122,
    0x0459,
    0x203A,
    0x045A,
    0x045C,
    0x045B,
    0x045F,
    // 0xA0
    0x00A0,
    0x040E,
    0x045E,
    0x0408,
    0x00A4,
    0x0490,
    0x00A6,
    0x00A7,
    0x0401,
    0x00A9,
    0x0404,
    0x00AB,
    0x00AC,
    0x00AD,
    0x00AE,
    0x0407,
    // 0xB0
    0x00B0,
    0x00B1,
    0x0406,
    0x0456,
    0x0491,
    0x00B5,
    0x00B6,
    0x00B7,
    0x0451,
    0x2116,
    0x0454,
    0x00BB,
    0x0458,
    0x0405,
    0x0455,
    0x0457,
};
// 0xC0..0xFF are the 64 letters U+0410..U+044F in order.

char16_t DecodeByte(unsigned char byte) {
    if (byte < 0x80)
        return byte;
    if (byte < 0xC0)
        return UpperHalfTable[byte - 0x80];
    return char16_t(0x0410 + (byte - 0xC0));
}

char EncodeCodePoint(char32_t code) {
    if (code < 0x80)
        return char(code);
    if (code >= 0x0410 && code <= 0x044F)
        return char(0xC0 + (code - 0x0410));
    for (std::size_t i = 0; i < UpperHalfTable.size(); ++i) {
        if (UpperHalfTable[i] == code)
            return char(0x80 + i);
    }
    return '?';
}

}  // namespace

QByteArray EncodeCp1251(const QString& text) {
    QByteArray bytes;
    bytes.reserve(text.size());
    for (char32_t code : text.toUcs4())
        bytes.append(EncodeCodePoint(code));
    return bytes;
}

QString DecodeCp1251(const QByteArray& bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        text[i] = QChar(DecodeByte(static_cast<unsigned char>(bytes[i])));
    return text;
}

}  // namespace vestrel
