#pragma once

#include "linereader.h"

#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>

// The yearly data file: Mac Roman text, a header whose sixth character is the field
// separator, then one day record per line. CR, LF and CR LF all end a line.
namespace dz {

struct DayRecord {
    QString datum;        // the date key
    QString wochentag;    // weekday
    QString sonntag;      // Sunday name
    QString losungsvers;  // watchword reference
    QString losungstext;  // watchword text, may stand in double quotes in the file
    QString lehrtextvers; // teaching-text reference
    QString lehrtext;     // teaching text, may stand in double quotes in the file
};

// Splits a record line into its seven fields. Where the line runs out of separators,
// or a quoted watchword lacks its closing quote, the field in progress runs to the end
// of the line and the fields after it are empty; a line without any separator is all
// date field. No separator at all (a header shorter than six characters) is the same
// as a separator that never occurs.
DayRecord splitRecord(QStringView line, std::optional<QChar> separator);

// The header gives the separator, a line matches when its first field is key, and the
// first match wins. Only that line is ever held whole.
// Throws FileError when the device cannot be read.
std::optional<DayRecord> findDay(QIODevice& device, const QString& key, qsizetype chunkSize = LineReader::kChunkSize);

// Opens path, scans it as above and closes it again. Throws FileError when the file
// cannot be opened or read.
std::optional<DayRecord> findDay(const QString& path, const QString& key);

QString decodeMacRoman(QByteArrayView bytes);

} // namespace dz
