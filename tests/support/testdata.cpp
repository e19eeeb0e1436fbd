/*
 * Prepares what the tests run on: a resource folder, data files in Mac Roman, and conditions under
 * which writing fails. resetResourceFolder() is both the start and the clean-up, as it also undoes
 * makeReadOnly(). Failures while writing test files end the process through qFatal, whereas
 * makeReadOnly() reports them, so that a caller can skip its test.
 */
#include "testdata.h"

#include "data/datafile.h"
#include "data/resources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QStringEncoder>
#include <QTest>

#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace testdata {

QString resourceFolder()
{
    return dz::resourceFolder();
}

void resetResourceFolder(bool create)
{
    const QString folder = resourceFolder();
    // Comes first: nothing in a folder that is still read-only could be removed.
    undoReadOnly(folder);
    QDir(folder).removeRecursively();
    if (create)
        QDir().mkpath(folder);
}

QString writeFile(const QString& name, const QByteArray& bytes)
{
    const QString path = resourceFolder() + u'/' + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QByteArray encodeMacRoman(const QString& text)
{
    QStringEncoder encoder("macintosh");
    const QByteArray bytes = encoder.encode(text);
    if (encoder.hasError())
        qFatal("not Mac Roman: %s", qPrintable(text));
    return bytes;
}

QString writeDataFile(int year, const QStringList& lines, const QByteArray& lineEnd)
{
    QByteArray bytes = "Datum\tWtag\tSonntag\tLosungsvers\tLosungstext\tLehrtextvers\tLehrtext" + lineEnd;
    for (const QString& line : lines)
        bytes += encodeMacRoman(line) + lineEnd;
    return writeFile(dz::dataFileName(QString::number(year)), bytes);
}

QString record(const QString& key, const QString& weekday, const QString& sunday, const QString& watchwordRef,
               const QString& watchword, const QString& teachingRef, const QString& teaching)
{
    return QStringList{key, weekday, sunday, watchwordRef, watchword, teachingRef, teaching}.join(u'\t');
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a log not yet written counts as no lines.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

bool makeReadOnly(const QString& folder)
{
    QDir().mkpath(folder);
    if (geteuid() != 0)
        return QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);

    // Root writes anywhere: a read-only mount over the folder, holding the files it had.
    QList<QPair<QString, QByteArray>> files;
    // Read before the mount, which hides the folder's own files until it is undone.
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        files.append({name, readFile(folder + u'/' + name)});
    auto run = [](const QStringList& args) { return QProcess::execute(QStringLiteral("mount"), args) == 0; };
    if (!run({QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("tmpfs"), folder}))
        return false;
    for (const auto& [name, bytes] : files) {
        QFile file(folder + u'/' + name);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return false;
    }
    // Read-only only now, since the copies above had to be written into the new mount.
    return run({QStringLiteral("-o"), QStringLiteral("remount,ro"), folder});
}

void undoReadOnly(const QString& folder)
{
    // makeReadOnly() called twice stacks two mounts, so this unmounts until the folder is no mount
    // point any more.
    if (geteuid() == 0) {
        // Only a folder we mounted is a mount point of its own.
        while (QProcess::execute(QStringLiteral("mountpoint"), {QStringLiteral("-q"), folder}) == 0)
            QProcess::execute(QStringLiteral("umount"), {folder});
    } else if (QFileInfo::exists(folder)) {
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

void withRoomFor(qint64 bytes, const std::function<void()>& work)
{
    std::signal(SIGXFSZ, SIG_IGN); // the write is to fail, not to end the process
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops. The hard limit stays, because a process without privileges could
    // not raise it again afterwards.
    const rlimit tight{rlim_t(bytes), usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tight);
    // The limit holds for the whole process and every file it writes, so it is lifted even when
    // work throws.
    const auto restore = qScopeGuard([&] { setrlimit(RLIMIT_FSIZE, &usual); });
    work();
}

} // namespace testdata
