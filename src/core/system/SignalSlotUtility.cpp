#include "core/system/SignalSlotUtility.h"

#include <QtCore/QObject>

namespace Tessaline {

bool TSConnectSingnalSlot(const QObject* sender, const char* signal, const QObject* receiver,
                          const char* slot, bool connect)
{
    if (connect)
        return static_cast<bool>(
            QObject::connect(sender, signal, receiver, slot, Qt::AutoConnection));
    return QObject::disconnect(sender, signal, receiver, slot);
}

} // namespace Tessaline
