#include "datafile.h"

#include "errors.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <array>
#include <cstring>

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

// Mac Roman has one character per byte; the table is made once from the decoder.
const std::array<QChar, 256>& macRomanTable()
{
    static const std::array<QChar, 256> table = [] {
        std::array<QChar, 256> t{};
        QByteArray all(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b)
            all[b] = char(b);
        const QString decoded = decodeMacRoman(all);
        for (int b = 0; b < 256 && b < decoded.size(); ++b)
            t[b] = decoded[b];
        return t;
    }();
    return table;
}

// Scans the file in chunks, so that memory stays bounded however large the file is;
// only the one matching line is held whole.
class RecordScanner {
public:
    RecordScanner(QIODevice& device, const QString& key) : m_device(device), m_key(key) { m_buf.resize(kChunk); }

    std::optional<DayRecord> run();

private:
    static constexpr qsizetype kChunk = 64 * 1024;

    enum class Verdict { NoMatch, Match };

    bool readMore();
    qsizetype findLineEnd(qsizetype from);
    qsizetype findSeparatorByte(qsizetype from, qsizetype to) const;
    Verdict judge(qsizetype begin, qsizetype end) const;
    void takeHeader(qsizetype begin, qsizetype end);
    void consumeLineEnd(qsizetype at);

    QIODevice& m_device;
    const QString m_key;
    QByteArray m_buf;
    qsizetype m_pos = 0; // first unconsumed byte
    qsizetype m_end = 0; // end of the bytes read
    bool m_eof = false;
    bool m_skipLeadingLF = false; // the last line ended in a CR at the end of the buffer
    // Cached searches for the two line-end bytes: the next one found, or -1 when the
    // bytes before ...Scanned hold none.
    qsizetype m_nextCR = -1, m_crScanned = 0;
    qsizetype m_nextLF = -1, m_lfScanned = 0;

    bool m_haveHeader = false;
    std::array<bool, 256> m_isSeparator{};
    int m_separatorByte = -1; // the one separator byte when letter case adds no other
    std::optional<QChar> m_separator;
};

bool RecordScanner::readMore()
{
    if (m_eof)
        return false;
    if (m_pos > 0) {
        const qsizetype keep = m_end - m_pos;
        std::memmove(m_buf.data(), m_buf.constData() + m_pos, size_t(keep));
        m_nextCR = m_nextCR >= 0 ? m_nextCR - m_pos : -1;
        m_nextLF = m_nextLF >= 0 ? m_nextLF - m_pos : -1;
        m_crScanned = std::max<qsizetype>(0, m_crScanned - m_pos);
        m_lfScanned = std::max<qsizetype>(0, m_lfScanned - m_pos);
        m_end = keep;
        m_pos = 0;
    }
    if (m_end == m_buf.size())
        m_buf.resize(m_buf.size() * 2); // only the matching line grows the buffer
    const qint64 got = m_device.read(m_buf.data() + m_end, m_buf.size() - m_end);
    if (got < 0)
        throw FileError("cannot read the data file");
    if (got == 0) {
        m_eof = true;
        return false;
    }
    if (m_skipLeadingLF) {
        m_skipLeadingLF = false;
        if (m_buf[m_end] == '\n') {
            std::memmove(m_buf.data() + m_end, m_buf.constData() + m_end + 1, size_t(got - 1));
            m_end += got - 1;
            return true;
        }
    }
    m_end += qsizetype(got);
    return true;
}

// The next CR or LF at or after from, or -1 when the bytes read hold none. Each of the
// two searches is remembered, so that a file with only one kind of line end is not
// searched again for the other at every line.
qsizetype RecordScanner::findLineEnd(qsizetype from)
{
    auto refresh = [&](char c, qsizetype& next, qsizetype& scanned) {
        if (next >= from)
            return;
        const qsizetype start = std::max(from, scanned);
        const void* hit = start < m_end ? std::memchr(m_buf.constData() + start, c, size_t(m_end - start)) : nullptr;
        next = hit ? static_cast<const char*>(hit) - m_buf.constData() : -1;
        scanned = next >= 0 ? next + 1 : m_end; // no other such byte before scanned
    };
    refresh('\r', m_nextCR, m_crScanned);
    refresh('\n', m_nextLF, m_lfScanned);
    if (m_nextCR < 0)
        return m_nextLF;
    if (m_nextLF < 0)
        return m_nextCR;
    return std::min(m_nextCR, m_nextLF);
}

