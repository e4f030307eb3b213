// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/announcer.h"

#include "platform/platform.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace platform {

namespace {

// The carrier is a notification whose name is the message.
class CarrierAccessible : public QAccessibleWidget {
public:
    // Replaces the role a plain widget would have; the name still comes from the widget's
    // accessible name, which announce() sets.
    explicit CarrierAccessible(QWidget* carrier)
        : QAccessibleWidget(carrier, QAccessible::Notification)
    {
    }
};

QAccessibleInterface* carrierInterface(const QString& /*className*/, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget != nullptr && widget->objectName() == QLatin1String(Announcer::carrierName)) {
        return new CarrierAccessible(widget);
    }
    // Null leaves the object to Qt's other factories, so other widgets keep their usual
    // interfaces.
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget* window) : m_carrier(new QWidget(window))
{
    // A function-local static runs its initialiser once, so several announcers still install a
    // single factory.
    static const bool installed = [] {
        QAccessible::installFactory(carrierInterface);
        return true;
    }();
    Q_UNUSED(installed);
    m_carrier->setObjectName(QLatin1String(carrierName));
    m_carrier->setFocusPolicy(Qt::NoFocus);
    m_carrier->hide();
}

void Announcer::announce(const QString& message)
{
    // The name must be set before the event is sent, since a listener may read it from the
    // carrier.
    m_carrier->setAccessibleName(message);
    sendAnnouncement(m_carrier, message);
}

} // namespace platform
