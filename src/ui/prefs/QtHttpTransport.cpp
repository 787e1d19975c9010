#include "ui/prefs/QtHttpTransport.h"

#include "prefs/MacPADVersionCheckSocket.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>

#include <algorithm>
#include <initializer_list>

namespace {

constexpr int kMaximumRedirects = 10;

// The check names these causes by the numbers of Qt's own errors.
constexpr bool SameNumber(std::int32_t number, QNetworkReply::NetworkError error)
{
    return number == static_cast<std::int32_t>(error);
}
static_assert(SameNumber(MacPADVersionCheckSocket::kErrorConnectionClosed,
                         QNetworkReply::RemoteHostClosedError));
static_assert(SameNumber(MacPADVersionCheckSocket::kErrorHostNotFound,
                         QNetworkReply::HostNotFoundError));
static_assert(SameNumber(MacPADVersionCheckSocket::kErrorTimedOut, QNetworkReply::TimeoutError));
static_assert(SameNumber(MacPADVersionCheckSocket::kErrorTooManyRedirects,
                         QNetworkReply::TooManyRedirectsError));

// Whether the reply's error is no more than what its HTTP status says (a 404
// gives ContentNotFoundError, a 500 InternalServerError): such an answer is
// a page like any other. Every other error is a failure of the exchange,
// even when a status line came before it.
bool ErrorIsTheStatus(const QNetworkReply& reply)
{
    const QNetworkReply::NetworkError error = reply.error();
    if (error == QNetworkReply::NoError)
        return true;
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 400)
        return false;
    return (error >= QNetworkReply::ContentAccessDenied &&
            error <= QNetworkReply::UnknownContentError) ||
        error == QNetworkReply::ProtocolInvalidOperationError ||
        (error >= QNetworkReply::InternalServerError && error <= QNetworkReply::UnknownServerError);
}

// The values of every header line called `name`, each split at its commas:
// Qt joins the values of a header sent twice with ", ".
QList<QByteArray> HeaderValues(const QNetworkReply& reply, QByteArrayView name)
{
    QList<QByteArray> values;
    for (const QNetworkReply::RawHeaderPair& header : reply.rawHeaderPairs()) {
        if (header.first.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        for (const QByteArray& value : header.second.split(','))
            values << value.trimmed();
    }
    return values;
}

bool IsOneOf(const QByteArray& coding, std::initializer_list<QByteArrayView> names)
{
    return std::any_of(names.begin(), names.end(), [&coding](QByteArrayView name) {
        return coding.compare(name, Qt::CaseInsensitive) == 0;
    });
}

// Whether the answer states two different lengths: Qt takes the first and
// reads no further, so what it hands on may be any part of the answer.
bool StatesTwoLengths(const QNetworkReply& reply)
{
    const QList<QByteArray> lengths = HeaderValues(reply, "Content-Length");
    return std::any_of(lengths.begin(), lengths.end(),
                       [&lengths](const QByteArray& length) { return length != lengths.front(); });
}

// What makes a whole answer's body no answer to read: two different lengths,
// or a coding other than none and chunks (the answer is asked for
// uncompressed, and Qt hands on a compressed body as it came). 0 when nothing
// does.
std::int32_t BodyFault(const QNetworkReply& reply)
{
    if (StatesTwoLengths(reply))
        return MacPADVersionCheckSocket::kErrorConflictingLengths;
    for (const QByteArray& coding : HeaderValues(reply, "Content-Encoding")) {
        if (!coding.isEmpty() && !IsOneOf(coding, {"identity"}))
            return MacPADVersionCheckSocket::kErrorCompressed;
    }
    for (const QByteArray& coding : HeaderValues(reply, "Transfer-Encoding")) {
        if (!coding.isEmpty() && !IsOneOf(coding, {"identity", "chunked"}))
            return MacPADVersionCheckSocket::kErrorCompressed;
    }
    return 0;
}

// The error number of a failed reply. A redirect to what is no web address
// (a file, another protocol) fails as a protocol Qt does not know, and an
// answer whose first of two lengths is the longer as a connection closed
// early; the check names each for what it is.
std::int32_t FailureNumber(const QNetworkReply& reply)
{
    if (StatesTwoLengths(reply))
        return MacPADVersionCheckSocket::kErrorConflictingLengths;
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray location = reply.rawHeader("Location");
    if (status >= 300 && status < 400 && !location.isEmpty()) {
        const QString scheme = reply.url().resolved(QUrl::fromEncoded(location)).scheme();
        if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
            return MacPADVersionCheckSocket::kErrorRedirectNotWeb;
    }
    const auto number = static_cast<std::int32_t>(reply.error());
    return number == 0 ? static_cast<std::int32_t>(QNetworkReply::UnknownNetworkError) : number;
}

} // namespace

QtHttpTransport::QtHttpTransport(Limits limits, QObject* parent) : QObject(parent), limits_(limits)
{
    idle_.setSingleShot(true);
    connect(&idle_, &QTimer::timeout, this, &QtHttpTransport::OnTimeout);
    overall_.setSingleShot(true);
    connect(&overall_, &QTimer::timeout, this, &QtHttpTransport::OnTimeout);
}