qsizetype RecordScanner::findSeparatorByte(qsizetype from, qsizetype to) const
{
    const char* base = m_buf.constData();
    if (m_separatorByte >= 0) {
        const void* hit = std::memchr(base + from, m_separatorByte, size_t(to - from));
        return hit ? static_cast<const char*>(hit) - base : to;
    }
    for (qsizetype i = from; i < to; ++i) {
        if (m_isSeparator[uchar(base[i])])
            return i;
    }
    return to;
}

void RecordScanner::takeHeader(qsizetype begin, qsizetype end)
{
    m_haveHeader = true;
    if (end - begin < 6)
        return; // a header this short gives no separator at all
    const auto& table = macRomanTable();
    m_separator = table[uchar(m_buf[begin + 5])];
    const QChar folded = m_separator->toCaseFolded();
    int count = 0;
    for (int b = 0; b < 256; ++b) {
        m_isSeparator[b] = table[b] == *m_separator || table[b].toCaseFolded() == folded;
        if (m_isSeparator[b]) {
            ++count;
            m_separatorByte = b;
        }
    }
    if (count != 1)
        m_separatorByte = -1;
}

// Does the date field of the line (or of its head, when the line is longer than the
// buffer) equal the key? Letter case is ignored, as in the field split.
RecordScanner::Verdict RecordScanner::judge(qsizetype begin, qsizetype end) const
{
    const qsizetype fieldEnd = m_separator ? findSeparatorByte(begin, end) : end;
    if (fieldEnd - begin != m_key.size())
        return Verdict::NoMatch;
    const auto& table = macRomanTable();
    for (qsizetype i = 0; i < m_key.size(); ++i) {
        const QChar c = table[uchar(m_buf[begin + i])];
        if (c != m_key[i] && c.toCaseFolded() != m_key[i].toCaseFolded())
            return Verdict::NoMatch;
    }
    return Verdict::Match;
}

void RecordScanner::consumeLineEnd(qsizetype at)
{
    m_pos = at + 1;
    if (m_buf[at] == '\r') {
        if (m_pos < m_end) {
            if (m_buf[m_pos] == '\n')
                ++m_pos;
        } else {
            m_skipLeadingLF = true;
        }
    }
}

std::optional<DayRecord> RecordScanner::run()
{
    bool skipping = false; // inside a long line already judged not to match
    bool holding = false;  // inside the long matching line: keep all of it
    for (;;) {
        const qsizetype lineEnd = findLineEnd(m_pos);
        if (lineEnd < 0 && !m_eof) {
            if (!skipping && !holding && m_pos == 0 && m_end == m_buf.size()) {
                // A line longer than the buffer: judge it by its head.
                if (!m_haveHeader)
                    takeHeader(0, m_end);
                else
                    holding = judge(0, m_end) == Verdict::Match;
                skipping = !holding;
            }
            if (skipping)
                m_pos = m_end; // drop what was read of the long line
            readMore();
            continue;
        }
        // A whole line, or at the end of the file whatever stands after the last line end.
        const qsizetype begin = m_pos;
        const qsizetype end = lineEnd < 0 ? m_end : lineEnd;
        if (lineEnd < 0 && begin == end && !holding)
            return std::nullopt;

        if (skipping) {
            skipping = false;
        } else if (!m_haveHeader) {
            takeHeader(begin, end);
        } else if (holding || judge(begin, end) == Verdict::Match) {
            const QString line = decodeMacRoman(QByteArrayView(m_buf.constData() + begin, end - begin));
            return splitRecord(line, m_separator);
        }
        if (lineEnd < 0)
            return std::nullopt; // that was the last line
        consumeLineEnd(lineEnd);
    }
}

} // namespace

std::optional<DayRecord> findDay(QIODevice& device, const QString& key)
{
    return RecordScanner(device, key).run();
}

std::optional<DayRecord> findDay(const QString& path, const QString& key)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        throw FileError("cannot open the data file");
    auto result = findDay(file, key);
    file.close();
    return result;
}

} // namespace dz
