#pragma once
// An HTTP server on 127.0.0.1 for the update-check tests: it answers each
// connection with the next answer it was given (or the last one, once they
// are used up), records the path of every request, and can hold a
// connection without ever answering, answer without ever ending, send its
// answer a byte at a time, answer a while after the request, promise more
// than it sends, break its chunks, state two lengths, and send headers of an
// answer's own.
#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <chrono>
#include <deque>
#include <memory>

class LocalUpdateServer : public QObject
{
public:
    struct Answer
    {
        int status = 200;
        QByteArray body;
        bool hold = false;      // never answer
        bool sendLength = true; // a Content-Length header
        bool endless = false;   // the body, then spaces until the client leaves
        // Not zero: the body is sent one byte each time this has passed.
        std::chrono::milliseconds trickle {0};
        // Not zero: the answer comes this long after the request.
        std::chrono::milliseconds delay {0};
        // Not negative: the length stated, whatever the body's size.
        qsizetype statedLength = -1;
        QByteArray headers {}; // more header lines, each ended by CR LF
    };

    static Answer Page(int status, QByteArray body) { return Answer {status, std::move(body)}; }
    static Answer Held() { return Answer {0, {}, true}; }
    // A 200 answer without a length whose body never ends.
    static Answer Endless(QByteArray start)
    {
        return Answer {200, std::move(start), false, false, true};
    }

    // A 200 answer without a length whose body comes a byte at a time, one
    // each `interval`: never quiet for long, and slow to end.
    static Answer Trickled(QByteArray body, std::chrono::milliseconds interval)
    {
        Answer answer {200, std::move(body), false, false, false};
        answer.trickle = interval;
        return answer;
    }

    // A 200 answer that states the length of `body` but closes the
    // connection after its first `sent` bytes.
    static Answer CutShort(const QByteArray& body, qsizetype sent)
    {
        Answer answer = Page(200, body.left(sent));
        answer.statedLength = body.size();
        return answer;
    }

    // A redirect to `location`: to the version file itself, a loop.
    static Answer Redirect(const QByteArray& location)
    {
        Answer answer = Page(302, {});
        answer.headers = "Location: " + location + "\r\n";
        return answer;
    }

    // A 200 answer whose body is gzip data, said so in its header; with its
    // length unless `sendLength` is false.
    static Answer Gzipped(QByteArray body, bool sendLength)
    {
        Answer answer = Page(200, std::move(body));
        answer.sendLength = sendLength;
        answer.headers = "Content-Encoding: gzip\r\n";
        return answer;
    }

    // A 200 answer whose body is sent in chunks: `first` as one chunk, then a
    // chunk-size line of `sizeLine` (a broken one: "zz", "-5") and whatever
    // follows it, `rest`.
    static Answer Chunked(const QByteArray& first, const QByteArray& sizeLine,
                          const QByteArray& rest = {})
    {
        Answer answer = Page(200, QByteArray::number(first.size(), 16) + "\r\n" + first +
                                      "\r\n" + sizeLine + "\r\n" + rest);
        answer.sendLength = false;
        answer.headers = "Transfer-Encoding: chunked\r\n";
        return answer;
    }

    // A 200 answer that states two lengths, `first` and then the body's own.
    static Answer TwoLengths(QByteArray body, qsizetype first)
    {
        Answer answer = Page(200, body);
        answer.sendLength = false;
        answer.headers = "Content-Length: " + QByteArray::number(first) +
            "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\n";
        return answer;
    }

    // `answer`, sent `delay` after the request: a server that answers late.
    static Answer Late(Answer answer, std::chrono::milliseconds delay)
    {
        answer.delay = delay;
        return answer;
    }

    LocalUpdateServer()
    {
        connect(&server_, &QTcpServer::newConnection, this, &LocalUpdateServer::Accept);
        server_.listen(QHostAddress::LocalHost, 0);
    }

    // "127.0.0.1:<port>", the host the update check is sent to.
    QByteArray Host() const { return "127.0.0.1:" + QByteArray::number(server_.serverPort()); }

    void Push(Answer answer) { answers_.push_back(std::move(answer)); }
    const QStringList& Paths() const { return paths_; }

    // Closes the connections held so far.
    void ReleaseHeld()
    {
        for (const QPointer<QTcpSocket>& socket : held_) {
            if (socket)
                socket->disconnectFromHost();
        }
        held_.clear();
    }

private:
    void Accept()
    {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            socket->setParent(this);
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { Read(socket); });
        }
    }

    void Read(QTcpSocket* socket)
    {
        QByteArray& request = pending_[socket];
        request += socket->readAll();
        const qsizetype end = request.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> line = request.left(request.indexOf("\r\n")).split(' ');
        paths_ << QString::fromLatin1(line.value(1));
        pending_.remove(socket);
        disconnect(socket, &QTcpSocket::readyRead, this, nullptr);

        if (!answers_.empty()) {
            last_ = answers_.front();
            answers_.pop_front();
        }
        const Answer answer = last_;
        if (answer.hold) {
            held_ << socket;
            return;
        }
        if (answer.delay.count() > 0) {
            QTimer::singleShot(answer.delay, socket,
                               [this, socket, answer] { Send(socket, answer); });
            return;
        }
        Send(socket, answer);
    }

    void Send(QTcpSocket* socket, const Answer& answer)
    {
        QByteArray reply = "HTTP/1.1 " + QByteArray::number(answer.status) + " Answer\r\n";
        reply += "Content-Type: text/xml\r\nConnection: close\r\n";
        if (answer.sendLength && !answer.endless)
            reply += "Content-Length: " +
                QByteArray::number(answer.statedLength >= 0 ? answer.statedLength
                                                            : answer.body.size()) +
                "\r\n";
        reply += answer.headers;
        if (answer.trickle.count() > 0) {
            socket->write(reply + "\r\n");
            Trickle(socket, answer.body, answer.trickle);
            return;
        }
        reply += "\r\n" + answer.body;
        socket->write(reply);
        if (answer.endless) {
            connect(socket, &QTcpSocket::bytesWritten, this, [socket] { Feed(socket); });
            Feed(socket);
            return;
        }
        socket->disconnectFromHost();
    }

    // Sends the body a byte each interval, then closes, unless the client
    // left first.
    static void Trickle(QTcpSocket* socket, const QByteArray& body,
                        std::chrono::milliseconds interval)
    {
        auto* timer = new QTimer(socket); // goes with the socket
        auto sent = std::make_shared<qsizetype>(0);
        connect(timer, &QTimer::timeout, socket, [socket, timer, body, sent] {
            if (socket->state() != QAbstractSocket::ConnectedState) {
                timer->stop();
                return;
            }
            if (*sent == body.size()) {
                timer->stop();
                socket->disconnectFromHost();
                return;
            }
            socket->write(body.mid((*sent)++, 1));
        });
        timer->start(interval);
    }

    // Keeps a few pieces of an endless body waiting to be sent, no more, for
    // as long as the client stays.
    static void Feed(QTcpSocket* socket)
    {
        static const QByteArray piece(16 * 1024, ' ');
        while (socket->state() == QAbstractSocket::ConnectedState &&
               socket->bytesToWrite() < 4 * piece.size())
            socket->write(piece);
    }

    QTcpServer server_;
    std::deque<Answer> answers_;
    Answer last_;
    QStringList paths_;
    QHash<QTcpSocket*, QByteArray> pending_;
    QList<QPointer<QTcpSocket>> held_;
};
