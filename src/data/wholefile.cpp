#include "wholefile.h"

#include <QFile>

namespace dz {

namespace {

// QSaveFile's own direct-write fallback empties the file first, and so loses the old
// content when the write fails. Here the file keeps its bytes and its room on the disk
// until the new ones are written, and gets the old ones back when they cannot be.
bool overwriteInPlace(const QString& path, QByteArrayView content)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::ExistingOnly | QIODevice::Unbuffered))
        return false;
    const auto put = [&file](QByteArrayView bytes) {
        return file.seek(0) && file.write(bytes.data(), bytes.size()) == bytes.size() && file.resize(bytes.size());
    };
    const QByteArray old = file.readAll();
    if (put(content))
        return true;
    put(old);
    return false;
}

} // namespace

WholeFile::WholeFile(const QString& path) : m_file(path) {}

bool WholeFile::open()
{
    return m_file.open(QIODevice::WriteOnly);
}

bool WholeFile::append(QByteArrayView piece)
{
    return m_file.write(piece.data(), piece.size()) == piece.size();
}

bool WholeFile::commit()
{
    // Qt 6.4's commit does not notice that its last buffered write failed, and would
    // put the short file in place.
    if (!m_file.flush())
        m_file.cancelWriting();
    return m_file.commit();
}

bool WholeFile::write(QByteArrayView content)
{
    if (!open())
        return overwriteInPlace(m_file.fileName(), content);
    if (!append(content))
        m_file.cancelWriting();
    return commit();
}

} // namespace dz
