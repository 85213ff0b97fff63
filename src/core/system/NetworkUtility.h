#pragma once
// Helpers of the online-platform client and the registry around their HTTPS requests:
// server names from the optional URL file, the error-report address, recognising HTTP
// error status lines and HTML error pages, the local file named by an HTML link, and the
// application's own CA certificates. No state; every function is reentrant.
//
// The URL file "QOR_URL.txt" and the certificate files "certificate.crt" and
// "IntermediateCA.crt" are read from the resources folder only while that folder and the
// file cannot be changed by the user running the program (only the administrator, or
// another account, may write them); otherwise they are ignored with a warning, so that
// nobody but the installer can redirect the program's requests or widen its trust.

#include <QtCore/QString>

class QSslSocket;

namespace Tessaline {

// The web site shown when the URL file names none.
constexpr char kBuiltInSiteURL[] = "http://www.qorscene.example/";

// The value of the first line "key: value" of the URL file whose key equals key (case
// sensitive, blanks around both parts trimmed). Reading stops at the first line that does
// not hold exactly one colon (an empty line, a value with a colon), which then gives the
// empty text; so does a missing, unreadable or untrusted file.
QString GetUrlFromFile(QString key);
// The URL file's "site", or kBuiltInSiteURL when it names none.
QString GetSiteURLFromFile();
// The registry's current API server host name (no scheme).
QString GetHttpsDNSServer();
// "https://" + the registry's current server + "/errorlog": where error reports go.
QString GetCrashReportURLFromFile();

// Splits the status line (the first line) of a raw response header "HTTP/x.y ddd reason".
// True when the code is 400 to 599. code and reason are set once the line matches and
// has a reason; otherwise both stay empty and the result is false.
bool ParsingHttpHeader(QString header, QString& code, QString& reason);
// True when a reply body is an HTML or XML error page rather than data: the first line
// holds an HTML 4 document type declaration, or an XML declaration not followed on the
// third line by an SVG root element (an XML reply of fewer than three lines is an error
// page).
bool GetHtmlError(QString reply);
// True, with path set, when the HTML holds a link "<a href=...file:///path\">": path is
// the text between "file:///" and the closing quote and angle bracket. The path is only
// returned; nothing here opens it.
bool IsChrome7HtmlPattern(QString html, QString& path);

// Adds the application's CA certificates to those the socket trusts. The system's
// certificates stay trusted and peer verification is left as it is.
void AddCaCertificate(QSslSocket* socket);
// Does nothing.
void GetCaCertificate(QSslSocket* socket);

} // namespace Tessaline
