// The window's commands: text size, shut-down, clipboard copy, information page and
// the menu items.
#include "window1.h"

#include "data/errors.h"
#include "data/prefsfile.h"
#include "data/resources.h"
#include "data/settings.h"
#include "platform/desktop.h"
#include "platform/fonts.h"
#include "platform/quit.h"

#include <QAction>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTextCursor>

#include <limits>

void Window1::BevelButton1_Action(QToolButton*)
{
    applyTextSize(dz::kDefaultTextSize);
}

void Window1::BevelButton2_Action(QToolButton*)
{
    const qint64 size = textSizeOrDefault();
    applyTextSize(size > std::numeric_limits<qint64>::min() ? size - 1 : size);
}

void Window1::BevelButton3_Action(QToolButton*)
{
    const qint64 size = textSizeOrDefault();
    applyTextSize(size < std::numeric_limits<qint64>::max() ? size + 1 : size);
}

qint64 Window1::textSizeOrDefault() const
{
    return m_textSizeKnown ? Text_Size : dz::kDefaultTextSize;
}

void Window1::applyTextSize(qint64 size)
{
    Text_Size = size;
    m_textSizeKnown = true;
    for (QPlainTextEdit* area : {Lehrtext(), Losungstext()})
        setFontPixels(area, double(size));
}

// The size reaches the preferences file only here. A save that cannot be made is
// given up silently, so that the program still quits.
void Window1::prefs_sichern()
{
    if (prefs && m_textSizeKnown)
        writePrefs(Text_Size);
}

bool Window1::writePrefs(qint64 size)
{
    prefs_schreiben = std::make_unique<dz::WholeFile>(*prefs);
    return prefs_schreiben->write(dz::prefsContent(size));
}

void Window1::shutDown()
{
    prefs_sichern();
    quitProgram(0);
}

void Window1::Event_Close()
{
    shutDown();
}

void Window1::PushButton1_Action(QPushButton*)
{
    shutDown();
}

void Window1::PushButton2_Action(QPushButton*)
{
    Kopieren();
}

void Window1::Info_Action(QPushButton*)
{
    Infos();
}

// The hidden clipboard text keeps its CR line ends, which the text area holds as
// paragraph separators; the visible text areas are not touched.
void Window1::Kopieren()
{
    QPlainTextEdit* hidden = Blindfeld();
    hidden->selectAll();
    QString text = hidden->textCursor().selectedText();
    text.replace(QChar::ParagraphSeparator, u'\r');
    Desktop::current().setClipboardText(text);
}

void Window1::Infos()
{
    if (!f_info)
        throw dz::FileError("the information page is not known yet");
    if (QFileInfo::exists(*f_info)) {
        Desktop::current().openUrl(QUrl::fromLocalFile(*f_info));
    } else {
        Desktop::current().openUrl(
            QUrl(QStringLiteral("http://") + dz::downloadServer() + dz::infoPagePath(Jahreszahl)));
    }
}

bool Window1::AblageUeber_Action()
{
    Infos();
    return true;
}

bool Window1::EditCopy_Action()
{
    Kopieren();
    return true;
}

bool Window1::FileQuit_Action()
{
    shutDown();
    return true;
}

void Window1::Event_EnableMenuItems()
{
    EditSelectAll()->setEnabled(false);
}
