// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QStringList>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

// Records what the program announces to screen readers, in process, as
// Qt's own accessibility tests record events (through Qt's private API). An announcement is either
// a notification shown (Linux) or a text value change (Windows).
class Announcements {
public:
    Announcements()
    {
        recorded().clear();
        QAccessible::installUpdateHandler(record);
        // Qt sends events only while a screen reader listens: stand in for one.
        QPlatformAccessibility* accessibility =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        if (accessibility == nullptr) {
            qFatal("this platform has no accessibility");
        }
        accessibility->setActive(true);
    }
    Announcements(const Announcements&) = delete;
    Announcements& operator=(const Announcements&) = delete;
    Announcements(Announcements&&) = delete;
    Announcements& operator=(Announcements&&) = delete;
    ~Announcements() { QAccessible::installUpdateHandler(nullptr); }

    // Every accessibility event since the recording began, in order; an
    // announcement as "announce: <message>".
    [[nodiscard]] static const QStringList& events() { return recorded(); }

    [[nodiscard]] static QStringList messages()
    {
        QStringList messages;
        for (const QString& event : recorded()) {
            if (event.startsWith(prefix())) {
                messages.append(event.mid(prefix().size()));
            }
        }
        return messages;
    }

private:
    static QString prefix() { return QStringLiteral("announce: "); }

    static QStringList& recorded()
    {
        static QStringList events;
        return events;
    }

    static void record(QAccessibleEvent* event)
    {
        QAccessibleInterface* accessible = event->accessibleInterface();
        const bool notification =
            accessible != nullptr && accessible->role() == QAccessible::Notification;
        if (notification && event->type() == QAccessible::ObjectShow) {
            recorded().append(prefix() + accessible->text(QAccessible::Name));
        } else if (notification && event->type() == QAccessible::ValueChanged) {
            const QVariant value = dynamic_cast<QAccessibleValueChangeEvent*>(event)->value();
            recorded().append(prefix() + value.toString());
        } else {
            recorded().append(QString::number(event->type()));
        }
    }
};
