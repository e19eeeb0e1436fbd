#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <optional>

class QFile;

// The per-year preferences file holds one line, "Size=" and the text size.
namespace dz {

constexpr qint64 kDefaultTextSize = 12;

// The text size a first line gives: the leading number after "Size=" (the key's letter
// case ignored), truncated toward zero, 0 when no number follows, held at the limits
// of a 64-bit number. No value when the line does not begin with the key.
std::optional<qint64> parsePrefsLine(QStringView line);

// The whole file for size: "Size=", its decimal digits and a line end.
QByteArray prefsContent(qint64 size);

// Opens file, reads its first line without the line end (CR, LF or CR LF) and closes
// it again. Throws FileError when the file cannot be opened or read.
QString readFirstLine(QFile& file);

} // namespace dz
