// The open event: all of the program's start logic.
#include "window1.h"

#include "data/errors.h"
#include "data/prefsfile.h"
#include "data/resources.h"
#include "data/settings.h"
#include "platform/desktop.h"
#include "platform/plainlabel.h"

#include <QFileInfo>

void Window1::Event_Open()
{
    Desktop& desktop = Desktop::current();
    Jahreszahl = desktop.now().date().year();
    const QString year = QString::number(Jahreszahl);
    Version()->setCaption(QStringLiteral("1.0.0 ") + dz::makerNotice() + QStringLiteral(" 18.09.2024"));
    setWindowTitle(QStringLiteral("Die Dezudove der Reravezeze Dozozazaradur ") + year);

    f_info = dz::resourceFile(dz::infoFileName(Jahreszahl));
    if (!QFileInfo::exists(*f_info))
        fetchInfoPage();

    prefs = dz::resourceFile(dz::prefsFileName(Jahreszahl));
    if (!Losungsfile_einlesen(Datum_testen())) {
        desktop.beep();
        desktop.showMessage(QStringLiteral("Es gibt keine Losung für das heutige Datum."));
    }

    const qint64 sizeRead = readOrCreatePrefs();
    makeTodayShown();
    applyTextSize(sizeRead == 0 ? dz::kDefaultTextSize : sizeRead);
}

void Window1::fetchInfoPage()
{
    const QString url = QStringLiteral("https://") + dz::downloadServer() + dz::infoPagePath(Jahreszahl);
    try {
        Desktop::current().httpGet(url, *f_info, 30);
    } catch (const dz::HttpStatusError&) {
        // The texts do not need the page, and without it "Info" opens the web address.
    }
}

// The first line "Size=" + number gives the size, also when the number is 0 or
// missing; any other first line, or no file, is replaced by "Size=12".
qint64 Window1::readOrCreatePrefs()
{
    if (QFileInfo::exists(*prefs)) {
        prefs_lesen = std::make_unique<QFile>(*prefs);
        if (const std::optional<qint64> size = dz::parsePrefsLine(dz::readFirstLine(*prefs_lesen)))
            return *size;
    }
    if (!writePrefs(dz::kDefaultTextSize))
        throw dz::FileError("cannot write the preferences file");
    return dz::kDefaultTextSize;
}
