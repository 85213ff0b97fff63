#include "FuzzMessages.h"

#include "core/system/Assertion.h"
#include "core/system/MessageBox.h"

namespace QorFuzz {

namespace FuzzMessagesLocal {

int g_Shown = 0;

} // namespace FuzzMessagesLocal

int ShownMessageCount()
{
    return FuzzMessagesLocal::g_Shown;
}

void ResetShownMessages()
{
    FuzzMessagesLocal::g_Shown = 0;
}

} // namespace QorFuzz

namespace Tessaline {

int ShowMessageBox(const QString&, QSize)
{
    ++QorFuzz::FuzzMessagesLocal::g_Shown;
    return 0;
}

void tsError(QString, QString, const char*, int)
{
    ++QorFuzz::FuzzMessagesLocal::g_Shown;
}

} // namespace Tessaline
