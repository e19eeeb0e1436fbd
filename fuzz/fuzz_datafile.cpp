// Fuzzes the data file reader, the field split and the preferences line.
//
// Input layout: the first byte gives the key length k (its value modulo 13) and, from
// its remaining part, a chunk size of 1 to 20 bytes for the reader; the next k
// bytes are the key, Mac Roman; the rest is the data file. The split and the
// preferences line get the whole input.
//
// Beyond crashes and sanitizer reports, the target checks what must hold whatever the
// bytes are: the day found does not depend on the size of the chunks, and it
// is the one a plain line-by-line reading of the decoded file finds.
#include "data/datafile.h"
#include "data/prefsfile.h"

#include <QBuffer>
#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

std::optional<dz::DayRecord> scan(QByteArray file, const QString& key, qsizetype chunkSize)
{
    QBuffer buffer(&file);
    buffer.open(QIODevice::ReadOnly);
    return dz::findDay(buffer, key, chunkSize);
}

bool sameDay(const std::optional<dz::DayRecord>& a, const std::optional<dz::DayRecord>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    if (!a)
        return true;
    return a->datum == b->datum && a->wochentag == b->wochentag && a->sonntag == b->sonntag
        && a->losungsvers == b->losungsvers && a->losungstext == b->losungstext && a->lehrtextvers == b->lehrtextvers
        && a->lehrtext == b->lehrtext;
}

// The file read the slow, obvious way: decode it whole, cut it into lines at CR, LF
// and CR LF, take the separator from the header, and split each record until one's
// date field equals the key, letter case ignored. An empty line is no record.
std::optional<dz::DayRecord> plainReading(const QByteArray& file, const QString& key)
{
    const QString text = dz::decodeMacRoman(file);
    bool header = true;
    std::optional<QChar> separator;
    qsizetype begin = 0;
    while (begin < text.size()) {
        qsizetype end = begin;
        while (end < text.size() && text[end] != u'\r' && text[end] != u'\n')
            ++end;
        const QStringView line = QStringView(text).mid(begin, end - begin);
        if (header) {
            header = false;
            if (line.size() >= 6)
                separator = line[5];
        } else if (!line.isEmpty()) {
            dz::DayRecord record = dz::splitRecord(line, separator);
            if (record.datum.compare(key, Qt::CaseInsensitive) == 0)
                return record;
        }
        begin = end;
        if (begin < text.size()) {
            const bool cr = text[begin] == u'\r';
            ++begin;
            if (cr && begin < text.size() && text[begin] == u'\n')
                ++begin;
        }
    }
    return std::nullopt;
}

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "fuzz_datafile: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char*>(data), qsizetype(size));

    if (size > 0) {
        const qsizetype k = std::min<qsizetype>(data[0] % 13, input.size() - 1);
        const qsizetype smallChunk = 1 + data[0] / 13;
        const QString key = dz::decodeMacRoman(input.sliced(1, k));
        const QByteArray file = input.sliced(1 + k).toByteArray();

        // In small chunks, line ends, the header and the date field all fall across chunk
        // boundaries, and nearly every line is longer than a chunk.
        const std::optional<dz::DayRecord> whole = scan(file, key, dz::LineReader::kChunkSize);
        if (!sameDay(whole, scan(file, key, smallChunk)))
            fail("the day found depends on how the file was read");
        if (!sameDay(whole, plainReading(file, key)))
            fail("the day found is not the one a line-by-line reading finds");
    }

    const QString decoded = dz::decodeMacRoman(input);
    const std::optional<QChar> separator =
        size > 5 ? std::optional<QChar>(dz::decodeMacRoman(input.sliced(5, 1)).at(0)) : std::nullopt;
    const dz::DayRecord split = dz::splitRecord(decoded, separator);
    const dz::DayRecord unsplit = dz::splitRecord(decoded, std::nullopt);
    if (unsplit.datum != decoded)
        fail("without a separator the line is not all date field");
    (void)split;

    (void)dz::parsePrefsLine(QString::fromUtf8(input));
    return 0;
}
