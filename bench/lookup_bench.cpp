// The day lookup reads the year file anew at every call. These benchmarks set its cost
// against the least any such lookup can cost: opening the file, reading all its bytes
// and comparing the start of each line with the key. The last day of the year is the
// worst case, since the whole file has to be read to reach it.
#include "data/datafile.h"

#include <QDate>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// The loop over the days, the file's name and the key sought all follow from this year; 2025 gives
// a header and 365 records.
constexpr int kYear = 2025;

// Monday stands first because QDate numbers the weekdays 1 (Monday) to 7 (Sunday), and the index
// used is that number less one.
const char* const kWeekdays[] = {"Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag", "Sonntag"};

// Keep these names ASCII: reference() reads them as Latin-1, so a UTF-8 umlaut would turn into two
// wrong characters.
const char* const kBooks[] = {"Muster", "Beispiel", "Probe", "Vorlage", "Entwurf", "Skizze"};

// Invented sample sentences; a text of the file strings some of them together.
const char* const kSentences[] = {
    "Beispieltext: Früh am Morgen öffnet sich das Fenster, und ein neuer Tag beginnt.",
    "Wer geduldig wartet, sieht die Blüten der Bäume aufgehen.",
    "Über dem Hügel zieht leise der Nebel davon, und die Wiese glänzt.",
    "Die Straße ist weit; Schritt für Schritt kommt man dennoch voran.",
    "Im Garten wächst, was man gesät hat; das Übrige schenkt der Regen.",
    "Ein freundliches Wort kostet nichts und wärmt doch den ganzen Tag.",
    "Wer teilt, hat am Ende nicht weniger, sondern mehr.",
    "Die Stille nach dem Sturm lässt die Vögel wieder singen.",
    "Fröhlich ist, wer die kleinen Dinge schätzt und darüber staunt.",
    "Am Abend kehrt Ruhe ein, und die Lichter der Häuser gehen an.",
    "Müde Füße finden am Brunnen ihre Rast.",
    "Das Brot auf dem Tisch genügt für alle, die kommen.",
};

// A sample text of about targetLength characters (80 to 250).
QString sampleText(std::mt19937& random, int targetLength)
{
    std::uniform_int_distribution<int> pick(0, int(std::size(kSentences)) - 1);
    QString text;
    // Sentences are added whole, so the text usually overshoots: with a target of 80, sentences of
    // 38 and 51 characters give 38, then 38 + 1 + 51 = 90.
    while (text.size() < targetLength) {
        if (!text.isEmpty())
            text += u' ';
        text += QString::fromUtf8(kSentences[pick(random)]);
    }
    // The last sentence can carry the text past 250 characters, and the cut may then fall in the
    // middle of a word.
    if (text.size() > 250)
        text.truncate(250);
    return text;
}

QString reference(std::mt19937& random)
{
    std::uniform_int_distribution<int> book(0, int(std::size(kBooks)) - 1);
    std::uniform_int_distribution<int> chapter(1, 150);
    std::uniform_int_distribution<int> verse(1, 40);
    return QStringLiteral("%1 %2,%3")
        .arg(QString::fromLatin1(kBooks[book(random)]))
        .arg(chapter(random))
        .arg(verse(random));
}

QByteArray yearFileBytes()
{
    // A fixed seed makes each run of the same build measure the same file, so that timings can be
    // compared.
    std::mt19937 random(20250101);
    std::uniform_int_distribution<int> length(80, 250);
    const QChar tab(u'\t');
    QString text = QStringLiteral("Datum\tWtag\tSonntag\tLosungsvers\tLosungstext\tLehrtextvers\tLehrtext\r\n");
    // Stopping when the year changes gives 365 or 366 records without a leap-year rule.
    for (QDate day(kYear, 1, 1); day.year() == kYear; day = day.addDays(1)) {
        const int n = day.dayOfYear();
        // Numbers the Sundays from 1: in 2025 the first is day 5, (5 + 6) / 7 = 1, and the next is
        // day 12, 18 / 7 = 2. On other days the field stays empty, but its tab is still written.
        const QString sunday = day.dayOfWeek() == 7 ? QStringLiteral("Muster-Sonntag %1").arg((n + 6) / 7) : QString();
        QString watchword = sampleText(random, length(random));
        QString teaching = sampleText(random, length(random));
        // Some texts are quoted, and a quoted watchword holds the separator.
        if (n % 4 == 0)
            watchword = u'"' + watchword + QStringLiteral("\tmit Tabulator") + u'"';
        // Every twelfth day has both texts quoted. Day 365 is a multiple of neither 4 nor 6, so
        // the record the benchmarks look for has no quotes.
        if (n % 6 == 0)
            teaching = u'"' + teaching + u'"';
        // The date must come first and in this form, since both benchmarks find the record by
        // comparing the line's start with "31.12.2025".
        text += day.toString(QStringLiteral("dd.MM.yyyy")) + tab + QString::fromLatin1(kWeekdays[day.dayOfWeek() - 1])
            + tab + sunday + tab + reference(random) + tab + watchword + tab + reference(random) + tab + teaching
            + QStringLiteral("\r\n");
    }
    QStringEncoder encoder("macintosh");
    // encode() converts only when its result becomes a QByteArray, so the type must be spelled out
    // here for hasError() to see the finished conversion.
    QByteArray bytes = encoder.encode(text);
    if (encoder.hasError()) {
        std::fprintf(stderr, "the sample text does not fit Mac Roman\n");
        std::abort();
    }
    return bytes;
}

