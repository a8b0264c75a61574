/*
 * Sends HTTP requests through Qt and keeps the state of each in a `Transfer`, shared by the
 * caller's handle and a global list, so that a dropped handle does not stop it. Qt's signals fill
 * the transfer while the event loop runs, and on trouble they only note a failure. `Collect` then
 * judges the limits, reads what is left, settles the result and takes the transfer off the list.
 * `AwaitReplies` and `KeepPace` run the event loop between frames so that replies get real time to
 * arrive.
 */
#include "Platform/Net/Http.h"

#include "Platform/Base/Strings.h"
#include "Platform/Net/Transfers.h"
#include "Platform/Runtime/Clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include <algorithm>

namespace Fablekit {

struct HttpRequest::Transfer {
    // Declared before `reply` and so destroyed after it, as the reply reads from this device while
    // it sends.
    std::unique_ptr<QIODevice> upload;
    /// Its own, so that the request has a connection of its own. A server may close a kept connection after its
    /// reply without saying so, and a body that cannot be sent again would be lost on it in the crossing.
    std::unique_ptr<QNetworkAccessManager> client;
    // The client is its Qt parent and would delete it as well, so the reply must go first. The
    // order of the members sees to that, and so do the explicit resets below.
    std::unique_ptr<QNetworkReply> reply;
    HttpLimits limits;
    Sink sink;
    // Real time since the request was sent, for the grace in `AwaitReplies`. The times below it
    // are game time, by which the limits are judged.
    QElapsedTimer age;
    double startedAt = Clock::Time();
    double lastHeard = startedAt;
    double windowStart = startedAt;
    int64_t receivedBeforeWindow = 0;
    int64_t received = 0;
    // Game time before which `TryFinish` leaves the request alone, even if its reply is complete.
    double heldUntil = 0;
    bool done = false;
    float progress = 0;
    int64_t code = 0;
    /// Why the request was ended here, which outweighs what the connection says of it.
    std::string failure;
    // What the caller sees: set by `Start` when a request is refused, and otherwise by `ReadReply`
    // at the end.
    std::string error;
    std::string body;

    bool IsUnderWay() const { return reply && !reply->isFinished(); }
    /// Under way and not yet failed, so that it may still bring a reply.
    bool IsComing() const { return IsUnderWay() && failure.empty(); }

