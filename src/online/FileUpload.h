#pragma once
// The upload client of the online platform; here, the sending of error reports. A report
// is one multipart form posted over HTTPS (certificates verified) to the report address,
// which the host sets at start-up. The upload is synchronous: the call returns when the
// transfer has ended, and SendDataFinished() is emitted when the server accepted it.

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <vector>

class FileUpload : public QObject {
    Q_OBJECT

  public:
    // One part of a report form: a file part when filePath is set, else a text part.
    struct FormPart {
        QString name;
        QString value;
        QString filePath;
    };

    // mode 0: forms with the report fields (the only mode error reports use).
    explicit FileUpload(int mode, QObject* parent = nullptr);
    ~FileUpload() override;

    // Where reports are posted: an https address with a host. Anything else is refused and
    // clears the address; without an address no report is sent. Returns whether it was
    // taken.
    static bool SetReportAddress(const QString& url);
    static QString GetReportAddress();

    // Sends a report: the listed files (up to the first empty or missing one), then the
    // fields ProductFullName, Version, ErrorCode, ErrorMessage, Section, Contents and IsOk.
    // An empty contents text is sent as "Crash Report by Application!!". isOk tells the
    // service whether the user confirmed; isAppReport marks a report the application sends
    // on its own. Does nothing without a report address.
    void SendFormDataToServerWithFile(const QString& errorMessage, bool isAppReport, bool isOk,
                                      QString errorCode, QStringList& files, QString contents);

    // The parts of such a report, in the order they are sent.
    static std::vector<FormPart> BuildReportForm(const QString& errorMessage, bool isAppReport,
                                                 bool isOk, const QString& errorCode,
                                                 const QStringList& files, const QString& contents);
    // The form name of a file part: the file name reduced to ASCII letters, digits, points
    // and underscores, or "Crash_Report." with its extension when nothing usable is left.
    static QString GetFilePartName(const QString& path);

  signals:
    void SendDataFinished();

  private:
    int m_mode;
};
