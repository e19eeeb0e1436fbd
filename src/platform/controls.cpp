#include "controls.h"

#include "fonts.h"
#include "guard.h"

#include <QShortcut>

namespace {

class TextArea : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    // A menu only borrows the focus: the selection that it acts on stays in sight.
    void focusOutEvent(QFocusEvent* event) override
    {
        if (event->reason() != Qt::PopupFocusReason)
            QPlainTextEdit::focusOutEvent(event);
    }
};

template <class Control>
Control* makeControl(QWidget* parent, const char* name, QRect place)
{
    auto* control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(place);
    useStandardFont(control);
    return control;
}

template <class Button>
Button* makeButton(QWidget* parent, const char* name, QRect place, const QString& caption, Action<Button> action)
{
    auto* button = makeControl<Button>(parent, name, place);
    button->setText(caption);
    QObject::connect(button, &Button::clicked, button,
                     [button, action = std::move(action)] { runGuarded([&] { action(button); }); });
    return button;
}

void pressOnKey(QPushButton* button, Qt::Key key)
{
    QObject::connect(new QShortcut(key, button), &QShortcut::activated, button, &QPushButton::click);
}

} // namespace

PlainLabel* makeLabel(QWidget* parent, const char* name, QRect place, const QString& caption)
{
    auto* label = makeControl<PlainLabel>(parent, name, place);
    label->setCaption(caption);
    return label;
}

QPlainTextEdit* makeTextArea(QWidget* parent, const char* name, QRect place)
{
    auto* area = makeControl<TextArea>(parent, name, place);
    area->setReadOnly(true);
    area->setTabChangesFocus(true); // or the keyboard could never reach a button
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    QPalette palette = area->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    // An area without the focus draws its selection in the inactive colours: these hide it.
    palette.setColor(QPalette::Inactive, QPalette::Highlight, Qt::white);
    palette.setColor(QPalette::Inactive, QPalette::HighlightedText, Qt::black);
    area->setPalette(palette);
    return area;
}

QPushButton* makePushButton(QWidget* parent, const char* name, QRect place, const QString& caption,
                            Action<QPushButton> action)
{
    QPushButton* button = makeButton(parent, name, place, caption, std::move(action));
    button->setAutoDefault(false);
    return button;
}

QToolButton* makeBevelButton(QWidget* parent, const char* name, QRect place, const QString& caption,
                             Action<QToolButton> action)
{
    QToolButton* button = makeButton(parent, name, place, caption, std::move(action));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QTimer* makeTimer(QObject* parent, const char* name, std::chrono::milliseconds period, Action<QTimer> action)
{
    auto* timer = new QTimer(parent);
    timer->setObjectName(QLatin1String(name));
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action = std::move(action)] {
        if (!isHandlerRunning())
            runGuarded([&] { action(timer); });
    });
    timer->start(period);
    return timer;
}

void makeDefaultButton(QPushButton* button)
{
    button->setDefault(true); // outside a dialog this gives only the look
    pressOnKey(button, Qt::Key_Return);
    pressOnKey(button, Qt::Key_Enter);
}

void makeCancelButton(QPushButton* button)
{
    pressOnKey(button, Qt::Key_Escape);
}