    /// It ends at the next frame: Qt goes on with a reply that is aborted from inside its own signals.
    void Fail(const std::string& why) {
        // The first cause is kept. An empty `why` changes nothing, which lets `TryFinish` pass on
        // the result of `Lateness` unchecked.
        if (failure.empty())
            failure = why;
    }
};

namespace {

using Transfer = HttpRequest::Transfer;

constexpr double SilenceLimit = 30;
constexpr int FirstHttpErrorCode = 400;
constexpr qint64 ChunkSize = 64 * 1024;

// Each request stays here from `Start` until `Collect` finishes it or `Shutdown` drops it.
std::vector<std::shared_ptr<Transfer>> transfers;
double lag = 0;

QByteArray Bytes(const std::string& text) { return QByteArray::fromStdString(text); }

// The length of 3 keeps the NUL in the set; without it the string would end after the line feed.
bool BreaksLine(const std::string& text) { return text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos; }

/// A body that can be sent only once. Qt silently sends a request again when its connection drops, which would repeat
/// a purchase whose reply was lost; it gives up when it cannot rewind the body. A GET that may not go twice has an
/// empty one.
class OneWayBody final : public QIODevice {
public:
    explicit OneWayBody(QByteArray bytes) : _left(std::move(bytes)) { open(ReadOnly); }
    bool isSequential() const override { return true; }
    // QIODevice may have moved bytes into a buffer of its own, and those are still unread.
    qint64 bytesAvailable() const override { return _left.size() + QIODevice::bytesAvailable(); }

protected:
    qint64 writeData(const char*, qint64) override { return -1; }
    qint64 readData(char* to, qint64 room) override {
        const qint64 count = std::min<qint64>(room, _left.size());
        std::copy_n(_left.constData(), count, to);
        _left.remove(0, count);
        // -1 marks the end of the body, while 0 would only say that nothing is ready yet. An empty
        // body ends at its first read.
        return count > 0 ? count : -1;
    }

private:
    QByteArray _left;
};

/// Why the request may not be sent, or nothing.
std::string Objection(const QUrl& url, const HttpRequest::Fields& headers) {
    if (!url.isValid() || (url.scheme() != "http" && url.scheme() != "https"))
        return "Not an HTTP address";
    for (const auto& [name, value] : headers)
        if (BreaksLine(name) || BreaksLine(value))
            return "A header holds a line break";
    return {};
}

bool SameServer(const QUrl& one, const QUrl& other) {
    // An address without a port matches one that names its scheme's default, such as 443 for
    // https. One scheme serves for both, because `Watch` refuses a change of scheme before it
    // asks.
    const int defaultPort = one.scheme() == "https" ? 443 : 80;
    return one.host() == other.host() && one.port(defaultPort) == other.port(defaultPort);
}

/// Takes what has arrived, as long as it stays within bounds.
void Drain(Transfer& transfer) {
    QNetworkReply& reply = *transfer.reply;
    // A chunk is counted before it is handed on, so the one that passes the limit reaches neither
    // the sink nor the body. Bytes handed on before a failure stay where they went.
    while (transfer.failure.empty() && reply.bytesAvailable() > 0) {
        const QByteArray chunk = reply.read(ChunkSize);
        transfer.received += chunk.size();
        transfer.lastHeard = Clock::Time();
        if (transfer.received > transfer.limits.LargestReply)
            return transfer.Fail(Format("The reply is larger than {0} bytes", transfer.limits.LargestReply));
        const std::string_view bytes(chunk.constData(), static_cast<size_t>(chunk.size()));
        // The sink is the caller's code and may run inside a Qt signal, which an exception must
        // not cross. It becomes the request's failure instead.
        try {
            if (transfer.sink)
                transfer.sink(bytes);
            else
                transfer.body.append(bytes);
        } catch (const std::exception& error) {
            return transfer.Fail(error.what());
        }
    }
}

void Watch(Transfer& transfer, const QUrl& url, bool hasOwnHeaders) {
    QNetworkReply& reply = *transfer.reply;
    // Qt holds at most 256 KiB that have not been read, so a fast server is slowed down and does
    // not fill the memory.
    reply.setReadBufferSize(ChunkSize * 4);
    // The handlers hold a plain reference to the transfer. It owns the reply they are connected
    // to, and so outlives it.
    QObject::connect(&reply, &QNetworkReply::metaDataChanged, [&transfer] {
        const QVariant length = transfer.reply->header(QNetworkRequest::ContentLengthHeader);
        // A declared length over the limit ends the request before its body is read. A reply that
        // declares none is caught by the count in `Drain`.
        if (length.isValid() && length.toLongLong() > transfer.limits.LargestReply)
            transfer.Fail(Format("The reply is larger than {0} bytes", transfer.limits.LargestReply));
    });
    QObject::connect(&reply, &QNetworkReply::readyRead, [&transfer] { Drain(transfer); });
    QObject::connect(&reply, &QNetworkReply::downloadProgress, [&transfer](qint64 received, qint64 total) {
        transfer.lastHeard = Clock::Time();
        // Qt gives a total of -1 when the length is unknown; progress then stays at 0 until
        // `TryFinish` sets it to 1.
        transfer.progress = total > 0 ? static_cast<float>(received) / static_cast<float>(total) : 0;
    });
    // Qt follows the redirect only after `redirectAllowed`, so each early return leaves it
    // unfollowed until the next `Collect` aborts the request. `url` is the address first asked
    // for, so every step of a chain is compared with the start and not with the step before.
    QObject::connect(&reply, &QNetworkReply::redirected, [&transfer, url, hasOwnHeaders](const QUrl& to) {
        if (to.scheme() != url.scheme())
            return transfer.Fail("Redirected to another scheme: " + to.scheme().toStdString());
        if (!SameServer(url, to) && (!transfer.limits.MayLeaveServer || hasOwnHeaders))
            return transfer.Fail("Redirected to another server: " + to.authority().toStdString());
        transfer.reply->redirectAllowed();
    });
}

/// A GET when there is no content type.
std::shared_ptr<Transfer> Start(const std::string& address, const HttpRequest::Fields& headers,
                                const HttpLimits& limits, HttpRequest::Sink sink = {},
                                const char* contentType = nullptr, const QByteArray& body = {}) {
    // Listed before it is checked, so that a refused request also becomes done in `Collect` and
    // not already inside the caller's call.
    const auto transfer = transfers.emplace_back(std::make_shared<Transfer>());
    transfer->heldUntil = Clock::Time() + lag;
    transfer->limits = limits;
    transfer->sink = std::move(sink);
    const QUrl url(QString::fromStdString(address));
    transfer->error = Objection(url, headers);
    if (!transfer->error.empty())
        return transfer;

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::UserVerifiedRedirectPolicy);
    request.setRawHeader("Connection", "close");
    if (contentType)
        request.setRawHeader("Content-Type", contentType);
    // A sequential device cannot tell Qt its size, so the length is given here. With it, buffering
    // can be turned off; a buffered copy could be rewound and sent again, which `OneWayBody` is
    // there to prevent.
    if (contentType || !limits.MayRepeat) {
        request.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        transfer->upload = std::make_unique<OneWayBody>(body);
    }
    // Set after the defaults, because `setRawHeader` replaces an earlier value of the same name.
    for (const auto& [name, value] : headers)
        request.setRawHeader(Bytes(name), Bytes(value));
    transfer->client = std::make_unique<QNetworkAccessManager>();
    transfer->age.start();
    QNetworkAccessManager& client = *transfer->client;
    transfer->reply.reset(contentType        ? client.post(request, transfer->upload.get())
                          : transfer->upload ? client.sendCustomRequest(request, "GET", transfer->upload.get())
                                             : client.get(request));
    Watch(*transfer, url, !headers.empty());
    return transfer;
}

void ReadReply(Transfer& transfer) {
    QNetworkReply& reply = *transfer.reply;
    const int code = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    // Qt reports an HTTP error status as an error too, so the code tells it from a broken
    // connection. A 404 keeps its code and its body, and gets an error text as well. A connection
    // cut in the middle of a 200 leaves the code at 0 and gives Qt's message.
    if (transfer.failure.empty() && (reply.error() == QNetworkReply::NoError || code >= FirstHttpErrorCode))
        Drain(transfer);
    // Checked after `Drain`, which may itself have passed the size limit or met a sink that
    // throws.
    if (!transfer.failure.empty()) {
        transfer.error = transfer.failure;
        return;
    }
    if (reply.error() != QNetworkReply::NoError && code < FirstHttpErrorCode) {
        transfer.error = reply.errorString().toStdString();
        return;
    }
    transfer.code = code;
    if (code >= FirstHttpErrorCode)
        transfer.error = "HTTP/1.1 " + std::to_string(code) + " " +
                         reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString().toStdString();
}

/// Why a request under way should end now, or nothing.
std::string Lateness(Transfer& transfer) {
    const double now = Clock::Time();
    const HttpLimits& limits = transfer.limits;
    if (now - transfer.lastHeard >= SilenceLimit)
        return "Request timeout";
    if (limits.Deadline > 0 && now - transfer.startedAt >= limits.Deadline)
        return Format("The reply took longer than {0} s", limits.Deadline);
    // The rate is judged once per full window, and then a new window begins. With a least of 1,000
    // bytes and 5,000 received at the last check, 5,800 now ends the request and 6,000 lets it go
    // on.
    if (limits.LeastBytesPerWindow > 0 && now - transfer.windowStart >= limits.RateWindow) {
        if (transfer.received - transfer.receivedBeforeWindow < limits.LeastBytesPerWindow)
            return Format("The reply came slower than {0} bytes in {1} s", limits.LeastBytesPerWindow,
                          limits.RateWindow);
        transfer.windowStart = now;
        transfer.receivedBeforeWindow = transfer.received;
    }
    return {};
}

bool TryFinish(Transfer& transfer) {
    // The limits are not judged either while a request is held.
    if (Clock::Time() < transfer.heldUntil)
        return false;
    if (transfer.IsUnderWay()) {
        transfer.Fail(Lateness(transfer));
        if (transfer.failure.empty())
            return false;
        // The failure is set by now, so `ReadReply` reports that reason and not the cancellation
        // that the abort causes.
        transfer.reply->abort();
    }
    // A request that `Start` refused has no reply; it becomes done with the error it already has.
    if (transfer.reply)
        ReadReply(transfer);
    transfer.reply.reset();
    transfer.client.reset();
    transfer.progress = 1;
    transfer.done = true;
    return true;
}

} // namespace

