#pragma once
// Runs code that asks the application to quit (the assertion and leak checks do) from inside
// QCoreApplication::exec(), as the program runs it, so the quit ends that loop. Asked while
// no loop runs, Qt keeps the quit pending, and every later modal dialog of the test program
// returns at once.

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>

#include <functional>

namespace QorTestSupport {

// Runs work in the main loop and waits for the quit it asks for: 0 when it came, 1 when
// the loop had to be ended after timeoutMs.
inline int RunUntilQuit(std::function<void()> work, int timeoutMs = 10000)
{
    QTimer::singleShot(0, std::move(work));
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    limit.start(timeoutMs);
    return QCoreApplication::exec();
}

} // namespace QorTestSupport
