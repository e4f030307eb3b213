// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/window_test.h"
#include "support/every_arrangement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

// How often a dialog is looked for, and for how long.
constexpr int dialogPollMs = 20;
constexpr int dialogWaitMs = 5000;

} // namespace

void WindowTest::whenDialogShows(std::function<void(QDialog*)> answer)
{
    // The timer belongs to the application, as this static helper has no test object to own it.
    // Call this before the step that opens the dialog: exec() blocks its caller, and the timer
    // then fires in the dialog's event loop.
    auto* poll = new QTimer(QCoreApplication::instance());
    QElapsedTimer waited;
    waited.start();
    QObject::connect(poll, &QTimer::timeout, poll, [poll, waited, answer = std::move(answer)] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            // Stopped before the answer runs: an answer that enters an event loop could otherwise
            // be called again. Deleted later because this lambda is still running from the timer's
            // signal.
            poll->stop();
            poll->deleteLater();
            answer(dialog);
        } else if (waited.hasExpired(dialogWaitMs)) {
            qFatal("no dialog showed");
        }
    });
    poll->start(dialogPollMs);
}

void WindowTest::answerMessage(QMessageBox::StandardButton button)
{
    whenDialogShows([button](QDialog* dialog) {
        auto* message = qobject_cast<QMessageBox*>(dialog);
        // button() gives null when the box has no such standard button.
        if (message == nullptr || message->button(button) == nullptr) {
            qFatal("not the message box expected");
        }
        message->button(button)->click();
    });
}

void WindowTest::answerMessage(const QString& button, std::function<void(const QString&)> asked)
{
    whenDialogShows([button, asked = std::move(asked)](QDialog* dialog) {
        auto* message = qobject_cast<QMessageBox*>(dialog);
        if (message == nullptr) {
            qFatal("not a message box");
        }
        // Read before the click, which closes the box.
        if (asked) {
            asked(message->text());
        }
        const QList<QAbstractButton*> buttons = message->buttons();
        // The whole text must match, with any & mnemonic in it.
        const auto pressed =
            std::find_if(buttons.begin(), buttons.end(),
                         [&button](const auto* own) { return own->text() == button; });
        if (pressed == buttons.end()) {
            qFatal("no button %s", qPrintable(button));
        }
        (*pressed)->click();
    });
}

void WindowTest::init()
{
    suggestEveryArrangement();
    m_window = std::make_unique<ui::MainWindow>();
    m_window->setLocale(QLocale::c());
    m_window->show();
    m_window->activateWindow();
    if (!QTest::qWaitForWindowActive(m_window.get())) {
        qFatal("the window did not become active");
    }
}

// Qt Test calls this after each test function. Without it, the next init() would build its window
// while the old one still lived.
void WindowTest::cleanup()
{
    m_window.reset();
}