HttpRequest HttpRequest::Get(const std::string& url, const Fields& headers, const HttpLimits& limits) {
    return HttpRequest(Start(url, headers, limits));
}

HttpRequest HttpRequest::Download(const std::string& url, const HttpLimits& limits, Sink sink) {
    return HttpRequest(Start(url, {}, limits, std::move(sink)));
}

HttpRequest HttpRequest::PostForm(const std::string& url, const Fields& form, const Fields& headers,
                                  const HttpLimits& limits) {
    QByteArrayList pairs;
    // Names and values are encoded one by one, so that an "&" or "=" inside them does not split a
    // pair: the value "a&b" is sent as "a%26b".
    for (const auto& [name, value] : form)
        pairs << Bytes(name).toPercentEncoding() + '=' + Bytes(value).toPercentEncoding();
    return HttpRequest(Start(url, headers, limits, {}, "application/x-www-form-urlencoded", pairs.join('&')));
}

HttpRequest HttpRequest::PostJson(const std::string& url, const std::string& body, const Fields& headers,
                                  const HttpLimits& limits) {
    return HttpRequest(Start(url, headers, limits, {}, "application/json", Bytes(body)));
}

bool HttpRequest::IsDone() const { return _transfer->done; }
float HttpRequest::Progress() const { return _transfer->progress; }
int64_t HttpRequest::ResponseCode() const { return _transfer->code; }
const std::string& HttpRequest::Error() const { return _transfer->error; }
const std::string& HttpRequest::Body() const { return _transfer->body; }

