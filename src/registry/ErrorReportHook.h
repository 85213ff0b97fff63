#pragma once
// The host's companion of the error reports: an optional object the host places in the
// registry (Library::SetErrorReportHook). The fatal-error path tells it about the failure
// before the fatal dialog, and the error dialog asks it for one more file to attach to the
// report. What it records is the host's business.

#include <QtCore/QString>

namespace Tessaline {

class ErrorReportHook {
  public:
    virtual ~ErrorReportHook();

    // Called first on the fatal path (the library passes false).
    virtual void NotifyFatalError(bool flag) = 0;
    // Called right after NotifyFatalError, before the fatal dialog.
    virtual void FinishBeforeFatalError() = 0;
    // A further file to attach to a fatal report; empty for none.
    virtual QString GetReportAttachmentPath() = 0;
};

} // namespace Tessaline