QtHttpTransport::~QtHttpTransport()
{
    Close();
}

void QtHttpTransport::Get(const std::string& address, PageHandler onPage, ErrorHandler onError)
{
    Close();
    if (manager_ == nullptr)
        manager_ = new QNetworkAccessManager(this);
    onPage_ = std::move(onPage);
    onError_ = std::move(onError);

    QNetworkRequest request(QUrl(QString::fromStdString(address)));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    // Uncompressed: the size cap then holds for what the server sends. Qt
    // would otherwise unpack a compressed answer in pieces far larger than the
    // cap (or end it with an error and never finish), so that a small answer
    // of compressed zeros could fill the memory or hang the check.
    request.setRawHeader("Accept-Encoding", "identity");
    // A version file moved once or twice is followed; a chain longer than
    // this is a loop or no version file's.
    request.setMaximumRedirectsAllowed(kMaximumRedirects);
    received_ = 0;
    reply_ = manager_->get(request);
    // Nothing is read from the reply before it has finished, so the network
    // thread stops once the cap and one byte wait in it: enough to tell an
    // answer that is too large, and no more.
    reply_->setReadBufferSize(limits_.maximumSize + 1);
    connect(reply_, &QNetworkReply::finished, this, &QtHttpTransport::OnFinished);
    connect(reply_, &QNetworkReply::errorOccurred, this, &QtHttpTransport::OnError);
    connect(reply_, &QNetworkReply::readyRead, this, &QtHttpTransport::OnReadyRead);
    connect(reply_, &QNetworkReply::downloadProgress, this, &QtHttpTransport::OnProgress);
    // Every byte from the server starts the time-out again; so does an
    // answer's header. The overall limit runs on: a server that trickles a
    // byte now and then cannot keep the check open.
    connect(reply_, &QNetworkReply::metaDataChanged, this,
            [this] { idle_.start(limits_.timeout); });
    idle_.start(limits_.timeout);
    overall_.start(limits_.overall);
}

void QtHttpTransport::Close()
{
    idle_.stop();
    overall_.stop();
    if (reply_ == nullptr)
        return;
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    // Abort reports finished at once; this reply reports nothing any more.
    // A reply that has failed needs no abort (Qt would report its error a
    // second time): deleting it ends what is left of its request.
    reply->disconnect(this);
    if (reply->error() == QNetworkReply::NoError)
        reply->abort();
    reply->deleteLater();
}

bool QtHttpTransport::CutOffWhenTooLarge(qint64 received)
{
    received_ = std::max(received_, static_cast<std::int64_t>(received));
    if (received <= limits_.maximumSize)
        return false;
    EndWithError(MacPADVersionCheckSocket::kErrorAnswerTooLarge);
    return true;
}

void QtHttpTransport::OnProgress(qint64 received, qint64 total)
{
    if (CutOffWhenTooLarge(received))
        return;
    // A stated length over the cap ends the request before its body comes.
    if (total > limits_.maximumSize) {
        EndWithError(MacPADVersionCheckSocket::kErrorAnswerTooLarge);
        return;
    }
    idle_.start(limits_.timeout);
}

void QtHttpTransport::OnReadyRead()
{
    // The body waits in the reply until it has finished, so what is
    // available is what has arrived. This signal comes with each piece the
    // network thread hands over; the progress only every few milliseconds.
    if (reply_ != nullptr && !CutOffWhenTooLarge(reply_->bytesAvailable()))
        idle_.start(limits_.timeout);
}

void QtHttpTransport::OnTimeout()
{
    EndWithError(MacPADVersionCheckSocket::kErrorTimedOut);
}

void QtHttpTransport::EndWithError(std::int32_t number)
{
    const ErrorHandler report = onError_;
    Close();
    if (report)
        report(number);
}

void QtHttpTransport::OnError()
{
    // A failure ends the request at once: what came of the answer is not
    // read, and the reply need not finish at all after some of them.
    if (reply_ != nullptr && !ErrorIsTheStatus(*reply_))
        EndWithError(FailureNumber(*reply_));
}

void QtHttpTransport::OnFinished()
{
    QNetworkReply* reply = reply_;
    if (reply == nullptr)
        return;
    reply_ = nullptr;
    idle_.stop();
    overall_.stop();
    reply->disconnect(this);
    reply->deleteLater();

    // Handlers run last: they may close this transport or start a new request.
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid() && ErrorIsTheStatus(*reply)) {
        if (const std::int32_t fault = BodyFault(*reply); fault != 0) {
            if (const ErrorHandler report = onError_)
                report(fault);
            return;
        }
        const QByteArray body = reply->read(limits_.maximumSize + 1);
        received_ = std::max(received_, static_cast<std::int64_t>(body.size()));
        if (body.size() > limits_.maximumSize) {
            if (const ErrorHandler report = onError_)
                report(MacPADVersionCheckSocket::kErrorAnswerTooLarge);
            return;
        }
        if (const PageHandler page = onPage_)
            page(status.toInt(), body.toStdString());
        return;
    }
    if (const ErrorHandler report = onError_)
        report(FailureNumber(*reply));
}
