#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// The resource folder of the running test binary (tests/NAME/Resources) and the files
// the tests put there.
namespace testdata {

QString resourceFolder();
// Removes the resource folder and everything in it; with create, makes it anew, empty.
void resetResourceFolder(bool create = true);

QString writeFile(const QString& name, const QByteArray& bytes);

// A data file for year: a header with a tab as its sixth character, then the lines,
// encoded as Mac Roman and ended with lineEnd.
QString writeDataFile(int year, const QStringList& lines, const QByteArray& lineEnd = "\r\n");

// A record line with tab separators.
QString record(const QString& key, const QString& weekday = QStringLiteral("Montag"), const QString& sunday = QString(),
               const QString& watchwordRef = QStringLiteral("Vers 1"),
               const QString& watchword = QStringLiteral("Losungstext"),
               const QString& teachingRef = QStringLiteral("Vers 2"),
               const QString& teaching = QStringLiteral("Lehrtext"));

QByteArray encodeMacRoman(const QString& text);
QByteArray readFile(const QString& path);

// Makes a folder unwritable even for root (a read-only mount), or for others by its
// permissions; answers false when neither can be done here.
bool makeReadOnly(const QString& folder);
void undoReadOnly(const QString& folder);

// Runs work as on a disk that is full once a file has reached that many bytes.
void withRoomFor(qint64 bytes, const std::function<void()>& work);

} // namespace testdata
