#pragma once

#include <QDialog>
#include <QPointer>

class PlainLabel;
class QPushButton;

// The notice shown when a year's data file cannot be had: the installation is
// damaged. It offers the home page; however it is closed, the program ends after it.
class Window2 : public QDialog {
    Q_OBJECT
public:
    // The default instance, built on first use.
    static Window2* instance();
    // Shows the default instance modally, returns when it has closed, and releases it.
    static void showModal();

    void Layout();
    void CreateControls();
    void CreateControls0();
    QPushButton* PushButton1() const;
    PlainLabel* StaticText1() const;
    QPushButton* PushButton2() const;
    void PushButton1_Action(QPushButton* sender);
    void PushButton2_Action(QPushButton* sender);
    void Event_Open();

private:
    Window2();

    static QPointer<Window2> s_instance;
};
