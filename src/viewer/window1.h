#pragma once

#include "data/datekey.h"
#include "data/wholefile.h"

#include <QDateTime>
#include <QFile>
#include <QMainWindow>
#include <QString>

#include <memory>
#include <optional>

class PlainLabel;
class QAction;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QToolButton;

// The main window: one day's watchword and teaching text under its date heading, the
// day navigation, the text size, the clipboard copy and the information page.
//
// There is one main window, the default instance, built by the first instance() call:
// menu bar and design values (Layout), the eighteen controls (CreateControls), the
// menu handlers (AddMenuHandlers), then the open event. Every handler the toolkit
// calls runs through the guard (platform/guard.h). Controls are looked up by name.
class Window1 : public QMainWindow {
    Q_OBJECT
public:
    static Window1* instance();
    // Destroys the default instance, if any; the next instance() builds a new one.
    static void discardInstance();

    // Today, as the last Datum_testen left it.
    QString g_datum;
    QString g_monat;
    QString g_jahr;
    QString g_tag;
    // The shown day, from which the day steps start.
    QString t_datum;
    QString t_jahr;
    QString t_monat;
    QString t_tag;
    std::optional<QString> f_info; // the year's information page
    qint64 Text_Size = 0;          // in design units; 0 until it has been read or chosen
    bool schaltjahr = false;
    std::optional<QString> prefs; // the year's preferences file
    std::unique_ptr<QFile> prefs_lesen;
    std::unique_ptr<dz::WholeFile> prefs_schreiben;
    qint64 Jahreszahl = 0; // the window year, fixed when the window opens
    QDateTime Global_Date;

    // Construction steps.
    void Layout();
    void CreateControls();
    void CreateControls0();
    void AddMenuHandlers(Window1* window);

    // Controls, looked up by name.
    QPlainTextEdit* Losungstext() const;
    QPlainTextEdit* Lehrtext() const;
    PlainLabel* Losungsvers() const;
    PlainLabel* Lehrtextvers() const;
    PlainLabel* Datum() const;
    QPlainTextEdit* Blindfeld() const;
    QPushButton* PushButton1() const;
    QPushButton* PushButton2() const;
    QPushButton* Info() const;
    PlainLabel* Version() const;
    QToolButton* go_back() const;
    QToolButton* go_today() const;
    QToolButton* go_forw() const;
    QTimer* Timer1() const;
    QToolButton* BevelButton1() const;
    QToolButton* BevelButton2() const;
    PlainLabel* Label1() const;
    QToolButton* BevelButton3() const;

    // Control handlers.
    void PushButton1_Action(QPushButton* sender);
    void PushButton2_Action(QPushButton* sender);
    void Info_Action(QPushButton* sender);
    void go_back_Action(QToolButton* sender);
    void go_today_Action(QToolButton* sender);
    void go_forw_Action(QToolButton* sender);
    void Timer1_Action(QTimer* sender);
    void BevelButton1_Action(QToolButton* sender);
    void BevelButton2_Action(QToolButton* sender);
    void BevelButton3_Action(QToolButton* sender);

    // Menu items, looked up by name in the window's menu bar.
    QMenu* EditMenu() const;
    QAction* EditSelectAll() const;
    QAction* UntitledMenu0() const;
    QAction* EditClear() const;
    QAction* EditPaste() const;
    QAction* EditCopy() const;
    QAction* EditCut() const;
    QAction* UntitledMenu1() const;
    QAction* EditUndo() const;
    QMenu* FileMenu() const;
    QAction* AblageUeber() const;
    QAction* FileQuit() const;

    // Window events.
    void Event_Open();
    void Event_Close();
    void Event_EnableMenuItems();

    // Menu handlers; the answer tells the menu facility that the command was handled.
    bool AblageUeber_Action();
    bool EditCopy_Action();
    bool FileQuit_Action();

    void Kopieren();
    QString Datum_testen();
    bool Losungsfile_einlesen(const QString& key);
    void Infos();
    void prefs_sichern();

    // The text-size save, then the quit.
    void shutDown();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    Window1();

    template <class T>
    T* control(const char* name) const;
    QAction* menuItem(const char* name) const;
    void fetchInfoPage();
    qint64 readOrCreatePrefs();
    bool writePrefs(qint64 size);
    qint64 textSizeOrDefault() const;
    void applyTextSize(qint64 size);
    void stepTo(const dz::DayParts& day);
    void showToday(const QString& key);
    void makeTodayShown();

    // Tells a Text_Size of 0 that the user chose from one that a failed start never read.
    bool m_textSizeKnown = false;

    static Window1* s_instance;
};
