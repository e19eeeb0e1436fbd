#pragma once

#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

namespace dz {

// The one way the program writes a file: it gets the whole new content, or stays as it
// was. Every call answers whether it succeeded.
class WholeFile {
public:
    explicit WholeFile(const QString& path);

    // Content that arrives in pieces. Nothing shows at the path before the commit.
    [[nodiscard]] bool open();
    [[nodiscard]] bool append(QByteArrayView piece);
    [[nodiscard]] bool commit();

    // Content that is at hand, in one call. This also serves a writable file in a
    // read-only folder, which can only be overwritten where it stands.
    [[nodiscard]] bool write(QByteArrayView content);

private:
    QSaveFile m_file;
};

} // namespace dz
