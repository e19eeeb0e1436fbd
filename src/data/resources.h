#pragma once

#include <QString>

// Every file the program reads, downloads or writes lies in the resource folder:
// the folder "Resources" beside the folder that holds the running executable.
namespace dz {

// Worked out anew from the executable at every call; never created.
QString resourceFolder();
QString resourceFile(const QString& name);

QString dataFileName(const QString& year);
QString dataFileUrl(const QString& server, const QString& year);

QString infoFileName(qint64 year);
QString infoPagePath(qint64 year); // "/infos" + year + ".html" on the server
QString prefsFileName(qint64 year);

} // namespace dz
