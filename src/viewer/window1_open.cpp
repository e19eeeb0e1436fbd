// The open event: all of the program's start logic.
#include "window1.h"

#include "app/desktop.h"
#include "errors.h"
#include "prefsfile.h"
#include "resources.h"
#include "settings.h"
#include "viewer/plainlabel.h"

#include <QFileInfo>
#include <QPlainTextEdit>

void Window1::Event_Open()
{
    Desktop& desktop = Desktop::current();
    Jahreszahl = desktop.now().date().year();
    const QString year = QString::number(Jahreszahl);
    Version()->setCaption(QStringLiteral("1.0.0 ") + dz::makerNotice() + QStringLiteral(" 18.09.2024"));
    setWindowTitle(QStringLiteral("Die Dezudove der Reravezeze Dozozazaradur ") + year);

    f_info = dz::resourceFile(dz::infoFileName(Jahreszahl));
    if (!QFileInfo::exists(*f_info))
        desktop.httpGet(QStringLiteral("https://") + dz::downloadServer() + dz::infoPagePath(Jahreszahl), *f_info, 30);

    prefs = dz::resourceFile(dz::prefsFileName(Jahreszahl));
    if (!Losungsfile_einlesen(Datum_testen())) {
        desktop.beep();
        desktop.showMessage(QStringLiteral("Es gibt keine Losung für das heutige Datum."));
    }

    const qint64 sizeRead = readOrCreatePrefs();
    makeTodayShown();
    Text_Size = sizeRead == 0 ? 12 : sizeRead;
    applyTextSize();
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
    prefs_schreiben = std::make_unique<QSaveFile>(*prefs);
    if (!dz::writeLineFile(*prefs_schreiben, dz::prefsLine(12)))
        throw dz::FileError("cannot write the preferences file");
    return 12;
}

void Window1::applyTextSize()
{
    // Formed in double precision, handed over in single precision, never rounded. The
    // toolkit cannot show a size of 0 or below: such a size is shown at 1 point.
    const float size = float(Desktop::current().screenScale() * double(Text_Size));
    const qreal shown = size > 0 ? size : 1.0;
    for (QPlainTextEdit* area : {Lehrtext(), Losungstext()}) {
        QFont font = area->font();
        font.setPointSizeF(shown);
        area->setFont(font);
    }
}