// The year file, written once into a temporary folder that goes when the program ends.
const QString& yearFilePath()
{
    // Both statics are set up at the first call and then reused, however often the library calls a
    // benchmark to settle its iteration count. The folder must come first, because the path is
    // made inside it.
    static QTemporaryDir folder;
    static const QString path = [] {
        if (!folder.isValid()) {
            std::fprintf(stderr, "cannot create a temporary folder\n");
            std::abort();
        }
        const QString p = folder.filePath(QStringLiteral("Dezudove Free %1 TAB MAC.csv").arg(kYear));
        QFile file(p);
        const QByteArray bytes = yearFileBytes();
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(p));
            std::abort();
        }
        return p;
    }();
    return path;
}

const QString kLastDay = QStringLiteral("31.12.%1").arg(kYear);

void BM_LookupLastDay(benchmark::State& state)
{
    // Fetched before the loop, so that writing the file is not timed.
    const QString& path = yearFilePath();
    for (auto _ : state) {
        auto day = dz::findDay(path, kLastDay);
        if (!day || day->datum != kLastDay) {
            // SkipWithError does not leave a range-based loop by itself, hence the break.
            state.SkipWithError("the last day was not found");
            break;
        }
        benchmark::DoNotOptimize(day);
    }
    const qint64 size = QFile(path).size();
    // Both benchmarks report bytes per second over the same file, which makes their rates directly
    // comparable.
    state.SetBytesProcessed(state.iterations() * size);
    state.SetLabel(std::to_string(size) + " bytes");
}
BENCHMARK(BM_LookupLastDay);

// The first line of [begin, end) that starts with key, or null.
const char* findLineStart(const char* begin, const char* end, const QByteArray& key)
{
    // The length test keeps memcmp inside the range: with a key of 10 characters, a remainder of 9
    // bytes or fewer cannot match and ends the search.
    while (end - begin >= key.size()) {
        if (std::memcmp(begin, key.constData(), size_t(key.size())) == 0)
            return begin;
        const auto* lineEnd = static_cast<const char*>(std::memchr(begin, '\n', size_t(end - begin)));
        if (!lineEnd)
            break;
        begin = lineEnd + 1;
    }
    return nullptr;
}

void BM_RawScanLastDay(benchmark::State& state)
{
    const QByteArray path = QFile::encodeName(yearFilePath());
    // Digits and dots have the same byte values in Latin-1 and Mac Roman, so the key can be
    // compared with the file's raw bytes.
    const QByteArray key = kLastDay.toLatin1();
    // Allocated once, outside the timing. The spare 64 KiB leave room after the last byte, so the
    // read that returns 0 means the end of the file and not a full buffer.
    std::vector<char> buffer(QFile(yearFilePath()).size() + 64 * 1024);
    for (auto _ : state) {
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            state.SkipWithError("cannot open the year file");
            break;
        }
        size_t filled = 0;
        // A read may deliver less than was asked for, so the bytes are gathered until one returns
        // 0 or fails.
        for (;;) {
            const ssize_t got = ::read(fd, buffer.data() + filled, buffer.size() - filled);
            if (got <= 0)
                break;
            filled += size_t(got);
        }
        ::close(fd);
        const char* hit = findLineStart(buffer.data(), buffer.data() + filled, key);
        if (!hit) {
            state.SkipWithError("the last day was not found");
            break;
        }
        benchmark::DoNotOptimize(hit);
    }
    state.SetBytesProcessed(state.iterations() * QFile(yearFilePath()).size());
}
BENCHMARK(BM_RawScanLastDay);

} // namespace

// Supplies main, which runs the benchmarks registered above; the year file is first written when
// one of them starts.
BENCHMARK_MAIN();