void Transfers::Collect() {
    std::erase_if(transfers, [](const auto& transfer) { return TryFinish(*transfer); });
}

void Transfers::AwaitReplies(double graceSeconds, const std::function<int()>& knownHeld) {
    // Waits while more requests are coming than are known to be held and at least one is within
    // its grace. With three coming and two held it waits; once one has arrived, 2 is not more than
    // 2 and it stops.
    const auto worthWaiting = [&] {
        const auto underWay = std::ranges::count_if(transfers, &Transfer::IsComing);
        return underWay > (knownHeld ? knownHeld() : 0) && std::ranges::any_of(transfers, [&](const auto& transfer) {
                   return transfer->IsComing() && transfer->age.elapsed() < graceSeconds * 1000;
               });
    };
    if (!worthWaiting())
        return;
    // The end of the grace is no event of its own, so without this timer `WaitForMoreEvents` could
    // sleep past it.
    QTimer wakeUp;
    wakeUp.start(2);
    while (worthWaiting())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// A server sends in real time, and the limits of a request are judged in game time. Past its grace a request
// would otherwise see the driver's minutes go by in a second and fail as too slow, however well it was coming.
void Transfers::KeepPace(double frameSeconds, const std::function<int()>& knownHeld) {
    // Kept from call to call. It is not valid before the first one, which therefore does not wait.
    static QElapsedTimer sinceLastFrame;
    const auto isAnyComing = [&] {
        return std::ranges::count_if(transfers, &Transfer::IsComing) > (knownHeld ? knownHeld() : 0);
    };
    const auto frameNanoseconds = static_cast<qint64>(frameSeconds * 1e9);
    // If a frame should last 50 ms and 20 ms have gone by since the last call, this waits up to 30
    // ms more, or less when the last awaited request finishes sooner.
    if (sinceLastFrame.isValid() && sinceLastFrame.nsecsElapsed() < frameNanoseconds && isAnyComing()) {
        QTimer wakeUp;
        wakeUp.start(1);
        while (sinceLastFrame.nsecsElapsed() < frameNanoseconds && isAnyComing())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    // Started after the wait, so that the next frame is measured from here.
    sinceLastFrame.start();
}

void Transfers::SetLag(double seconds) { lag = seconds; }

void Transfers::Shutdown() {
    // The list is emptied first, and each connection is closed even if a handle still holds its
    // transfer. Such a transfer is never marked as done.
    for (const auto& transfer : std::exchange(transfers, {})) {
        transfer->reply.reset();
        transfer->client.reset();
    }
}

} // namespace Fablekit
