#pragma once
// The HTTP transport of the version check on QNetworkAccessManager. Every
// request ends: one that receives nothing for the time-out, or that has not
// finished within the overall limit however steadily bytes arrive, ends
// with the time-out error, and an answer larger than the size cap is cut off
// with an error of its own, so a server can neither hold a check open nor
// fill the memory. The reply holds at most the cap and one byte: Qt's network thread
// stops reading from the server there, and the request is abandoned as soon
// as that byte has arrived. The answer is asked for uncompressed, so what is
// counted is what the server sent, never what a small compressed answer
// would unpack into.
//
// An answer with an HTTP status (404 and 500 included) is a page, but only a
// whole one: a network error of the reply (the connection ended before the
// stated length, redirected without end or to an address that is no web
// address) ends the request with that error as soon as it is known, however
// much of the answer came. An answer that states two different lengths, or
// whose body comes compressed, ends with an error of its own: Qt would hand
// on a part of the answer, or the compressed bytes, as the page.
#include "prefs/HttpTransport.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <cstdint>

class QNetworkAccessManager;
class QNetworkReply;

// How long a request may go without a byte, how large an answer may be, and
// how long a request may take in all from the moment it is sent.
struct HttpTransportLimits
{
    std::chrono::milliseconds timeout {30000};
    std::int64_t maximumSize = 64 * 1024; // bytes of the body
    std::chrono::milliseconds overall {60000};
};

class QtHttpTransport : public QObject, public HttpTransport
{
    Q_OBJECT
public:
    using Limits = HttpTransportLimits;

    explicit QtHttpTransport(Limits limits = Limits(), QObject* parent = nullptr);
    ~QtHttpTransport() override;

    void Get(const std::string& address, PageHandler onPage, ErrorHandler onError) override;
    void Close() override;

    const Limits& limits() const { return limits_; }
    // The bytes of the body the last request had received when it ended.
    std::int64_t received() const { return received_; }

private:
    void OnFinished();
    void OnError();
    void OnProgress(qint64 received, qint64 total);
    void OnReadyRead();
    // Ends the request with the size error once more than the cap arrived.
    bool CutOffWhenTooLarge(qint64 received);
    void OnTimeout();
    // Abandons the running reply and, when `number` is not 0, reports it.
    void EndWithError(std::int32_t number);

    Limits limits_;
    QNetworkAccessManager* manager_ = nullptr; // made on first use, a child
    QPointer<QNetworkReply> reply_;
    QTimer idle_;
    QTimer overall_; // started with the request, never restarted by a byte
    std::int64_t received_ = 0;
    PageHandler onPage_;
    ErrorHandler onError_;
};
