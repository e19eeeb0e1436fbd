#pragma once

#include <QMenuBar>
#include <QPointer>

// The program's only menus, "&Ablage" and "&Bearbeiten". One shared instance serves
// the application and the main window.
class MenuBar1 : public QMenuBar {
    Q_OBJECT
public:
    // Builds the menu bar on first use; later calls answer the same object.
    static MenuBar1* instance();
    static void discardInstance();

    void Untitled0(); // FileMenu and its items
    void Untitled1(); // EditMenu and its items

private:
    MenuBar1();

    static QPointer<MenuBar1> s_instance;
};
