#include "prefsfile.h"

#include "errors.h"

#include <QFile>
#include <QSaveFile>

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

QString prefsLine(qint64 size)
{
    return kKey + QString::number(size);
}

QString readFirstLine(QFile& file)
{
    if (!file.open(QIODevice::ReadOnly))
        throw FileError("cannot open the preferences file");
    QByteArray head(kFirstLineLimit, Qt::Uninitialized);
    const qint64 got = file.read(head.data(), head.size());
    file.close();
    if (got < 0)
        throw FileError("cannot read the preferences file");
    head.truncate(got);
    qsizetype end = 0;
    while (end < head.size() && head[end] != '\r' && head[end] != '\n')
        ++end;
    return QString::fromUtf8(head.left(end));
}

bool writeLineFile(QSaveFile& file, const QString& line)
{
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = (line + u'\n').toUtf8();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace dz
