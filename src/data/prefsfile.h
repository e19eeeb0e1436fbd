#pragma once

#include <QString>

class QFile;
class QSaveFile;
#include <QStringView>

#include <optional>

// The per-year preferences file holds one line, "Size=" and the text size.
namespace dz {

// The text size a first line gives: the leading number after "Size=" (the key's letter
// case ignored), truncated toward zero, 0 when no number follows, held at the limits
// of a 64-bit number. No value when the line does not begin with the key.
std::optional<qint64> parsePrefsLine(QStringView line);

// "Size=" + size in decimal digits.
QString prefsLine(qint64 size);

// Opens file, reads its first line without the line end (CR, LF or CR LF) and closes
// it again. Throws FileError when the file cannot be opened or read.
QString readFirstLine(QFile& file);

// Writes line and a line end as file's whole content: the file is replaced only when
// all of it was written. Answers whether it was.
bool writeLineFile(QSaveFile& file, const QString& line);

} // namespace dz
