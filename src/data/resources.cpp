#include "resources.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace dz {

QString resourceFolder()
{
    QDir dir(QCoreApplication::applicationDirPath());
    return QDir::cleanPath(dir.absoluteFilePath(QStringLiteral("../Resources")));
}

QString resourceFile(const QString& name)
{
    return resourceFolder() + u'/' + name;
}

QString dataFileName(const QString& year)
{
    return QStringLiteral("Dezudove Free ") + year + QStringLiteral(" TAB MAC.csv");
}

QString dataFileUrl(const QString& server, const QString& year)
{
    return QStringLiteral("https://") + server + QStringLiteral("/download/") + year
        + QStringLiteral("/Dezudove%20Free%20") + year + QStringLiteral("%20TAB%20MAC.csv");
}

QString infoFileName(qint64 year)
{
    return QStringLiteral("infos") + QString::number(year) + QStringLiteral(".html");
}

QString infoPagePath(qint64 year)
{
    return u'/' + infoFileName(year);
}

QString prefsFileName(qint64 year)
{
    return QStringLiteral("dezudove") + QString::number(year) + QStringLiteral(".prefs");
}

} // namespace dz
