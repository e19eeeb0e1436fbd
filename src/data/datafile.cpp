#include "datafile.h"

#include "errors.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <numeric>

namespace dz {

namespace {

constexpr char16_t kQuote = u'"';

// The field split searches with the toolkit's default text search, which ignores
// letter case; for a tab or a punctuation mark that makes no difference.
// Answers the separator's position at or after p, or the line's length when there is none.
qsizetype findSeparator(QStringView line, qsizetype p, std::optional<QChar> separator)
{
    if (!separator || p >= line.size())
        return line.size();
    const qsizetype at = line.indexOf(*separator, p, Qt::CaseInsensitive);
    return at < 0 ? line.size() : at;
}

qsizetype findQuote(QStringView line, qsizetype p)
{
    if (p >= line.size())
        return line.size();
    const qsizetype at = line.indexOf(QChar(kQuote), p);
    return at < 0 ? line.size() : at;
}

// The k characters from p on, or fewer when the line ends first; nothing for k <= 0.
QString take(QStringView line, qsizetype p, qsizetype k)
{
    if (p >= line.size() || k <= 0)
        return {};
    return line.mid(p, std::min(k, line.size() - p)).toString();
}

bool startsWithQuote(QStringView line, qsizetype p)
{
    return p < line.size() && line[p] == QChar(kQuote);
}

} // namespace

DayRecord splitRecord(QStringView line, std::optional<QChar> separator)
{
    const qsizetype n = line.size();
    auto next = [&](qsizetype from) { return findSeparator(line, from, separator); };
    DayRecord r;

    const qsizetype s1 = next(0);
    r.datum = take(line, 0, s1);
    const qsizetype s2 = next(s1 + 1);
    r.wochentag = take(line, s1 + 1, s2 - s1 - 1);
    const qsizetype s3 = next(s2 + 1);
    r.sonntag = take(line, s2 + 1, s3 - s2 - 1);
    const qsizetype s4 = next(s3 + 1);
    r.losungsvers = take(line, s3 + 1, s4 - s3 - 1);

    // A quoted watchword ends at the next double quote; what stands between that
    // quote and the next separator belongs to no field.
    qsizetype s5;
    if (startsWithQuote(line, s4 + 1)) {
        const qsizetype b = s4 + 2;
        const qsizetype e = findQuote(line, b);
        r.losungstext = take(line, b, e - b);
        s5 = next(e);
    } else {
        const qsizetype b = s4 + 1;
        s5 = next(b);
        r.losungstext = take(line, b, s5 - b);
    }

    const qsizetype s6 = next(s5 + 1);
    r.lehrtextvers = take(line, s5 + 1, s6 - s5 - 1);

    // The teaching text runs to the end of the line; quoted, it loses its opening
    // quote and the line's last character, whatever that is.
    if (startsWithQuote(line, s6 + 1))
        r.lehrtext = take(line, s6 + 2, n - s6 - 3);
    else
        r.lehrtext = take(line, s6 + 1, n - s6 - 1);
    return r;
}

QString decodeMacRoman(QByteArrayView bytes)
{
    QStringDecoder decoder("macintosh");
    return decoder.decode(bytes);
}

namespace {

// A byte's character, with its letter case folded: like the field split, the scan
// ignores case. A table, so that no decoder has to be started for every line.
QChar foldedChar(char byte)
{
    static const QString table = [] {
        std::array<uchar, 256> all;
        std::iota(all.begin(), all.end(), 0);
        return decodeMacRoman(all).toCaseFolded();
    }();
    return table[uchar(byte)];
}

// The header's sixth character, if it has one.
std::optional<QChar> separatorOf(LineReader& header)
{
    const std::string_view head = header.head(6);
    return head.size() == 6 ? std::optional(foldedChar(head.back())) : std::nullopt;
}

// One character more than the key tells, however long the line is.
bool firstFieldIs(LineReader& line, const QString& foldedKey, std::optional<QChar> separator)
{
    qsizetype matched = 0;
    for (const char byte : line.head(foldedKey.size() + 1)) {
        const QChar c = foldedChar(byte);
        if (c == separator)
            break;
        if (matched == foldedKey.size() || c != foldedKey[matched])
            return false;
        ++matched;
    }
    return matched == foldedKey.size();
}

} // namespace

std::optional<DayRecord> findDay(QIODevice& device, const QString& key, qsizetype chunkSize)
{
    const QString foldedKey = key.toCaseFolded();
    LineReader line(device, chunkSize);
    const std::optional<QChar> separator = separatorOf(line);
    while (line.next()) {
        if (firstFieldIs(line, foldedKey, separator))
            return splitRecord(decodeMacRoman(line.whole()), separator);
    }
    return std::nullopt;
}

std::optional<DayRecord> findDay(const QString& path, const QString& key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw FileError("cannot open the data file");
    return findDay(file, key);
}

} // namespace dz
