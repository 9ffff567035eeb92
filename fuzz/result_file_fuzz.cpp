// Result-file bytes through ReadResultFile, DotTableSpaces and the display
// decoding. Properties: a file reads back as its bytes up to the first zero
// byte, without a report; dotting keeps the length and every byte but a
// blank, and turns exactly the blanks after the second line feed into full
// stops; the shown text has one character per byte, the degree sign exactly
// where byte 248 stands between two digits.
#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include "fuzz_check.h"
#include "model/calculation.h"
#include "model/message_box.h"
#include "model/text_codec.h"

namespace {

class CountingReporter : public MessageReporter {
public:
    int shown = 0;
    MessageAnswer ShowMessageBox(const QString&, const QString&, MessageIcon, MessageButtons) override
    {
        ++shown;
        return MessageAnswer::Ok;
    }
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

const QString& ResultPath()
{
    static const QTemporaryDir folder;
    static const QString path = folder.filePath(QStringLiteral("temp.out"));
    return path;
}

void CheckReading(const QByteArray& bytes)
{
    QFile file(ResultPath());
    Require(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size(),
            "the test's own file is written");
    file.close();
    CountingReporter reporter;
    const QByteArray text = ReadResultFile(ResultPath(), QStringLiteral("temp.out"), reporter);
    const qsizetype zero = bytes.indexOf('\0');
    Require(text == (zero < 0 ? bytes : bytes.left(zero)), "the text is the file up to a zero byte");
    Require(reporter.shown == 0, "a readable file gives no report");
}

void CheckDotting(const QByteArray& bytes)
{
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

void CheckDecoding(const QByteArray& bytes)
{
    const QString shown = DecodeResultText(bytes);
    const QString plain = DecodeCp1251(bytes);
    Require(shown.size() == bytes.size() && plain.size() == bytes.size(),
            "one character per byte");
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const bool degree = i > 0 && i + 1 < bytes.size() && bytes[i] == char(248) &&
                            IsDigit(bytes[i - 1]) && IsDigit(bytes[i + 1]);
        Require(shown[i] == (degree ? QChar(u'°') : plain[i]),
                "the degree sign stands exactly for byte 248 between digits");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), data == nullptr ? 0 : qsizetype(size));
    CheckReading(bytes);
    CheckDotting(bytes);
    CheckDecoding(bytes);
    return 0;
}
