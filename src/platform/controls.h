#pragma once

#include "plainlabel.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>

#include <chrono>
#include <functional>

// The makers of the windows' controls. Each control belongs to its parent, which finds
// it by its name; its place is fixed, in design units (fonts.h).

// The handler of a control's Action event. It runs through the guard.
template <class Control>
using Action = std::function<void(Control* sender)>;

PlainLabel* makeLabel(QWidget* parent, const char* name, QRect place, const QString& caption);

// Read-only, black on white, with a vertical scroll bar.
QPlainTextEdit* makeTextArea(QWidget* parent, const char* name, QRect place);

QPushButton* makePushButton(QWidget* parent, const char* name, QRect place, const QString& caption,
                            Action<QPushButton> action);

// A small button that never takes the keyboard focus.
QToolButton* makeBevelButton(QWidget* parent, const char* name, QRect place, const QString& caption,
                             Action<QToolButton> action);

// A running, repeating timer. Events are handled one at a time: a tick that arrives in
// the middle of a handler is dropped.
QTimer* makeTimer(QObject* parent, const char* name, std::chrono::milliseconds period, Action<QTimer> action);

// Return and Enter press button, whichever control of its window has the focus.
void makeDefaultButton(QPushButton* button);

// Escape presses button.
void makeCancelButton(QPushButton* button);
