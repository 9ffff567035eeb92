// Result-file bytes through DotTableSpaces and the display decoding (the
// reading itself is in run_exchange_fuzz.cpp). Properties: dotting keeps the
// length and every byte but a blank, and turns exactly the blanks after the
// second line feed into full stops; the shown text has one character per
// byte, the degree sign exactly where byte 248 stands between two digits.
#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QString>

#include "fuzz_check.h"
#include "model/run/calculation.h"
#include "model/text/text_codec.h"

namespace vestrel {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

void CheckDotting(const QByteArray& bytes) {
    const QByteArray dotted = DotTableSpaces(bytes);
    Require(dotted.size() == bytes.size(), "dotting keeps the length");
    int lineFeeds = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == ' ')
            Require(dotted[i] == (lineFeeds >= 2 ? '.' : ' '),
                    "blanks become full stops from the third line on");
        else
            Require(dotted[i] == bytes[i], "dotting changes nothing but blanks");
        lineFeeds += bytes[i] == '\n' ? 1 : 0;
    }
}

void CheckDecoding(const QByteArray& bytes) {
    const QString shown = DecodeResultText(bytes);
    const QString plain = DecodeCp1251(bytes);
    Require(shown.size() == bytes.size() && plain.size() == bytes.size(), "one character per byte");
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const bool degree = i > 0 && i + 1 < bytes.size() && bytes[i] == char(248) &&
                            IsDigit(bytes[i - 1]) && IsDigit(bytes[i + 1]);
        Require(shown[i] == (degree ? QChar(u'°') : plain[i]),
                "the degree sign stands exactly for byte 248 between digits");
    }
}

}  // namespace

}  // namespace vestrel

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data),
                           data == nullptr ? 0 : qsizetype(size));
    vestrel::CheckDotting(bytes);
    vestrel::CheckDecoding(bytes);
    return 0;
}
