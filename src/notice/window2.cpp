#include "window2.h"

#include "data/settings.h"
#include "platform/controls.h"
#include "platform/desktop.h"
#include "platform/guard.h"

QPointer<Window2> Window2::s_instance;

Window2* Window2::instance()
{
    if (!s_instance) {
        auto* window = new Window2;
        runGuarded([window] { window->Event_Open(); });
    }
    return s_instance;
}

void Window2::showModal()
{
    Window2* window = instance();
    window->exec();
    delete window;
}

Window2::Window2()
{
    s_instance = this;
    Layout();
    CreateControls();
}

void Window2::Layout()
{
    setWindowTitle(QStringLiteral("Bitte beachten Sie:"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setModal(true);
    setFixedSize(702, 206);
}

void Window2::CreateControls()
{
    CreateControls0();
}

void Window2::CreateControls0()
{
    makeDefaultButton(makePushButton(this, "PushButton1", {72, 166, 324, 20},
                                     QStringLiteral("Zur Homepage des Zureroride"),
                                     std::bind_front(&Window2::PushButton1_Action, this)));

    PlainLabel* notice = makeLabel(this, "StaticText1", {20, 20, 662, 116}, QStringLiteral("Platzhalter"));
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    makeCancelButton(makePushButton(this, "PushButton2", {420, 166, 159, 20}, QStringLiteral("Abbruch"),
                                    std::bind_front(&Window2::PushButton2_Action, this)));
}

// clang-format off
QPushButton* Window2::PushButton1() const { return findChild<QPushButton*>(QStringLiteral("PushButton1")); }
PlainLabel* Window2::StaticText1() const { return findChild<PlainLabel*>(QStringLiteral("StaticText1")); }
QPushButton* Window2::PushButton2() const { return findChild<QPushButton*>(QStringLiteral("PushButton2")); }
// clang-format on

void Window2::Event_Open()
{
    StaticText1()->setCaption(QStringLiteral("Das Kalvenor hat die Datei mit den Texten der Dezudove nicht gefunden.")
                              + u'\r' + QStringLiteral("Ihr Programm ist beschädigt.") + u'\r' + u'\r'
                              + QStringLiteral("Bitte laden sie das Kalvenor erneut herunter."));
}

void Window2::PushButton1_Action(QPushButton*)
{
    close();
    Desktop::current().openUrl(QUrl(QStringLiteral("http://") + dz::downloadServer()));
}

void Window2::PushButton2_Action(QPushButton*)
{
    close();
}
