#include "prefsfile.h"

#include "errors.h"
#include "linereader.h"

#include <QFile>
#include <QScopeGuard>

#include <limits>

namespace dz {

namespace {

const QString kKey = QStringLiteral("Size=");

// The longest first line we look at; the number behind the key is far shorter.
constexpr qint64 kFirstLineLimit = 64 * 1024;

// The leading decimal number of text (optional sign, digits, optional fraction),
// truncated toward zero; 0 when text does not begin with a number.
qint64 leadingWholeNumber(QStringView text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    constexpr qint64 kMax = std::numeric_limits<qint64>::max();
    qint64 value = 0; // built as a negative number when negative, so that the minimum fits
    for (; i < text.size() && text[i].isDigit() && text[i].unicode() < 128; ++i) {
        const int digit = text[i].unicode() - u'0';
        if (!negative) {
            value = value > (kMax - digit) / 10 ? kMax : value * 10 + digit;
        } else {
            const qint64 kMin = std::numeric_limits<qint64>::min();
            value = value < (kMin + digit) / 10 ? kMin : value * 10 - digit;
        }
    }
    return value; // a fraction after the digits is cut off, which truncates toward zero
}

} // namespace

std::optional<qint64> parsePrefsLine(QStringView line)
{
    if (!line.startsWith(kKey, Qt::CaseInsensitive))
        return std::nullopt;
    return leadingWholeNumber(line.mid(kKey.size()));
}

QByteArray prefsContent(qint64 size)
{
    return (kKey + QString::number(size) + u'\n').toUtf8();
}

QString readFirstLine(QFile& file)
{
    if (!file.open(QIODevice::ReadOnly))
        throw FileError("cannot open the preferences file");
    const auto close = qScopeGuard([&] { file.close(); });
    return QString::fromUtf8(LineReader(file).head(kFirstLineLimit));
}

} // namespace dz
