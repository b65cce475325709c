#include "Announcer.h"

#include <QAccessibleWidget>

namespace {

QAccessibleInterface* NotificationFactory(const QString& className, QObject* object)
{
    if (className == QLatin1String(TAnnouncer::staticMetaObject.className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
    return nullptr;
}

}  // namespace

TAnnouncer::TAnnouncer(QWidget* window) : QWidget(window)
{
    static const bool installed = (QAccessible::installFactory(NotificationFactory), true);
    (void)installed;
    setObjectName(QStringLiteral("Announcer"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
}

// Hidden and shown again: AT-SPI's showing state goes off and on, and Orca reads the name.
void TAnnouncer::Announce(const QString& text)
{
    setAccessibleName(text);
    hide();
    show();
}
