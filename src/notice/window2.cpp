#include "window2.h"

#include "app/desktop.h"
#include "app/guard.h"
#include "settings.h"
#include "viewer/plainlabel.h"

#include <QKeyEvent>
#include <QPushButton>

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
    auto* homepage = new QPushButton(QStringLiteral("Zur Homepage des Zureroride"), this);
    homepage->setObjectName(QStringLiteral("PushButton1"));
    homepage->setGeometry(72, 166, 324, 20);
    homepage->setAutoDefault(false);
    homepage->setDefault(true);
    connect(homepage, &QPushButton::clicked, this,
            [this, homepage] { runGuarded([&] { PushButton1_Action(homepage); }); });

    auto* notice = new PlainLabel(this);
    notice->setObjectName(QStringLiteral("StaticText1"));
    notice->setGeometry(20, 20, 662, 116);
    notice->setWordWrap(true);
    notice->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    notice->setCaption(QStringLiteral("Platzhalter"));

    auto* cancel = new QPushButton(QStringLiteral("Abbruch"), this);
    cancel->setObjectName(QStringLiteral("PushButton2"));
    cancel->setGeometry(420, 166, 159, 20);
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, [this, cancel] { runGuarded([&] { PushButton2_Action(cancel); }); });

    setTabOrder(homepage, cancel);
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

// Escape presses the cancel button, so that it runs the button's own handler.
void Window2::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        PushButton2()->click();
        return;
    }
    QDialog::keyPressEvent(event);
}
